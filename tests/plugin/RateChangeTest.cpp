#include "support/EngineRig.h"

#include <gtest/gtest.h>

namespace quarvel::test
{
namespace
{
constexpr int blockSize = 512;

/** A pad, a loop converted to another tempo and a beat, whose files are at both of the usual rates. */
juce::MemoryBlock makeProject()
{
    const auto at48 = writeAudio (home().getChildFile ("tone48.wav"), sine (997.0, 1.5, 48000.0), 48000.0);
    const auto at44 = writeAudio (home().getChildFile ("tone44.wav"), sine (613.0, 2.5, 44100.0), 44100.0);
    const auto path = [] (const juce::File& file) { return juce::JSON::toString (file.getFullPathName()); };

    EngineRig source;
    source.setBox (1, R"({"type": 5, "id": 1, "color": 6, "vol": 100, "filePath": )" + path (at48) + "}");
    source.setBox (2, R"({"type": 6, "id": 2, "color": 6, "vol": 100, "out": 2, "group": 1, "length": 1, "obpm": 100,)"
                      R"( "bpm": 120, "tempoRatio": 0.8333333333333334, "filePath": )"
                          + path (at44) + "}");
    source.setBox (3, R"({"type": 5, "id": 3, "color": 6, "vol": 70, "out": 1, "lpf": 3000, "filePath": )" + path (at44)
                          + "}");
    source.setBox (4, R"({"type": 1, "id": 4, "no": 49, "group": 2})");
    return source.saveState();
}

void load (Rig& rig, const juce::MemoryBlock& state)
{
    rig.restoreState (state);
    ASSERT_TRUE (waitUntil (
        [&]
        {
            return ! rig.processor.startup.isProjectLoading()
                   && std::ranges::all_of (std::array { 1, 2, 3 },
                                           [&] (int id) { return rig.context.samples.hasBoxVoice (id); });
        }));
}

/** Every pad at once, and on for longer than a bar. */
Output playAll (Rig& rig)
{
    return rig.run (static_cast<int> (2.5 * rig.processor.getSampleRate()),
                    midi ({ press (0, 100), press (1, 0), press (2, 700), press (3, 50) }));
}

struct Difference
{
    int channel = -1, sample = -1;
    float largest = 0.0f;
};

Difference differenceOf (const juce::AudioBuffer<float>& a, const juce::AudioBuffer<float>& b)
{
    Difference difference;

    for (int channel = 0; channel < a.getNumChannels(); ++channel)
    {
        for (int i = 0; i < a.getNumSamples(); ++i)
        {
            const auto gap = std::abs (a.getSample (channel, i) - b.getSample (channel, i));

            if (gap > 0.0f && difference.sample < 0)
                difference = { channel, i, 0.0f };

            difference.largest = std::max (difference.largest, gap);
        }
    }

    return difference;
}
} // namespace

struct RateChange : testing::TestWithParam<std::vector<double>>
{
};

// Samples, loops and beats made again at the new rate from their files, and nothing counted at the old one kept.
TEST_P (RateChange, PlaysAfterwardsAsAnInstanceThatStartedAtTheNewRate)
{
    const auto rates = GetParam();
    const auto state = makeProject();

    for (const auto hostPlays : { false, true })
    {
        SCOPED_TRACE (hostPlays ? "under a playing host" : "by itself");

        EngineRig running (rates.front(), blockSize);
        running.playHead.playing = hostPlays;
        load (running, state);
        ASSERT_GT (playAll (running).audio.getMagnitude (0, 0, static_cast<int> (rates.front())), 0.0f);

        // Each rate after the first is a change, in the middle of what the last pass left sounding.
        for (size_t i = 1; i < rates.size(); ++i)
        {
            running.prepare (rates[i], blockSize);

            if (i + 1 < rates.size())
                playAll (running);
        }

        EngineRig fresh (rates.back(), blockSize);
        fresh.playHead.playing = hostPlays;
        load (fresh, state);

        // Both hosts go on from the same bar line.
        for (auto* host : { &running.playHead, &fresh.playHead })
        {
            host->beat = 16.0;
            host->samples = static_cast<juce::int64> (8.0 * rates.back());
        }

        const auto heard = playAll (running).audio, expected = playAll (fresh).audio;

        for (const auto channel : { 0, 2, 4 })
            ASSERT_GT (expected.getMagnitude (channel, 0, expected.getNumSamples()), 0.1f) << channel;

        const auto difference = differenceOf (heard, expected);
        EXPECT_EQ (difference.largest, 0.0f)
            << "first at sample " << difference.sample << " of channel " << difference.channel << ", "
            << juce::Decibels::gainToDecibels (difference.largest) << " dB";
    }
}

// The host changes the rate while the project's samples are still being loaded at the old one: whichever comes first,
// what plays afterwards is what a new instance at the new rate plays.
TEST (RateChangeThreads, ASampleLoadedAtTheOldRateWhileTheRateChangesIsMadeAgainAtTheNewOne)
{
    const auto state = makeProject();

    EngineRig running (44100.0, blockSize);
    running.restoreState (state);

    // The pad comes first; the loop's conversion takes long enough to be under way when the rate changes.
    ASSERT_TRUE (waitUntil ([&] { return running.context.samples.hasBoxVoice (1); }));
    running.prepare (48000.0, blockSize);
    ASSERT_TRUE (waitUntil (
        [&]
        {
            return ! running.processor.startup.isProjectLoading()
                   && std::ranges::all_of (std::array { 1, 2, 3 },
                                           [&] (int id) { return running.context.samples.hasBoxVoice (id); });
        }));

    EngineRig fresh (48000.0, blockSize);
    load (fresh, state);

    const auto heard = playAll (running).audio, expected = playAll (fresh).audio;
    const auto difference = differenceOf (heard, expected);
    EXPECT_EQ (difference.largest, 0.0f) << "first at sample " << difference.sample << " of channel "
                                         << difference.channel;
}

INSTANTIATE_TEST_SUITE_P (Rates, RateChange,
                          testing::Values (std::vector { 44100.0, 48000.0 }, std::vector { 48000.0, 44100.0 },
                                           std::vector { 48000.0, 96000.0, 48000.0 }));
} // namespace quarvel::test
