#pragma once

#include "samples/SampleTools.h"
#include "samples/SkippedFiles.h"

namespace quarvel
{
class OrvAudioProcessor;

/** Turns files dropped on an empty box into boxes: loads them, makes loops of those that are, and names every file
    that it did not take, with why. Message thread. */
class DropImport
{
public:
    explicit DropImport (OrvAudioProcessor&);

    /** What a drop brings: the audio files to open, and the names of what cannot be opened. */
    struct Files
    {
        juce::Array<juce::File> audio;
        SkippedFiles skipped;
    };

    /** The audio files among the paths, with each folder replaced by those in it. */
    static Files collectFiles (const juce::StringArray& paths);

    /** The audio files among the paths of a drag from the media explorer, which lists files only. */
    static Files collectExplorerFiles (const juce::var& description);

    /** Fills this box and the empty ones after it, and tells which files it could not take and why. Does nothing if
        the box is taken. */
    void start (int boxId, const Files&);

private:
    void analyse (const OpenedFiles&);
    void finish (const SkippedFiles&);
    void report (const SkippedFiles&);

    OrvAudioProcessor& processor;
    SampleTools sampleTools;

    JUCE_DECLARE_WEAK_REFERENCEABLE (DropImport)
};
} // namespace quarvel
