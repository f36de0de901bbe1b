#pragma once

#include <juce_core/juce_core.h>

namespace quarvel
{
/** True when the stream holds MPEG audio as an encoder writes it: between the tags that may open and close an MP3
    file, runs of frames that follow each other without a gap, of one version, layer, rate and channel layout, cover at
    least half of the bytes. A file cut short keeps its frames up to the cut.

    JUCE's MP3 reader plays whatever follows the first four bytes that could start a frame, so a file of other bytes
    sounds as loud noise. Reads the stream from its start and leaves it anywhere. Any thread but the audio thread.
*/
bool holdsMpegAudio (juce::InputStream&);
} // namespace quarvel
