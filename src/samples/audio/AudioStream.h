#pragma once

#include "samples/audio/AudioClip.h"

// What JUCE's readers are shown of an audio file. Any thread may call these.
namespace quarvel
{
inline constexpr int maxAudioChannels = 64;

/** Far more than 32 seconds of any real recording; a larger file is refused before a reader or a tagger sees it. */
inline constexpr juce::int64 maxAudioFileBytes = juce::int64 { 1 } << 30;

/** The file's bytes, or null when it cannot hold audio.

    JUCE's WAV and AIFF readers believe every size in a file, so one damaged chunk can make them loop for ever or
    allocate gigabytes. Such files therefore come with a new header, which holds only the chunks that QUARVEL reads and
    promises no more audio than is there.

    Only a regular file of sensible size is opened, and the stream gives up once its reader has spent more time in it
    than any real file needs, or `shouldStop` says so.
*/
std::unique_ptr<juce::InputStream> openAudioStream (const juce::File&, const StopCheck& shouldStop = neverStop);

/** True for a WAV or AIFF file that has lost the end of its audio. */
bool isCutShort (const juce::File&);
} // namespace quarvel
