#pragma once

#include "samples/SampleTools.h"

namespace quarvel
{
class OrvAudioProcessor;

/** Turns files dropped on an empty box into boxes: loads them, makes loops of those that are, and reports the ones
    that were too long, could not be read or are in a format that it leaves out. Message thread. */
class DropImport
{
public:
    explicit DropImport (OrvAudioProcessor&);

    /** What a drop brings: the audio files to open, and the names of those in a format that drops leave out. */
    struct Files
    {
        juce::Array<juce::File> audio;
        juce::StringArray leftOut;
    };

    /** Whether any path is an audio file, or a folder with one somewhere in it. */
    static bool hasAudio (const juce::StringArray& paths);

    /** The audio files among the paths, with each folder replaced by those in it. */
    static Files collectFiles (const juce::StringArray& paths);

    /** The existing audio files among the paths of a drag from the media explorer. */
    static Files collectExplorerFiles (const juce::var& description);

    /** Fills this box and the empty ones after it, and tells which files it could not take and why. Does nothing if
        the box is taken or the loader is busy. */
    void start (int boxId, const Files&);

private:
    void analyse (const OpenedFiles&);
    void finish (const SkippedFiles&);

    OrvAudioProcessor& processor;
    SampleTools sampleTools;

    JUCE_DECLARE_WEAK_REFERENCEABLE (DropImport)
};
} // namespace quarvel
