#pragma once

#include "samples/SampleTools.h"

namespace quarvel
{
class OrvAudioProcessor;

/** Turns files dropped on an empty box into boxes: loads them, makes loops of those that are, and reports the ones
    that were too long. Message thread. */
class DropImport
{
public:
    explicit DropImport (OrvAudioProcessor&);

    /** Whether any path is an audio file, or a folder with one somewhere in it. */
    static bool hasAudio (const juce::StringArray& paths);

    /** The audio files among the paths, with each folder replaced by those in it. */
    static juce::Array<juce::File> collectFiles (const juce::StringArray& paths);

    /** The existing audio files among the paths of a drag from the media explorer. */
    static juce::Array<juce::File> collectExplorerFiles (const juce::var& description);

    /** Fills this box and the empty ones after it. Does nothing if the box is taken or the loader is busy. */
    void start (int boxId, const juce::Array<juce::File>&);

private:
    void analyse (const OpenedFiles&);
    void finish (const juce::StringArray& skippedFiles);

    OrvAudioProcessor& processor;
    SampleTools sampleTools;

    JUCE_DECLARE_WEAK_REFERENCEABLE (DropImport)
};
} // namespace quarvel
