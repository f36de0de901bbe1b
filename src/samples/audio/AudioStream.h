#pragma once

#include <juce_core/juce_core.h>

// What JUCE's readers are shown of an audio file. Any thread may call these.
namespace quarvel
{
inline constexpr int maxAudioChannels = 64;

/** The file's bytes, or null when it cannot hold audio.

    JUCE's WAV and AIFF readers believe every size in a file, so one damaged chunk can make them loop for ever or
    allocate gigabytes. Such files therefore come with a new header, which holds only the chunks that QUARVEL reads and
    promises no more audio than is there.
*/
std::unique_ptr<juce::InputStream> openAudioStream (const juce::File&);

/** True for a WAV or AIFF file that has lost the end of its audio. */
bool isCutShort (const juce::File&);
} // namespace quarvel
