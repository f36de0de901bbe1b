#include "engine/beats/DrumPackSynth.h"

#include <gtest/gtest.h>

namespace quarvel
{
namespace
{
TEST (DrumPack, EveryPercussionNoteStrikesAtOnceAndAtAnEvenLevel)
{
    constexpr int rate = 48000;
    DrumPackSynth synth;
    synth.setCurrentPlaybackSampleRate (rate);
    EXPECT_EQ (synth.getNumSounds(), 47);

    for (int note = 34; note <= 82; ++note)
    {
        SCOPED_TRACE (note);
        juce::AudioBuffer<float> audio (1, rate / 10);
        audio.clear();
        synth.allNotesOff (0, false);
        synth.noteOn (1, note, 1.0f);
        synth.renderNextBlock (audio, {}, 0, audio.getNumSamples());

        const auto peak = audio.getMagnitude (0, audio.getNumSamples());

        if (note < 35 || note > 81)
        {
            EXPECT_EQ (peak, 0.0f);
            continue;
        }

        EXPECT_LT (peak, 0.65f);
        EXPECT_GT (audio.getMagnitude (0, rate / 50), peak / 2);
        EXPECT_NEAR (juce::Decibels::gainToDecibels (audio.getRMSLevel (0, 0, audio.getNumSamples())), -21.0, 6.0);
    }
}
} // namespace
} // namespace quarvel
