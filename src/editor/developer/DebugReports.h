#pragma once

#include <juce_core/juce_core.h>

namespace quarvel
{
class Context;

// The Developer menu's reports, as lines of text. They change nothing. Message thread.

/** The size, state and output of every voice. */
juce::StringArray reportVoices (const Context&);
juce::StringArray reportUndoHistory (const Context&);

/** For each sample and loop box, the file that it names beside the one that it plays. */
juce::StringArray reportLoadedSamples (const Context&);
juce::StringArray reportSettings (const Context&);
juce::StringArray reportBuffers (const Context&);

} // namespace quarvel
