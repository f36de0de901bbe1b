#pragma once

#include <juce_core/juce_core.h>

#include <span>

namespace quarvel
{
/** One row of resources/icons/catalogue.tsv, with its drawing as `juce::Path::loadPathFromData` reads it. */
struct IconRecord
{
    const void* pathData;
    size_t pathDataSize;
    juce::String name;
    juce::String keywords;

    /** True when the name or the keywords contain the text, in any case. An empty text matches every icon. */
    bool matches (const juce::String& searchText) const;
};

/** Every icon, by index. Projects store these indexes, so a row never moves. Constant; any thread may read it. */
std::span<const IconRecord> getIconCatalogue();
} // namespace quarvel
