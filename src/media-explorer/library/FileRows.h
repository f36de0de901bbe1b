#pragma once

#include "media-explorer/library/MediaExplorerFilterState.h"

#include <optional>
#include <set>

namespace quarvel
{
/** The files that pass the filter, as numbered rows, and which of them are selected.

    The selection is kept by file, so it survives when new records renumber the rows.
*/
class FileRows
{
public:
    /** Call applyFilter() whenever the list gets other files. */
    explicit FileRows (const MediaFiles& listedFiles) : files (listedFiles) {}

    /** Starts afresh, with nothing selected. */
    void applyFilter (const MediaExplorerFilterState&);

    /** Filters the same files again after their records have changed. */
    void refilter();

    int size() const { return (int) visibleRows.size(); }
    int getNumFiles() const { return (int) files.size(); }

    /** Null for a row that does not exist. */
    const MediaFile* at (int row) const;

    bool isSelected (int row) const;
    std::vector<const MediaFile*> getSelected() const;

    void selectOnly (int row);
    void toggleSelected (int row);
    /** Selects from the row last clicked up to this one; false when there is no such anchor. */
    bool extendSelectionTo (int row);
    void selectAll();
    void deselectAll();

private:
    const MediaFiles& files;
    MediaExplorerFilterState filter;

    // All of these hold indexes into files.
    std::vector<size_t> visibleRows;
    std::set<size_t> selection;
    std::optional<size_t> anchor;
};
} // namespace quarvel
