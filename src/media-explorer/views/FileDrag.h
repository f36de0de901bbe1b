#pragma once

#include "core/media/FolderCounts.h"
#include "core/media/MediaExplorerFileData.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace quarvel
{
/** How far the pointer moves before a press becomes a drag. */
inline constexpr int fileDragDistance = 5;

/** Drags files within the window, described as an array of their full paths, under a picture of their number and of
    the first one's instrument. Does nothing without files, or without a container above the source.
*/
void startFileDrag (juce::Component& source, const juce::MouseEvent&, const FileList&,
                    const MediaExplorerFileData& first);
} // namespace quarvel
