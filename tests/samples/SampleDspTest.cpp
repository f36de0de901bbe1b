/*
 * Runs the clip conversions (stretching, speed, resampling and filters) on synthetic audio and
 * measures length, pitch, level and onset times in the result. A conversion works on the clip it
 * is given and returns a bool, so tests that compare against the input copy it or note its length
 * first. Expected values follow from a rate of 48000 samples a second and sines that peak at 0.5.
 * The table of long steps gives the tests for stopping and for subnormal numbers one common way to
 * call the conversions, while a slow, exact interpolation serves as the reference for resampling
 * and speed.
 */
#include "samples/audio/SampleDsp.h"
#include "samples/audio/TimeStretch.h"
#include "support/AudioFiles.h"

#include <gtest/gtest.h>

namespace quarvel
{
namespace
{
constexpr auto rate = test::defaultRate;

// The clip has two channels with the same sine at a peak of 0.5, and the limits on level further
// down build on that peak.
AudioClip tone (double frequency, double seconds)
{
    return { test::sine (frequency, seconds), rate };
}

// Measures the peak from the middle of the clip to three quarters of it, away from the places
// where a filter starts or the clip ends.
float levelOf (const AudioClip& clip)
{
    return clip.buffer.getMagnitude (1, clip.length() / 2, clip.length() / 4);
}

TEST (TimeStretch, ChangesLengthAndPitchIndependently)
{
    // Two seconds are 96000 samples, so the length is 96000 × ratio whatever the pitch does, and
    // twelve semitones double or halve 440 Hz. The last row changes both at once: 96000 × 0.75 =
    // 72000 samples at 220 Hz.
    const struct
    {
        double ratio;
        float semitones;
        int length;
        double frequency;
    } cases[] { { 1.0, 0, 96000, 440 },
                { 0.5, 0, 48000, 440 },
                { 2.0, 0, 192000, 440 },
                { 1.0, 12, 96000, 880 },
                { 0.75, -12, 72000, 220 } };

    for (const auto& [ratio, semitones, length, frequency] : cases)
    {
        SCOPED_TRACE (testing::Message() << ratio << ", " << semitones);
        auto clip = tone (440.0, 2.0);

        ASSERT_TRUE (stretchBuffer (ratio, semitones, clip));
        EXPECT_EQ (clip.length(), length);
        // One percent is well below a semitone, which is about six percent, so a pitch that is off
        // by a single semitone fails.
        EXPECT_NEAR (test::frequencyOf (clip.buffer), frequency, frequency * 0.01);
    }
}

TEST (TimeStretch, KeepsHitsOnTheBeat)
{
    constexpr int beat = 24000, millisecond = 48;

    for (const auto ratio : { 0.75, 1.25, 4.0 / 3.0 })
    {
        SCOPED_TRACE (ratio);

        // Hits on the one channel, and on the other a quiet tone, which goes on under them at more than half its level.
        AudioClip clip { test::sine (300.0, 2.0), rate };
        // Channel 0 becomes silent to take the hits alone, and channel 1 drops to a peak of 0.05,
        // so that the limit of 0.025 below is half its level.
        clip.buffer.clear (0, 0, clip.length());
        clip.buffer.applyGain (1, 0, clip.length(), 0.1f);
        // The fixed seed gives the same noise on each run, so a failure can be repeated.
        juce::Random random (3);

        // Hits start at samples 24000, 48000 and 72000, with none at 0. Each is a noise burst of
        // 50 ms that has decayed to exp (-8), about 0.0003 of its start, when it is cut off.
        for (int start = beat; start < clip.length(); start += beat)
            for (int i = 0; i < 2400; ++i)
                clip.buffer.addSample (0, start + i,
                                       0.8f * (2.0f * random.nextFloat() - 1.0f) * std::exp (-i / 300.0f));

        ASSERT_TRUE (stretchBuffer (ratio, 0.0f, clip));

        for (const auto beats : { 1, 2, 3 })
        {
            // A hit has to move with the stretch: at a ratio of 0.75 the first is due at 18000 and
            // the second at 36000.
            const auto due = (int) (beats * beat * ratio);
            // The window reaches 6000 samples to either side. Even at 0.75 the hits are 18000
            // apart, so only one of them falls into it.
            const auto level = clip.buffer.getMagnitude (0, due - beat / 4, beat / 2);
            const auto* samples = clip.buffer.getReadPointer (0);
            // The onset is the first sample at half the peak of this hit, which makes the measure
            // independent of any change in level.
            const auto* half = std::find_if (samples + due - beat / 4, samples + due + beat / 4,
                                             [level] (float s) { return std::abs (s) >= level / 2.0f; });

            EXPECT_LE (std::abs (half - (samples + due)), millisecond) << "beat " << beats;
            // Looks from 20 ms to 1 ms before the due time. The last millisecond is left out
            // because the onset itself may be that early.
            EXPECT_LT (clip.buffer.getMagnitude (0, due - 20 * millisecond, 19 * millisecond), level / 30.0f)
                << "beat " << beats << " heard ahead of its time";

            // Five windows of 4 ms lead up to the hit. One period at 300 Hz is 160 samples and a
            // window 192, so each window holds a peak of the tone unless the stretcher left a gap.
            for (int from = due - 20 * millisecond; from < due; from += 4 * millisecond)
                EXPECT_GT (clip.buffer.getMagnitude (1, from, 4 * millisecond), 0.025f)
                    << "a hole in the tone at " << from;
        }
    }
}

TEST (TimeStretch, ARepeatingClipRunsItsEndIntoItsStartAndKeepsItsDownbeat)
{
    constexpr int beat = 24000, tolerance = 96; // 2 ms, as above

    for (const auto ratio : { 0.8, 1.2, 4.0 / 3.0 })
    {
        SCOPED_TRACE (ratio);

        // A tone of whole periods repeats without a seam, which the stretched pass keeps, at its full level.
        auto sustained = tone (300.0, 2.0);
        ASSERT_TRUE (stretchBuffer (ratio, 0.0f, sustained, neverStop, conversionWindow, ClipEnds::repeat));
        const auto* samples = sustained.buffer.getReadPointer (0);
        const auto last = sustained.length() - 1;
        // The steepest change between two neighbouring samples of this sine, about 0.0196. The end
        // and the start of the clip are neighbours when it repeats, so their difference may be
        // little more than that.
        const auto step = 0.5 * juce::MathConstants<double>::twoPi * 300.0 / rate;

        EXPECT_EQ (sustained.length(), (int) (96000 * ratio));
        EXPECT_LT (std::abs (samples[0] - samples[last]), 1.5 * step) << "a seam between the passes";
        // One period is 160 samples, so a window of that length contains a peak at whatever phase
        // the pass begins or ends. The limit of 0.45 is 90% of the full 0.5.
        const auto period = juce::roundToInt (rate / 300.0);
        EXPECT_GT (sustained.buffer.getMagnitude (0, 0, period), 0.45f) << "a fade-in";
        EXPECT_GT (sustained.buffer.getMagnitude (0, last - period, period), 0.45f) << "a fade-out";

        // The hit on the first sample stays there, although the stretcher smears it either way.
        AudioClip hits { test::constant (0.0f, 2.0), rate };
        // A burst of 960 samples that fades out linearly, copied onto channel 0 at each beat, the
        // first sample of the clip included.
        const auto hit = test::sine (2000.0, 0.02);

        for (int start = 0; start < hits.length(); start += beat)
            hits.buffer.copyFromWithRamp (0, start, hit.getReadPointer (0), hit.getNumSamples(), 1.0f, 0.0f);

        ASSERT_TRUE (stretchBuffer (ratio, 0.0f, hits, neverStop, conversionWindow, ClipEnds::repeat));
        const auto isHeard = [] (float sample) { return std::abs (sample) > 0.2f; };
        // In a repeating clip the last samples lead into the first hit, so a hit that comes too
        // soon shows up at the end of the buffer.
        const auto* end = hits.buffer.getReadPointer (0, hits.length() - beat / 4);
        // Counts the samples from the first loud one to the end: 50 means that the hit sounds 50
        // samples early, and 0 that nothing in the last quarter beat is loud.
        const auto early = std::distance (std::find_if (end, end + beat / 4, isHeard), end + beat / 4);
        const auto* start = hits.buffer.getReadPointer (0);
        // Lateness counts only when nothing was early, as the start of the buffer would otherwise
        // show the middle of a hit that has already begun.
        const auto late = early > 0 ? 0 : std::distance (start, std::find_if (start, start + beat / 4, isHeard));

        EXPECT_LE (std::max (early, late), tolerance);
    }
}

TEST (TimeStretch, ATransposedRepeatingClipEndsWithoutTheSmearOfItsNextHit)
{
    constexpr int twoMilliseconds = 96;

    // A hit on the first sample over a quiet tone, whose pass runs into the next: one 24 dB above the tone, and one
    // only 14 dB.
    for (const auto& [hitLevel, toneLevel] : { std::pair { 0.8f, 0.05f }, { 0.4f, 0.08f } })
    {
        for (const auto semitones : { 3.0f, -5.0f })
        {
            for (const auto ratio : { 1.0, 1.25 })
            {
                SCOPED_TRACE (testing::Message()
                              << hitLevel << " over " << toneLevel << ", " << semitones << " semitones at " << ratio);
                AudioClip clip { test::sine (300.0, 2.0), rate };
                // The sine peaks at 0.5, so a gain of twice the wanted level gives a tone that
                // peaks at that level. The hit is scaled in the same way below.
                clip.buffer.applyGain (2.0f * toneLevel);
                const auto hit = test::sine (2000.0, 0.02);

                for (int channel = 0; channel < 2; ++channel)
                    clip.buffer.addFromWithRamp (channel, 0, hit.getReadPointer (0), hit.getNumSamples(),
                                                 2.0f * hitLevel, 0.0f);

                ASSERT_TRUE (stretchBuffer (ratio, semitones, clip, neverStop, conversionWindow, ClipEnds::repeat));
                // The last two milliseconds come right before the repeat. Even five semitones down
                // they span nearly half a period of the tone, so its peak shows at almost full
                // height whatever the phase, and both limits below can be relative to the tone.
                const auto end = clip.length() - twoMilliseconds;

                EXPECT_GT (clip.buffer.getMagnitude (0, 0, 5 * twoMilliseconds), 0.6f * hitLevel) << "the hit is gone";
                EXPECT_LT (clip.buffer.getMagnitude (0, end, twoMilliseconds), 2.0f * toneLevel)
                    << "the next hit is heard early";
                EXPECT_GT (clip.buffer.getMagnitude (0, end, twoMilliseconds), 0.4f * toneLevel)
                    << "the tone is gone ahead of it";
            }
        }
    }
}

// The fades are linear over 480 samples: sample 240 has a gain of 240 / 480 = 0.5, and the last
// sample 1 / 480. A click of 1200 samples keeps its first sample at full level.
TEST (TimeStretch, FadesBothEndsUnlessTheClipIsTooShort)
{
    AudioClip clip { test::constant (1.0f, 0.1), rate }, click { test::constant (1.0f, 0.025), rate };

    // A ratio of 1 with no transposition still has to fade the ends, so such a call may not return
    // early with the clip untouched.
    ASSERT_TRUE (stretchBuffer (1.0, 0.0f, clip) && stretchBuffer (1.0, 0.0f, click));
    EXPECT_EQ (clip.buffer.getSample (1, 0), 0.0f);
    EXPECT_NEAR (clip.buffer.getSample (1, 240), 0.5f, 1e-4f);
    EXPECT_NEAR (clip.buffer.getSample (1, clip.length() - 1), 1.0f / 480, 1e-4f);
    EXPECT_EQ (click.buffer.getSample (0, 0), 1.0f);
}

// Combines the shortest and longest ratios with three octaves down and up. The smallest result is
// 48 / 16 = 3 samples, the largest 4800 × 16 = 76800.
TEST (TimeStretch, CopesWithTheEdgesOfItsRange)
{
    for (const auto ratio : { 1.0 / 16, 16.0 })
        for (const auto semitones : { -36.0f, 36.0f })
            for (const auto seconds : { 0.001, 0.1 })
            {
                auto clip = tone (440.0, seconds);
                // Has to be worked out before the call, which changes the length of the clip.
                const auto expected = (int) (clip.length() * ratio);
                ASSERT_TRUE (stretchBuffer (ratio, semitones, clip));
                EXPECT_EQ (clip.length(), expected);
            }
}

TEST (TimeStretch, LeavesTheClipAloneWhenRefusedOrStopped)
{
    auto clip = tone (440.0, 1.0);

    // NAN and INFINITY are floats, and the casts give the braced list the one element type that it
    // needs.
    for (const auto factor : { 0.0, -1.0, 1e-9, 1e9, (double) NAN, (double) INFINITY })
    {
        EXPECT_FALSE (stretchBuffer (factor, 0.0f, clip)) << factor;
        EXPECT_FALSE (changeSpeed (factor, clip)) << factor;
    }

    int checks = 0;
    EXPECT_FALSE (stretchBuffer (1.0, NAN, clip));
    // The third check says stop and later ones would not, so the stretcher has to obey the first
    // yes. It may not have touched the clip by then, which the length after it shows.
    EXPECT_FALSE (stretchBuffer (2.0, 0.0f, clip, [&] { return ++checks == 3; }));
    EXPECT_EQ (clip.length(), 48000);
}

TEST (SampleDsp, SpeedMovesThePitchAndResamplingKeepsIt)
{
    auto clip = tone (440.0, 1.0);

    // Double speed halves 48000 samples to 24000 and raises the pitch an octave. Resampling then
    // gives 24000 × 44100 / 48000 = 22050 samples at the same pitch, measured at the new rate.
    ASSERT_TRUE (changeSpeed (2.0, clip));
    EXPECT_EQ (clip.length(), 24000);
    EXPECT_NEAR (test::frequencyOf (clip.buffer), 880.0, 4.0);

    ASSERT_TRUE (resampleBuffer (44100.0, clip));
    EXPECT_EQ (clip.length(), 22050);
    EXPECT_NEAR (test::frequencyOf (clip.buffer, clip.sampleRate), 880.0, 4.0);

    // Both channels hold the same tone, so a difference in the first samples would come from state
    // that the first channel left behind.
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ (clip.buffer.getSample (0, i), clip.buffer.getSample (1, i)) << "one channel leaked into the next";
}

TEST (SampleDsp, IgnoresCutoffsOutsideTheSpectrum)
{
    // Zero, a negative value and half the sample rate leave nothing to filter. The call succeeds
    // and the 1 kHz tone keeps its level.
    for (const auto cutoff : { 0.0f, -5.0f, 24000.0f })
    {
        auto clip = tone (1000.0, 0.1);
        EXPECT_TRUE (applyLowPass (cutoff, clip));
        EXPECT_TRUE (applyHighPass (cutoff, clip));
        EXPECT_NEAR (levelOf (clip), 0.5f, 1e-3f) << cutoff;
    }
}
using Step = std::function<bool (AudioClip&, const StopCheck&)>;

/** Every step of a conversion that takes longer the longer the clip is. */
const std::pair<const char*, Step> longSteps[] {
    { "resampling", [] (auto& clip, auto& stop) { return resampleBuffer (44100.0, clip, stop); } },
    { "speed", [] (auto& clip, auto& stop) { return changeSpeed (0.7, clip, stop); } },
    { "low-pass", [] (auto& clip, auto& stop) { return applyLowPass (1000.0f, clip, stop); } },
    { "high-pass", [] (auto& clip, auto& stop) { return applyHighPass (2000.0f, clip, stop); } },
    { "band-stop", [] (auto& clip, auto& stop) { return applyBandStop (1000.0f, 3000.0f, clip, stop); } },
    { "stretch", [] (auto& clip, auto& stop) { return stretchBuffer (1.3, 7.0f, clip, stop); } },
};

TEST (SampleDsp, EveryLongStepGivesUpSoonAfterAStop)
{
    for (const auto& [name, step] : longSteps)
    {
        auto clip = tone (440.0, 10.0);
        int checks = 0;
        // Only the second check says stop. A count of exactly 2 proves that the step asks again
        // while it works and, once told, neither asks further nor carries on.
        EXPECT_FALSE (step (clip, [&] { return ++checks == 2; })) << name;
        EXPECT_EQ (checks, 2) << name;
    }
}

TEST (SampleDsp, NoStepMakesOrPassesOnNumbersTooSmallToBeNormal)
{
    // The thread keeps its usual floating-point mode, in which such numbers slow every operation down many times.
    auto tiny = tone (50.0, 1.0);
    // A peak of 0.5 × 4e-39 lies below the smallest normal float, about 1.2e-38, so each sample
    // that is not zero is subnormal.
    tiny.buffer.applyGain (4e-39f);
    // More than half of the samples in both channels must really be subnormal. Had the processor
    // flushed them to zero, the checks below would pass without testing anything.
    ASSERT_GT (test::countSubnormals (tiny.buffer), tiny.length());

    // A filter's tail decays through them after a click.
    AudioClip click { test::constant (0.0f, 1.0), rate };
    click.buffer.setSample (0, 10, 1.0f);
    click.buffer.setSample (1, 10, 1.0f);

    for (const auto& [name, step] : longSteps)
    {
        // Taken by value, since the elements of the list are const and each step needs a fresh
        // copy to change.
        for (auto clip : { tiny, click })
        {
            ASSERT_TRUE (step (clip, neverStop)) << name;
            EXPECT_EQ (test::countSubnormals (clip.buffer), 0) << name;
        }
    }
}

/** The curve through the five input samples around `position`, in double precision, with silence around the input. */
double lagrangeAt (const float* input, int length, double position)
{
    // At position 10.25 the nodes are samples 8 to 12. At a whole position only the centre has a
    // weight, which is 1, and the result is that sample itself.
    const auto centre = (int) std::floor (position);
    double value = 0.0;

    for (int node = centre - 2; node <= centre + 2; ++node)
    {
        // A node outside the input counts as zero, but the weights of the others stay as they are,
        // just as if silent samples stood there.
        if (node < 0 || node >= length)
            continue;

        double weight = 1.0;

        // The weight is 1 at its own node and 0 at the other four. For node 10 at position 10.5 it
        // is 1.25 × 1.5 × 0.5 × 0.75, about 0.70.
        for (int other = centre - 2; other <= centre + 2; ++other)
            if (other != node)
                weight *= (position - other) / (node - other);

        value += weight * input[node];
    }

    return value;
}

TEST (SampleDsp, ResamplingAndSpeedReadTheInputAtEachOutputSamplesOwnTime)
{
    struct Case
    {
        const char* name;
        Step step;
        double ratio; // input samples for each output sample
    };

    // Output sample n is the input at n × ratio, with no delay, block after block; a tone shows any offset, a click on
    // the first sample shows the onset, and three seconds take several blocks.
    const Case cases[] {
        { "to 44.1 kHz", [] (auto& clip, auto&) { return resampleBuffer (44100.0, clip); }, 48000.0 / 44100.0 },
        { "to 96 kHz", [] (auto& clip, auto&) { return resampleBuffer (96000.0, clip); }, 0.5 },
        { "to 22.05 kHz", [] (auto& clip, auto&) { return resampleBuffer (22050.0, clip); }, 48000.0 / 22050.0 },
        { "speed 0.7", [] (auto& clip, auto&) { return changeSpeed (0.7, clip); }, 0.7 },
    };

    for (const auto& [name, step, ratio] : cases)
    {
        auto clip = tone (440.0, 3.0);
        clip.buffer.setSample (1, 0, 0.9f);
        // The step overwrites the clip, so the reference needs its own copy of the input.
        const auto input = clip.buffer;
        ASSERT_TRUE (step (clip, neverStop)) << name;

        EXPECT_FLOAT_EQ (clip.buffer.getSample (1, 0), 0.9f) << name;
        // Mismatches are counted and reported once, because an offset would otherwise fail at many
        // thousands of samples. At 44.1 kHz, for example, output sample 441 is compared with the
        // input at 480.
        int misplaced = 0;

        for (int channel = 0; channel < 2; ++channel)
            for (int i = 0; i < clip.length(); ++i)
                misplaced += std::abs (clip.buffer.getSample (channel, i)
                                       - lagrangeAt (input.getReadPointer (channel), input.getNumSamples(), i * ratio))
                             > 1.0e-5;

        EXPECT_EQ (misplaced, 0) << name;
    }
}
} // namespace
} // namespace quarvel
