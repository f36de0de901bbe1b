/*
 * Plays single samples from pads and directly through the sample player, and checks level,
 * routing, fades and the cases that must stay silent. addSample() puts a generated sound into a
 * box with optional JSON keys, and run() then plays presses and returns the audio to be measured.
 * Constant sounds make a level readable from a single sample: volume, pan, velocity and fades
 * appear as plain factors. Playbacks continue from one run to the next, and a few tests depend on
 * that.
 */
#include "support/EngineRig.h"

#include <gmock/gmock.h>

namespace quarvel::test
{
namespace
{
using testing::ElementsAre;

struct SamplePad : testing::Test, EngineRig
{
};

TEST_F (SamplePad, PlaysWithItsMixOnItsOutputOnly)
{
    addSample (1, constant (0.5f, 1.0), R"("vol": 80, "pan": -50, "out": 2)");
    const auto output = run (2000, midi ({ { 700, 0x90, 81, 127 } }));

    EXPECT_THAT (onsets (output, 4), ElementsAre (700));

    for (int channel = 0; channel < 32; ++channel)
        EXPECT_FLOAT_EQ (output.audio.getMagnitude (channel, 0, 2000), channel == 4   ? 0.4f
                                                                       : channel == 5 ? 0.2f
                                                                                      : 0.0f);
}

TEST_F (SamplePad, ACutoffOutsideTheSpectrumLeavesTheSoundAlone)
{
    const auto tone = writeAudio (home().getChildFile ("tone.wav"), sine (1000.0, 0.5));
    const char* const filters[] { R"("lpf": 0)",  R"("lpf": -300)", R"("lpf": 24000)",         R"("hpf": 0)",
                                  R"("hpf": -1)", R"("hpf": 1e9)",  R"("lpf": 0, "hpf": 100)", R"("lpf": "x")" };
    // The box is rewritten and its file loaded anew for every set of keys. The level is measured
    // from sample 2000 on, which leaves out the start of the sound and a filter's settling.
    const auto levelOf = [&] (const juce::String& keys)
    {
        setBox (1, R"({"type": 5, "vol": 100, "filePath": )" + context.toRelativePath (tone).quoted()
                       + (keys.isEmpty() ? "" : ", " + keys) + "}");
        EXPECT_TRUE (processor.sampleLoader.loadFileIntoBox (1));
        return run (12'000, midi ({ press (0) })).audio.getRMSLevel (0, 2000, 10'000);
    };

    const auto unfiltered = levelOf ({});
    // A sine of amplitude 0.5 has an RMS level of 0.354. Had this failed, the comparisons with it
    // would mean nothing.
    ASSERT_NEAR (unfiltered, 0.5f / std::sqrt (2.0f), 0.01f);

    for (const auto* keys : filters)
        EXPECT_NEAR (levelOf (keys), unfiltered, 0.005f) << keys;

    // Shows that a valid cutoff does act. A first-order filter at 200 Hz would still pass about a
    // fifth of a 1000 Hz tone, so a tenth asks for a steeper one.
    EXPECT_LT (levelOf (R"("lpf": 200)"), unfiltered / 10);
}

TEST_F (SamplePad, FollowsVelocityAndMasterVolumeAndFeedsTheMeters)
{
    addSample (1, constant (0.5f, 1.0));
    addSample (2, constant (0.5f, 1.0), R"("enableVel": false, "out": 1)");
    settings.set (setting::sampleOverallVol, 50);
    const auto output = run (512, midi ({ press (0, 0, 64), press (1, 0, 64) }));

    // The master volume of 50 halves 0.5 to 0.25, and velocity 64 scales that to about 0.126. Box
    // 2 has velocity turned off and stays at 0.25.
    EXPECT_FLOAT_EQ (output.audio.getSample (0, 0), 0.25f * 64 / 127);
    EXPECT_FLOAT_EQ (output.audio.getSample (2, 0), 0.25f);
    EXPECT_FLOAT_EQ (processor.samplePlayer.getOutputLevel (1), 0.25f * 64 / 127);
    EXPECT_TRUE (processor.samplePlayer.isSounding());

    processor.controllerPanel.allSoundsOff();
    EXPECT_EQ (run (512).firstSound(), -1);
    EXPECT_FALSE (processor.samplePlayer.isSounding());
}

TEST_F (SamplePad, FadesInAThousandSamplesWhenChokedOrReleased)
{
    addSample (1, constant (0.5f, 1.0), R"("off": true)");
    addSample (2, constant (0.5f, 1.0), R"("choke": [1], "out": 1)");

    // The fade can begin in two ways, by box 2 choking box 1 or by the release that "off" makes
    // box 1 obey, and both must have the same shape.
    for (const auto ending : { press (1, 300), press (0, 300, 0) })
    {
        const auto output = run (2000, midi ({ press (0), ending }));

        // Sample 300 is still at full level, 800 is halfway down at 0.25, 1299 is the last one
        // above zero and 1300 is silent.
        EXPECT_FLOAT_EQ (output.audio.getSample (0, 300), 0.5f);
        EXPECT_NEAR (output.audio.getSample (0, 800), 0.25f, 1.0e-5f);
        EXPECT_GT (output.audio.getSample (0, 1299), 0.0f);
        EXPECT_EQ (output.firstSound (1300), -1);
    }

    // Nothing is pressed in this run: box 2 has been sounding since it choked box 1 in the first
    // pass of the loop.
    EXPECT_FLOAT_EQ (run (2000, midi ({ press (1, 0, 0) })).audio.getSample (2, 1999), 0.5f)
        << "box 2 ignores a release";
}

TEST_F (SamplePad, ARetriggerOverlapsTheFadingPlayback)
{
    addSample (1, constant (0.25f, 1.0));
    const auto output = run (2000, midi ({ press (0, 10), press (0, 100) }));

    EXPECT_THAT (onsets (output), ElementsAre (10, 100));
    // At the second press the old playback is still at full level, so the two add up to 0.5. Its
    // fade has ended 1000 samples later, and only the new one remains.
    EXPECT_FLOAT_EQ (output.audio.getSample (0, 100), 0.5f);
    EXPECT_FLOAT_EQ (output.audio.getSample (0, 1100), 0.25f);
}

TEST_F (SamplePad, AVeryShortSampleSoundsTheSameEveryTime)
{
    // The sound is exactly 300 samples long, shorter than the fade of 1000, and must still reach
    // its full level.
    addSample (1, constant (0.5f, 300 / defaultRate));

    for (int hit = 0; hit < 20; ++hit)
    {
        const auto output = run (600, midi ({ press (0) }));
        ASSERT_FLOAT_EQ (output.audio.getMagnitude (0, 0, 600), 0.5f);
        ASSERT_EQ (output.firstSound (300), -1);
    }
}

TEST_F (SamplePad, DoesNothingWhenItShouldNot)
{
    addSample (1, constant (0.5f, 1.0));
    addSample (2, constant (0.5f, 1.0), R"("error": true)");
    addSample (3, constant (0.5f, 1.0), R"("filePath": "")");
    // The presses go to a box marked with an error, one with an empty path and one that was never
    // set up.
    EXPECT_EQ (run (512, midi ({ press (1), press (2), press (3) })).firstSound(), -1);

    for (const auto guard : { setting::boxEdited, setting::blockControllerInput })
    {
        settings.set (guard, true);
        EXPECT_EQ (run (512, midi ({ press (0) })).firstSound(), -1);
        settings.set (guard, false);
    }
}

TEST_F (SamplePad, ThePlayerStaysWithinItsSample)
{
    auto& player = processor.samplePlayer;
    context.samples.setBoxVoice (1, slotOf (constant (0.5f, 1.0)), { .outputPair = -1 });
    context.samples.setBoxVoice (2, slotOf ({}));
    context.samples.setBoxVoice (3, slotOf (constant (0.5f, 1.0)));

    // Voice 1 has no valid output, voice 2 has no audio and voice 4 does not exist, so play()
    // reports that nothing was started.
    for (const auto id : { 1, 2, 4 })
        EXPECT_FALSE (player.play (id, 127)) << id;

    // The sound is 48,000 samples long, so this start lies far beyond its end.
    player.play (3, 127, 1'000'000, 2'000'000);
    EXPECT_EQ (run (512).firstSound(), -1);

    player.play (3, 127, 40'000);
    // The sound shrinks to 4800 samples while the playback stands at 40,000. It has to end there
    // instead of reading past the new end.
    context.samples.replaceSlot (context.samples.getBoxSlot (3), slotOf (constant (0.5f, 0.1)));
    EXPECT_EQ (run (512).firstSound(), -1);
    EXPECT_FALSE (player.isBoxPlaying (3));
}

TEST_F (SamplePad, ALoopingPreviewRepeatsFromItsStartAndOutlastsAStop)
{
    context.samples.setBoxVoice (previewVoiceId, slotOf (constant (0.5f, 0.1)));
    processor.samplePlayer.play (previewVoiceId, 127, 1800, 0, true);
    processor.loopPlayer.start();
    processor.loopPlayer.stop();

    // The preview starts at 1800 of its 4800 samples, so it repeats after the remaining 3000 and
    // then every 4800. Starting and stopping the loop player beforehand does not end it.
    EXPECT_THAT (onsets (run (10'000)), ElementsAre (0, 3000, 7800));
}

TEST_F (SamplePad, OutputsFollowTheBusesThatTheHostEnabled)
{
    auto layout = processor.getBusesLayout();
    layout.outputBuses.set (1, juce::AudioChannelSet::disabled());
    ASSERT_TRUE (processor.setBusesLayout (layout));
    // The new bus layout is followed by another prepare() before any block is played.
    prepare (defaultRate, 512);

    for (const auto pair : { 1, 2, 3 })
        addSample (pair, constant (0.1f * static_cast<float> (pair), 1.0), R"("out": )" + juce::String (pair));

    const auto output = run (512, midi ({ press (0), press (1), press (2) }));
    // Box 1 is silent because its bus is disabled. The host's buffer has no channels for that bus,
    // so pair 2 moves up to channels 2 and 3, and pair 3 to channels 4 and 5.
    const float expected[] { 0.0f, 0.0f, 0.2f, 0.2f, 0.3f, 0.3f };

    for (int channel = 0; channel < 6; ++channel)
        EXPECT_FLOAT_EQ (output.audio.getSample (channel, 0), expected[channel]) << channel;
}
} // namespace
} // namespace quarvel::test
