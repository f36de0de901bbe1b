/*
 * Turns the generated icon rows into searchable records on the first call.
 */
#include "assets/IconCatalogue.h"

#include "assets/IconData.h"

#include <vector>

namespace quarvel
{
bool IconRecord::matches (const juce::String& searchText) const
{
    return name.containsIgnoreCase (searchText) || keywords.containsIgnoreCase (searchText);
}

std::span<const IconRecord> getIconCatalogue()
{
    // Row order is kept, so a record's position equals its icon index. The returned span views
    // this static vector, which is never changed afterwards.
    static const auto catalogue = []
    {
        std::vector<IconRecord> records;

        for (const auto& row : iconData)
            records.push_back ({ row.pathData, row.pathDataSize, row.name, row.keywords });

        return records;
    }();

    return catalogue;
}
} // namespace quarvel
