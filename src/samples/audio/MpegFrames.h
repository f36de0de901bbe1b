#pragma once

#include <juce_core/juce_core.h>

namespace quarvel
{
/** True when the stream holds MPEG audio as an encoder writes it: between the tags that may open and close an MP3
    file, runs of frames that follow each other without a gap, of one version, layer, rate and channel layout, cover at
    least half of the bytes. A file cut short keeps its frames up to the cut.

    The decoder searches any bytes for something that could start a frame and plays what follows, so a file of other
    bytes would sound as loud noise. Free-format frames are as long as the distance between their headers. Reads the
    stream from its start and leaves it anywhere. Any thread but the audio thread.
*/
bool holdsMpegAudio (juce::InputStream&);

/** The stream, read with every byte between the tags that is not part of such a run as zero, so that the decoder
    finds no header in noise and plays no frame that has lost its end: a damaged stretch costs only the frames in it.
    The last frame of a run counts only where the audio ends with it. Null unless holdsMpegAudio.
*/
std::unique_ptr<juce::InputStream> keepOnlyFrames (std::unique_ptr<juce::InputStream>);
} // namespace quarvel
