#include "engine/beats/DrumPack.h"
#include "engine/beats/DrumPackSynth.h"

#include <gtest/gtest.h>

namespace quarvel
{
namespace
{
constexpr int rate = 48000;

struct DrumPackTest : testing::Test
{
    DrumPackTest() { synth.setCurrentPlaybackSampleRate (rate); }

    /** A stroke played alone, for as long as the synthesiser keeps a sound. */
    juce::AudioBuffer<float> strike (int note, float velocity = 1.0f)
    {
        juce::AudioBuffer<float> audio (1, 10 * rate);
        audio.clear();
        synth.allNotesOff (0, false);
        synth.noteOn (1, note, velocity);
        synth.renderNextBlock (audio, {}, 0, audio.getNumSamples());
        return audio;
    }

    DrumPackSynth synth;
};

TEST_F (DrumPackTest, EveryPercussionNoteStrikesAtOnceBelowFullScaleAndDiesAwayCleanly)
{
    EXPECT_EQ (synth.getNumSounds(), 47);
    float loudest = 0.0f;

    for (int note = 34; note <= 82; ++note)
    {
        SCOPED_TRACE (note);
        const auto audio = strike (note);
        const auto peak = audio.getMagnitude (0, audio.getNumSamples());

        if (note < 35 || note > 81)
        {
            EXPECT_EQ (peak, 0.0f);
            continue;
        }

        loudest = std::max (loudest, peak);
        EXPECT_GT (peak, 0.05f);
        EXPECT_GT (audio.getMagnitude (0, rate / 50), peak / 2) << "slow to sound";
        EXPECT_NEAR (strike (note, 0.5f).getMagnitude (0, audio.getNumSamples()), peak / 2, peak / 100);

        // Each sound ends of its own accord, before the synthesiser's limit, and without a click.
        auto end = audio.getNumSamples();
        while (end > 0 && audio.getSample (0, end - 1) == 0.0f)
            --end;

        EXPECT_LT (end, audio.getNumSamples());
        EXPECT_LT (audio.getMagnitude (0, end - rate / 1000, rate / 1000), peak / 100);
    }

    // The kit has one gain, and its loudest sound leaves room for a few strokes at once.
    EXPECT_GT (loudest, 0.5f);
    EXPECT_LT (loudest, 0.65f);
}

TEST_F (DrumPackTest, HatsAndCymbalsSitBelowKicksAndSnares)
{
    // The first 100 ms, where strokes that fall together meet.
    const auto strokeLevel = [this] (int note) { return strike (note).getRMSLevel (0, 0, rate / 10); };
    const auto isIn = [] (const DrumPackEntry& entry, std::initializer_list<std::string_view> categories)
    { return std::ranges::find (categories, entry.category) != categories.end(); };

    std::vector<float> backbeats, metals;

    for (const auto& entry : getDefaultDrumPack().entries)
    {
        if (isIn (entry, { "kick", "snare" }))
            backbeats.push_back (strokeLevel (entry.note));
        else if (isIn (entry, { "hi-hat", "cymbal" }))
            metals.push_back (strokeLevel (entry.note));
    }

    ASSERT_EQ (backbeats.size(), 4u);
    ASSERT_EQ (metals.size(), 9u);

    // By a decibel at least, which is where a listener starts to hear a difference.
    const auto quietestBackbeat = juce::Decibels::gainToDecibels (std::ranges::min (backbeats));
    EXPECT_LT (juce::Decibels::gainToDecibels (std::ranges::max (metals)), quietestBackbeat - 1.0f);
}
} // namespace
} // namespace quarvel
