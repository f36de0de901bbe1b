/*
 * Maps row numbers to files through visibleRows, the ascending indexes that filterFiles() returns.
 * The selection and the anchor hold file indexes, not rows, so after a new filter result the
 * selection only has to drop what is no longer visible.
 */
#include "media-explorer/library/FileRows.h"

namespace quarvel
{
void FileRows::applyFilter (const MediaExplorerFilterState& newFilter)
{
    filter = newFilter;
    deselectAll();
    refilter();
}

void FileRows::refilter()
{
    visibleRows = filterFiles (files, filter);
    std::erase_if (selection, [this] (size_t index) { return ! std::ranges::binary_search (visibleRows, index); });
}

const MediaFile* FileRows::at (int row) const
{
    return juce::isPositiveAndBelow (row, size()) ? &files[visibleRows[(size_t) row]] : nullptr;
}

bool FileRows::isSelected (int row) const
{
    return at (row) != nullptr && selection.contains (visibleRows[(size_t) row]);
}

std::vector<const MediaFile*> FileRows::getSelected() const
{
    std::vector<const MediaFile*> selected;

    for (const auto index : selection)
        selected.push_back (&files[index]);

    return selected;
}

void FileRows::selectOnly (int row)
{
    deselectAll();
    toggleSelected (row);
}

void FileRows::toggleSelected (int row)
{
    if (at (row) == nullptr)
        return;

    // Set even when the click deselects the row, so a later extension starts from here.
    anchor = visibleRows[(size_t) row];

    if (selection.erase (*anchor) == 0)
        selection.insert (*anchor);
}

bool FileRows::extendSelectionTo (int row)
{
    if (! anchor || at (row) == nullptr)
        return false;

    // Compares file indexes, so it works even when the anchor itself is filtered out: with files
    // 2, 5 and 9 visible and anchor 4, extending to 9 selects 5 and 9.
    const auto [first, last] = std::minmax (*anchor, visibleRows[(size_t) row]);
    selection = { std::ranges::lower_bound (visibleRows, first), std::ranges::upper_bound (visibleRows, last) };
    return true;
}

void FileRows::selectAll()
{
    // With no rows this asks for row -1, which at() rejects, and nothing is selected.
    selectOnly (size() - 1);
    extendSelectionTo (0);
}

void FileRows::deselectAll()
{
    selection.clear();
    anchor.reset();
}
} // namespace quarvel
