#pragma once

#include <juce_core/juce_core.h>

namespace quarvel
{
/** The files that an open or a drop could not turn into boxes, by why, as the user is told of them. */
struct SkippedFiles
{
    /** Names without extension of the files over the length limit. */
    juce::StringArray tooLong;

    /** File names of those that no decoder could read. */
    juce::StringArray unreadable;

    /** File names of audio in a format that drops leave out, such as FLAC. */
    juce::StringArray leftOut;

    /** File names of what is no audio at all. */
    juce::StringArray notAudio;

    /** Names of folders that hold no audio file. */
    juce::StringArray emptyFolders;

    /** File names of those that had gone when they were to be opened. */
    juce::StringArray missing;

    /** File names of those that came after the last empty box had been filled. */
    juce::StringArray noRoom;

    /** File names of those that came while other files were still being loaded. */
    juce::StringArray busy;

    bool isEmpty() const;

    /** Adds the other's names to these, reason by reason. */
    void add (const SkippedFiles&);

    /** One paragraph for each reason. The files are called what `plural` says, such as "loops". */
    juce::String describe (const juce::String& plural) const;
};
} // namespace quarvel
