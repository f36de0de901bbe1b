#pragma once

#include "media-explorer/views/ExplorerLayout.h"

namespace quarvel
{
class FileRows;
class MediaLibrary;

/** "FILES", with the number of files and, when the filter hides some, the number shown: "FILES (17/120)". */
juce::String filesHeaderText (const FileRows&);

/** Paints what lies behind the explorer's panes: the box, the two headers and the progress of a scan or a parse. */
void paintExplorerFrame (juce::Graphics&, const ExplorerLayout&, const MediaLibrary&, const FileRows&);
} // namespace quarvel
