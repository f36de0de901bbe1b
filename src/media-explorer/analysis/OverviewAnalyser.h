#pragma once

#include "core/media/MediaExplorerFileData.h"
#include "samples/audio/AudioClip.h"

#include <juce_audio_formats/juce_audio_formats.h>
#include <juce_dsp/juce_dsp.h>

namespace quarvel
{
/** Measures the miniature waveform of a file. It keeps its buffers from file to file, so it belongs to one thread. */
class OverviewAnalyser
{
public:
    OverviewAnalyser();

    /** Listens to the start of each segment only, so every file costs the same. All zero when stopped. */
    AudioOverview measure (juce::AudioFormatReader&, const StopCheck& = neverStop);

private:
    static constexpr int fftOrder = 10;
    static constexpr int fftSize = 1 << fftOrder;
    using BandEdges = std::array<int, OverviewSegment::numBands + 1>;

    static BandEdges bandEdgesFor (double sampleRate);
    void readMono (juce::AudioFormatReader&, juce::int64 start, int count);
    int strongestBand (int count, const BandEdges&);

    juce::dsp::FFT fft { fftOrder };
    std::array<float, fftSize> window;
    std::array<float, 2 * fftSize> spectrum;
    juce::AudioBuffer<float> block;
};
} // namespace quarvel
