#pragma once

#include <juce_core/juce_core.h>

#include <optional>
#include <vector>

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

/** Where the frames of MPEG audio lie that a decoder can trust. */
struct MpegRuns
{
    struct Run
    {
        juce::Range<juce::int64> bytes;
        int frames;
    };

    std::vector<Run> runs; ///< in order; anything between them is damaged, or no audio
};

/** The runs of frames that holdsMpegAudio finds, without the last frame of a run that the audio does not end with, as
    it may have lost its end to what follows. Nothing unless holdsMpegAudio. */
std::optional<MpegRuns> findMpegRuns (juce::InputStream&);
} // namespace quarvel
