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

    bool isEmpty() const { return tooLong.isEmpty() && unreadable.isEmpty() && leftOut.isEmpty(); }

    /** One paragraph for each reason. The files are called what `plural` says, such as "loops". */
    juce::String describe (const juce::String& plural) const;
};
} // namespace quarvel
