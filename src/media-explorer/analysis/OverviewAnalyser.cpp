/*
 * Turns an audio file into a row of segments, each with a level and its strongest frequency band.
 * For each segment, measure() mixes the first samples to mono in block, takes their RMS level, and
 * has strongestBand() window and transform them in spectrum. Levels can be scaled only after the
 * last segment, when the loudest is known. Both buffers are overwritten by the next segment.
 */
#include "media-explorer/analysis/OverviewAnalyser.h"

#include <numeric>

namespace quarvel
{
OverviewAnalyser::OverviewAnalyser()
{
    using Window = juce::dsp::WindowingFunction<float>;
    Window::fillWindowingTables (window.data(), window.size(), Window::hann, false);
}

AudioOverview OverviewAnalyser::measure (juce::AudioFormatReader& reader, const StopCheck& shouldStop)
{
    constexpr auto numSegments = std::tuple_size_v<AudioOverview>;
    const auto segmentLength = std::max<juce::int64> (reader.lengthInSamples / (int) numSegments, 1);
    const auto edges = bandEdgesFor (reader.sampleRate);

    std::array<float, numSegments> levels {};
    std::array<int, numSegments> bands {};
    block.setSize ((int) reader.numChannels, fftSize, false, false, true);

    for (size_t i = 0; i < numSegments; ++i)
    {
        if (shouldStop())
            return {};

        const auto start = (juce::int64) i * segmentLength;

        // A file with fewer samples than segments runs out early; the segments past its end keep
        // level 0.
        if (const auto count = (int) std::min<juce::int64> (reader.lengthInSamples - start, fftSize); count > 0)
        {
            readMono (reader, start, count);

            // A floating-point file may hold anything.
            const auto level = block.getRMSLevel (0, 0, count);
            // An infinite level would become the loudest and scale the finite ones down to 0.
            levels[i] = std::isfinite (level) ? level : 0.0f;
            bands[i] = strongestBand (count, edges);
        }
    }

    AudioOverview overview {};

    // Guards the division: a silent file keeps the overview as it was initialised.
    if (const auto loudest = std::ranges::max (levels); loudest > 0.0f)
        for (size_t i = 0; i < numSegments; ++i)
            overview[i] = OverviewSegment::of ((int) (levels[i] / loudest * OverviewSegment::maxLevel), bands[i]);

    return overview;
}

OverviewAnalyser::BandEdges OverviewAnalyser::bandEdgesFor (double sampleRate)
{
    constexpr double lowestHz = 20.0, highestHz = 20000.0;
    const double span = std::min (sampleRate / 2.0, highestHz) / lowestHz;
    BandEdges edges {};

    for (size_t k = 0; k < edges.size(); ++k)
    {
        // Edges lie at equal ratios. At 44100 Hz the span is 20000 / 20 = 1000, from bin 0 (20 *
        // 1024 / 44100 = 0.46) to bin 464; at 8000 Hz the top edge is 4000 Hz, bin 512.
        const double hz = lowestHz * std::pow (span, (double) k / OverviewSegment::numBands);
        const auto bin = (int) std::min (hz * fftSize / sampleRate, fftSize / 2.0);

        // The low bands are narrower than a bin; each still gets one of its own.
        edges[k] = k > 0 ? std::max (bin, edges[k - 1] + 1) : bin;
    }

    return edges;
}

void OverviewAnalyser::readMono (juce::AudioFormatReader& reader, juce::int64 start, int count)
{
    reader.read (&block, 0, count, start, true, true);

    for (int channel = 1; channel < block.getNumChannels(); ++channel)
        block.addFrom (0, 0, block, channel, 0, count);

    block.applyGain (0, 0, count, 1.0f / (float) block.getNumChannels());
}

int OverviewAnalyser::strongestBand (int count, const BandEdges& edges)
{
    // The transform works in place, so the results of the last block must go; the zeros also pad a
    // block shorter than fftSize.
    spectrum.fill (0.0f);
    juce::FloatVectorOperations::multiply (spectrum.data(), block.getReadPointer (0), window.data(), count);
    fft.performFrequencyOnlyForwardTransform (spectrum.data(), true);

    const auto binAt = [&] (size_t edge) { return spectrum.begin() + std::min (edges[edge], fftSize / 2); };
    std::array<float, OverviewSegment::numBands> energies;

    for (size_t band = 0; band < energies.size(); ++band)
        energies[band] = std::inner_product (binAt (band), binAt (band + 1), binAt (band), 0.0f);

    // On a tie the lowest band wins, so silence gives band 0.
    return (int) (std::ranges::max_element (energies) - energies.begin());
}
} // namespace quarvel
