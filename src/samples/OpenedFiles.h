#pragma once

#include "core/voices/SampleFile.h"
#include "samples/SkippedFiles.h"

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

    /** The files that were over the length limit or could not be read. */
    SkippedFiles skipped;
};

/** The files that a job is to open, and those that were found and cannot be. */
struct FilesToOpen
{
    juce::Array<juce::File> files;
    SkippedFiles skipped;
};

using OpenCallback = std::function<void (const OpenedFiles&)>;
} // namespace quarvel
