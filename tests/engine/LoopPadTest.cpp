/*
 * Plays loops, beats, tempo boxes and stop boxes through the engine and checks the samples at
 * which their passes begin and end. A press is queued and takes effect on the next bar line,
 * counted either by the host's transport or by the player's own; with neither running, the press
 * itself starts the player. Position and queue carry over between calls of run(), so later runs
 * continue where earlier ones stopped. The test sounds rise by 0.1 per bar, which lets one sample
 * value tell how far into a pass the loop is.
 */
#include "support/EngineRig.h"

#include <gmock/gmock.h>

namespace quarvel::test
{
namespace
{
using testing::ElementsAre;

constexpr int bar = samplesPerBar;

struct LoopPad : testing::Test, EngineRig
{
    LoopPad()
    {
        blockSizes = { 512, 200 };
        addLoop (1, rising (0.4f, 1)); // Each pass runs into the next with a drop, which shows where it begins.
    }
};

enum class Clock
{
    host,
    own
};

struct LoopPadOnEitherClock : LoopPad, testing::WithParamInterface<Clock>
{
    // Either transport is running before the first press, so the same expectations hold for both
    // clocks.
    void SetUp() override
    {
        if (GetParam() == Clock::host)
            playHead.playing = true;
        else
            publishPlayerEvent ({ PlayerEvent::Start });
    }
};

INSTANTIATE_TEST_SUITE_P (, LoopPadOnEitherClock, testing::Values (Clock::host, Clock::own),
                          [] (const auto& info) { return info.param == Clock::host ? "Host" : "Own"; });

TEST_P (LoopPadOnEitherClock, StartsRepeatsAndEndsOnBarLines)
{
    // The press falls inside the first bar and sounds from the second. The group's stop button
    // falls inside the fifth bar, which is still played to its end.
    const auto output = run (6 * bar, midi ({ press (0, 36'000), control (91, 4 * bar + 30'000) }));

    EXPECT_THAT (onsets (output), ElementsAre (bar, 2 * bar, 3 * bar, 4 * bar));
    EXPECT_GT (output.audio.findMinMax (0, bar, 4 * bar).getStart(), 0.0f) << "there is a gap";
    EXPECT_EQ (output.firstSound (5 * bar), -1);
}

TEST_P (LoopPadOnEitherClock, ALoopTakesOverItsGroupAndLeavesTheOthers)
{
    addLoop (1, rising (0.2f, 2), R"("length": 2)");
    addLoop (2, constant (0.5f, 2.0), R"("loop": false, "out": 1)");
    addLoop (3, rising (0.2f, 2), R"("length": 2, "group": 2, "out": 2)");
    // Boxes 1 and 3 start at once because sample 0 is itself a bar line. Box 2 shares group 1 with
    // box 1 and cuts it off after one of its two bars, whereas box 3 in group 2 begins its second
    // pass undisturbed. Box 2 does not loop, so group 1 is empty at the end.
    const auto output = run (3 * bar, midi ({ press (0), press (2), press (1, 1000) }));

    EXPECT_EQ (output.firstSound (bar, 0), -1);
    EXPECT_THAT (onsets (output, 2), ElementsAre (bar));
    EXPECT_THAT (onsets (output, 4), ElementsAre (0, 2 * bar));
    EXPECT_FALSE (processor.loopPlayer.getGroup (1).current.isActive());
}

TEST_P (LoopPadOnEitherClock, ABeatAndALoopShareAGroupAndABarLine)
{
    addLoop (1, constant (0.5f, 2.0), R"("out": 1)");
    setBox (2, R"({"type": 2, "group": 1, "data": {"s": 16, "g": [{"n": 36, "d": [100, 134, 100]}]}})");
    // The loop has the first bar, the beat the second and the loop again the third, since each
    // press waits for the bar line after it.
    const auto output = run (3 * bar, midi ({ press (0), press (1, 36'000), press (0, bar + 36'000) }));
    std::vector<int> notes;

    for (const auto message : output.midi)
        if (message.data[0] == 0x93)
            notes.push_back (message.samplePosition);

    EXPECT_THAT (notes, ElementsAre (bar, bar + samplesPerBeat));
    EXPECT_NEAR (output.firstSound(), bar, 2);
    EXPECT_THAT (onsets (output, 2), ElementsAre (0, 2 * bar));
}

TEST_P (LoopPadOnEitherClock, ALoopWhoseSampleArrivesAfterItsBarLineComesInWhereItWouldBe)
{
    // A host that runs faster than real time can pass the bar line before the sample has been loaded.
    setBox (2, R"({"type": 6, "group": 2, "length": 1, "bpm": 120, "filePath": "/b.wav", "vol": 100, "out": 1})");
    // The box is set up without a sample, so its bar line passes in silence while the loop counts
    // as started.
    EXPECT_EQ (run (bar + bar / 4, midi ({ press (1, samplesPerBeat) })).firstSound (0, 2), -1);

    context.samples.setBoxVoice (2, slotOf (rising (0.2f, 1)), VoiceMix::fromBox (100, 0, 1));
    const auto output = run (bar);

    // The bar began a quarter of a bar before this run, so the value is 0.2 + 0.1 / 4 = 0.225, and
    // the next pass starts after the remaining three quarters.
    EXPECT_NEAR (output.audio.getSample (2, 0), 0.225f, 1.0e-5f) << "a quarter into the bar";
    EXPECT_THAT (onsets (output, 2), ElementsAre (0, 3 * bar / 4));
}

TEST_F (LoopPad, StartsAStoppedTransportAtOnceAtItsOwnTempoAndNeverDrifts)
{
    constexpr double barAt133 = 4 * 60 * defaultRate / 133;
    addLoop (1, rising (0.4f, 1), R"("bpm": 133)");
    // One huge block, an empty one, a single sample and an odd length: the bar lines must not
    // depend on how time is cut up.
    blockSizes = { 200'000, 0, 1, 4097 };
    EXPECT_EQ (run (10'000, midi ({ press (0, 77) })).firstSound(), 77);
    EXPECT_EQ (settings.get (setting::bpm), 133.0);

    const auto starts = onsets (run (10 * bar));
    ASSERT_EQ (starts.size(), 12u);

    // The first onset is the pass already sounding, which began at 77 of the earlier 10,000
    // samples. A bar lasts 86,616.54 samples, so pass 1 is due at 86,617 - 9,923 = 76,694. An
    // error of at most half a sample, even in the last pass, means that rounding does not add up.
    for (size_t pass = 1; pass < starts.size(); ++pass)
        EXPECT_NEAR (starts[pass] + 10'000 - 77, static_cast<double> (pass) * barAt133, 0.501);
}

TEST_F (LoopPad, ATempoBoxActsOnTheBarLineAndEndsLoopsOfTheOldTempo)
{
    setBox (2, R"({"type": 7, "bpm": 60})");
    addLoop (3, constant (0.5f, 4.0), R"("bpm": 60, "group": 2, "out": 1)");
    // Box 2 halves the tempo on the first bar line, which ends box 1 because its loop is at 120
    // BPM. Bars are twice as long from there, so box 3, pressed just after that line, starts at
    // bar + 2 * bar = 3 * bar.
    const auto output = run (4 * bar, midi ({ press (0), press (1, 1000), press (2, bar + 1000) }));

    EXPECT_EQ (output.firstSound (bar), -1);
    EXPECT_THAT (onsets (output, 2), ElementsAre (3 * bar));

    playHead.playing = true;
    run (2 * bar, midi ({ press (1, 1000) }));
    EXPECT_EQ (processor.loopPlayer.getCurrentBpm(), 120) << "the host sets the tempo while it plays";
}

TEST_F (LoopPad, StopBoxesEndTheirGroupOrAllAndNothingElse)
{
    addSample (1, constant (0.5f, 20.0), R"("out": 3)");
    addLoop (2, rising (0.4f, 1));
    addLoop (3, rising (0.4f, 1), R"("group": 8, "out": 1)");

    // Groups 7 and 5 hold nothing, so their stop boxes leave the loops in groups 1 and 8 running.
    // Group 1's box ends only box 2, and group 0 stands for all groups. The sample in box 1
    // belongs to none of this and plays on.
    for (const auto& [id, group] : { std::pair { 9, 7 }, { 10, 5 }, { 11, 1 }, { 12, 0 } })
        setBox (id, R"({"type": 3, "group": )" + juce::String (group) + "}");

    const auto output = run (4 * bar, midi ({ press (0), press (1), press (2), press (8, 100), press (9, 100),
                                              press (10, bar + 100), press (11, 2 * bar + 100) }));

    EXPECT_THAT (onsets (output, 0), ElementsAre (0, bar));
    EXPECT_THAT (onsets (output, 2), ElementsAre (0, bar, 2 * bar));
    EXPECT_TRUE (processor.samplePlayer.isBoxPlaying (1));
}

TEST_F (LoopPad, StoppingAGroupForgetsAQueuedLoop)
{
    playHead.playing = true;
    // Control 104 is the first top button, which stops group 1 before the bar line that the loop
    // is waiting for.
    EXPECT_EQ (run (2 * bar, midi ({ press (0, 100), control (104, 200) })).firstSound(), -1);
}

TEST_F (LoopPad, FollowsTheHostThroughAJumpAndAStop)
{
    playHead.playing = true;
    playHead.beat = 41.0;
    run (1000, midi ({ press (0) }));

    // The loop was waiting for beat 44. After the jump to beat 3 the next bar line is beat 4, one
    // beat away.
    playHead.beat = 3.0;
    EXPECT_THAT (onsets (run (bar)), ElementsAre (samplesPerBeat));

    publishPlayerEvent ({ PlayerEvent::Stop });
    EXPECT_TRUE (processor.samplePlayer.isBoxPlaying (1)) << "only the host stops what the host started";

    playHead.playing = false;
    // The first 1000 samples are left out because the loop fades over that length after the host
    // stops.
    EXPECT_EQ (run (bar).firstSound (1000), -1);
    EXPECT_FALSE (processor.loopPlayer.isRunning());
}

TEST_F (LoopPad, StaysInStepWithAHostThatCyclesOrSkips)
{
    addLoop (1, rising (0.2f, 2), R"("length": 2)");
    playHead.playing = true;
    run (2 * bar, midi ({ press (0) }));

    // Beat 22 is 5.5 bars, which is 1.5 bars into a pass of two, hence 0.2 + 0.15 = 0.35; reading
    // a tenth of a bar later adds 0.01. Beat 1 lies before the pass that began at beat 20, so the
    // loop ends on the bar line three beats on, plus its fade.
    for (const auto& [beat, value] : { std::pair { 0.0, 0.2f }, { 22.0, 0.35f }, { 1.0, 0.0f } })
    {
        playHead.beat = beat;
        const auto output = run (bar);

        if (value > 0.0f)
            EXPECT_NEAR (output.audio.getSample (0, bar / 10), value + 0.01f, 1.0e-5f) << beat;
        else
            EXPECT_EQ (output.firstSound (bar * 3 / 4 + 1000), -1) << "it ends when the host goes back before its pass";
    }
}

TEST_F (LoopPad, KeepsToTheBarLinesOfAHostAtAnotherTempo)
{
    playHead.playing = true;
    playHead.bpm = 100.0;

    // At 100 BPM a bar is 4 * 60 * 48,000 / 100 = 115,200 samples. The loop itself is at 120 BPM,
    // so the player reports a mismatch but still starts its passes on the host's bar lines.
    EXPECT_THAT (onsets (run (3 * bar, midi ({ press (0) }))), ElementsAre (0, 115'200, 230'400));
    EXPECT_TRUE (processor.loopPlayer.hasHostTempoMismatch());
}

TEST_F (LoopPad, KeepsCountingWhenAPlayingHostGivesNoPosition)
{
    struct : juce::AudioPlayHead
    {
        // Reports a playing transport with neither tempo nor beat, which leaves the player to
        // count bars by itself.
        juce::Optional<PositionInfo> getPosition() const override
        {
            PositionInfo position;
            position.setIsPlaying (true);
            return position;
        }
    } vagueHost;

    processor.setPlayHead (&vagueHost);
    EXPECT_THAT (onsets (run (3 * bar, midi ({ press (0, 100) }))), ElementsAre (bar, 2 * bar));
}

TEST_F (LoopPad, WithoutLatencyCompensationIsOneBlockLate)
{
    settings.set (setting::latencyCom, false);
    playHead.playing = true;
    // The loop comes in 512 samples after the bar line, the larger of the fixture's two block
    // sizes.
    EXPECT_THAT (onsets (run (2 * bar, midi ({ press (0, 36'000) }))), ElementsAre (bar + 512));
}

TEST_F (LoopPad, AnEditorCanStartItInTheMiddleOfTheBarAndTakeItOutAgain)
{
    addLoop (1, rising (0.2f, 1));
    processor.loopPlayer.start();
    run (bar / 2);

    processor.loopPlayer.playInGroup (1, 1, 3, true);
    const auto output = run (bar);
    // Half a bar has passed, so the loop enters at 0.2 + 0.1 / 2 instead of waiting for a bar
    // line.
    EXPECT_NEAR (output.audio.getSample (0, 0), 0.25f, 1.0e-5f);
    EXPECT_THAT (onsets (output), ElementsAre (0, bar / 2));

    processor.loopPlayer.stopBox (1);
    // Taking the box out neither waits for the bar line nor leaves a fade.
    EXPECT_EQ (run (bar).firstSound(), -1);
}

TEST_F (LoopPad, InstancesStartAndStopTogetherWithoutEchoingEachOther)
{
    EngineRig other;
    std::map<PlayerEvent::Type, int> heard;
    const auto listener = subscribePlayerEvent ([&] (const PlayerEvent& event) { ++heard[event.type]; });

    click (0);
    EXPECT_TRUE (other.processor.loopPlayer.isPlaying());

    other.processor.loopPlayer.stop();
    EXPECT_FALSE (processor.loopPlayer.isPlaying());
    EXPECT_FALSE (processor.beats.player.isPlaying());
    // One click and one stop in two connected instances must give one event of either kind; an
    // instance that answered the other's event with its own would raise these counts.
    EXPECT_EQ (heard[PlayerEvent::Start], 1);
    EXPECT_EQ (heard[PlayerEvent::Stop], 1);
}
} // namespace
} // namespace quarvel::test
