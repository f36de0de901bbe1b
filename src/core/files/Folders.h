#pragma once

#include <juce_core/juce_core.h>

#include <functional>

namespace quarvel
{

/** Makes a folder and those missing above it. Unlike juce::File::createDirectory, it does not fail when another thread
    or process makes one of them at the same moment. */
juce::Result createFolder (const juce::File&);

/** Sorts by path as people do: "take 2" before "take 10", in any case. */
void sortNaturally (juce::Array<juce::File>&);

enum class HiddenFiles
{
    skip,
    include
};

/** Calls `visit` for each file in a folder, in no particular order, until it returns false.
    A folder that several links lead to is entered once. Returns whether the walk came to its end. */
bool walkFolder (const juce::File& folder, bool recursive, const std::function<bool (const juce::File&)>& visit,
                 HiddenFiles = HiddenFiles::skip);

/** The files with one of these extensions, given as "wav;aif" and matched in any case, in natural order. */
juce::Array<juce::File> findFiles (const juce::File& folder, const juce::String& extensions, bool recursive = false);

} // namespace quarvel
