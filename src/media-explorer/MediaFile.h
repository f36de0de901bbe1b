#pragma once

#include "core/media/MediaExplorerFileData.h"

namespace quarvel
{
/** A listed audio file and what is known about it so far. */
struct MediaFile
{
    juce::File file;
    MediaExplorerFileData data;
};

using MediaFiles = std::vector<MediaFile>;
} // namespace quarvel
