#pragma once

#include <juce_core/juce_core.h>

namespace quarvel
{
using FileList = std::vector<juce::File>;
using FolderCounts = std::map<juce::File, int>;

/** True for the folder itself and for everything below it. */
bool liesIn (const juce::File&, const juce::File& folder);
bool liesInAny (const juce::File&, const FileList& folders);

/** How many of the files lie under each root, and under each folder between a root and a file. */
FolderCounts countFilesPerFolder (const FileList& files, const FileList& roots);
} // namespace quarvel
