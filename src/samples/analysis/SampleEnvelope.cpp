/*
 * Reduces audio of any length to two curves of fixed size, the peak and the RMS level of
 * successive segments of its mono mix. Both measureEnvelope functions leave the division into
 * segments to measureSegments and pass it a callback that fills one segment, from a buffer in
 * memory or block by block from a reader. The curves are then scaled to a top of 1.
 */
#include "samples/analysis/SampleEnvelope.h"

#include <juce_audio_formats/juce_audio_formats.h>

namespace quarvel
{
namespace
{
constexpr int readBlockLength = 4096;

/** The running peak and energy of one segment's mono mix. */
struct SegmentLevel
{
    float peak = 0.0f;
    double sumOfSquares = 0.0;

    void add (const juce::AudioBuffer<float>& audio, int start, int count)
    {
        const auto* const* channels = audio.getArrayOfReadPointers();

        for (int i = start; i < start + count; ++i)
        {
            auto mono = 0.0f;

            for (int channel = 0; channel < audio.getNumChannels(); ++channel)
                mono += channels[channel][i];

            // Channels are averaged before the level is taken: 0.8 and 0.4 count as 0.6, and
            // opposite signals cancel out. The buffer must have at least one channel.
            mono /= (float) audio.getNumChannels();
            peak = std::max (peak, std::abs (mono));
            sumOfSquares += (double) mono * mono;
        }
    }
};

void normalise (SampleEnvelope::Curve& curve)
{
    // A silent curve is left at zero, as there is nothing to divide by.
    if (const auto largest = std::ranges::max (curve); largest > 0.0f)
        for (auto& value : curve)
            value /= largest;
}

/** measure (level, start, end) adds those samples to the level, and returns false to give up. */
template <typename Measure>
SampleEnvelope measureSegments (juce::int64 length, Measure measure)
{
    // At least one sample for each segment. Audio with fewer samples than the curve has segments
    // fills just the first ones, and the loop ends there.
    const auto segmentLength = std::max<juce::int64> (length / SampleEnvelope::size, 1);
    SampleEnvelope envelope;

    for (size_t i = 0; i < SampleEnvelope::size && (juce::int64) i * segmentLength < length; ++i)
    {
        const auto start = (juce::int64) i * segmentLength;
        // The last segment takes what the division left over. Were the size 100, 1050 samples
        // would give segments of 10, with the last running from 990 to 1050.
        const auto end = i + 1 == SampleEnvelope::size ? length : start + segmentLength;
        SegmentLevel level;

        // A measurement that was given up yields a default envelope, not a half-filled one.
        if (! measure (level, start, end))
            return {};

        envelope.peak[i] = level.peak;
        envelope.rms[i] = (float) std::sqrt (level.sumOfSquares / (double) (end - start));
    }

    // Each curve is scaled by its own top, so a peak value and an RMS value cannot be compared
    // with each other afterwards.
    normalise (envelope.peak);
    normalise (envelope.rms);
    // Silence is still a valid envelope; audio without samples is not.
    envelope.valid = length > 0;
    return envelope;
}
} // namespace

SampleEnvelope measureEnvelope (const juce::AudioBuffer<float>& audio)
{
    // Without channels the mono mix would divide by zero.
    if (audio.getNumChannels() < 1)
        return {};

    return measureSegments (audio.getNumSamples(),
                            [&] (SegmentLevel& level, juce::int64 start, juce::int64 end)
                            {
                                level.add (audio, (int) start, (int) (end - start));
                                return true;
                            });
}

SampleEnvelope measureEnvelope (juce::AudioFormatReader& reader, const StopCheck& shouldStop)
{
    // Of a reader with more than two channels, two are measured. Reading in blocks keeps memory
    // use the same however long the file is.
    juce::AudioBuffer<float> block (juce::jlimit (1, 2, (int) reader.numChannels), readBlockLength);

    return measureSegments (reader.lengthInSamples,
                            [&] (SegmentLevel& level, juce::int64 start, juce::int64 end)
                            {
                                // The stop check comes before each block, so a long segment can be
                                // left midway. A segment of 10000 samples is read as 4096, 4096
                                // and 1808.
                                for (; start < end && ! shouldStop(); start += readBlockLength)
                                {
                                    const auto count = (int) std::min<juce::int64> (readBlockLength, end - start);
                                    reader.read (&block, 0, count, start, true, true);
                                    level.add (block, 0, count);
                                }

                                // After the last block start has reached or passed end; if it is
                                // still short of it, the loop was stopped.
                                return start >= end;
                            });
}
} // namespace quarvel
