#pragma once

#include <juce_core/juce_core.h>

#include <vector>

namespace quarvel
{
/** The boxes last copied or cut on the grid. It outlives the grid and is never saved. Message thread. */
struct BoxClipboard
{
    /** Each has a "type" and an "id". */
    std::vector<juce::var> records;

    /** The size of a block from the grid, whose records run column by column. Clips have none. */
    int columns = 0;
    int rows = 0;

    /** The block was cut and has not been pasted yet. */
    bool fromCut = false;
};
} // namespace quarvel
