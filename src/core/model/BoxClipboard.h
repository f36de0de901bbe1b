#pragma once

#include <juce_core/juce_core.h>

#include <vector>

namespace quarvel
{
/** What was last copied: boxes from the grid or clips from the arranger. It is never saved. Message thread. */
struct BoxClipboard
{
    /** Each has a "type" and an "id". */
    std::vector<juce::var> records;
};
} // namespace quarvel
