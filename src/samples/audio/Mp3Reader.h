#pragma once

#include <juce_audio_formats/juce_audio_formats.h>

namespace quarvel
{
/** A reader of MPEG audio, layers I to III of MPEG-1, 2 and 2.5, free format included, decoded by libmpg123.

    Its length is exact: the whole stream is scanned when it is opened, and the encoder's delay and padding that a
    LAME or Xing frame states are left out, so that the first sample is the first sample the encoder was given. Tags
    are skipped, and a damaged frame costs only itself. Every byte comes through the stream, so a read or seek that the
    stream refuses ends the decoding there; nothing else is opened.

    Takes the stream in any case. Null when no frame can be decoded. Like any reader, one thread at a time; any but the
    audio thread.
*/
std::unique_ptr<juce::AudioFormatReader> makeMp3Reader (std::unique_ptr<juce::InputStream>);
} // namespace quarvel
