#pragma once

#include <juce_audio_formats/juce_audio_formats.h>

namespace quarvel
{
/** A reader of MPEG audio, layers I to III of MPEG-1, 2 and 2.5, free format included, decoded by libmpg123.

    Its length is exact: every frame is scanned when it is opened, and the encoder's delay and padding that a LAME frame
    states are left out, so that the first sample is the first that the encoder was given. Tags are skipped. Only the
    runs of intact frames that holdsMpegAudio finds are decoded, each by a decoder of its own, and what was lost
    between them keeps its time as silence: damage costs only the frames it reached. Every byte comes through the
    stream, so a read or seek that the stream refuses ends the decoding there.

    Takes the stream in any case. Null for bytes that are not MPEG audio, or whose first frames cannot be decoded.
    Like any reader, one thread at a time; any but the audio thread.
*/
std::unique_ptr<juce::AudioFormatReader> makeMp3Reader (std::unique_ptr<juce::InputStream>);
} // namespace quarvel
