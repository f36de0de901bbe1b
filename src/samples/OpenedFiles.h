#pragma once

#include "core/voices/SampleFile.h"

#include <functional>
#include <vector>

namespace quarvel
{
/** What came of opening files into boxes. A default one means that nothing was: cancelled, refused or stopped. */
struct OpenedFiles
{
    /** The file in the start box; not `processed` when none landed there. */
    SampleFile first;

    /** The boxes that were filled, in order. */
    std::vector<int> boxIds;

    /** The names, without extension, of the files that were over the length limit. */
    juce::StringArray skippedFiles;
};

using OpenCallback = std::function<void (const OpenedFiles&)>;
} // namespace quarvel
