/*
 * Plays arrangements and checks, often to the sample, when clips start, how loud they are and when
 * they end. A timeline is an array of bars: "l" holds a box id per lane, with 0 for nothing and -1
 * for an end, and "s" holds sample clips with their box "i", velocity "v" and start "s" as a
 * fraction of the bar. At 120 BPM a bar is 96,000 samples. The level of rising grows by 0.1 per
 * bar, so one sample value tells how far a clip has got.
 */
#include "support/Deadline.h"
#include "support/EngineRig.h"

#include <gmock/gmock.h>

namespace quarvel::test
{
namespace
{
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int bar = samplesPerBar;

struct ArrangementPlayback : testing::Test, EngineRig
{
    ArrangementPlayback()
    {
        blockSizes = { 512, 200 };
        // Two bars that rise from 0.2 to 0.4. Output 1 begins at channel 2, which keeps the loop
        // apart from box 5 on channel 0.
        addLoop (1, rising (0.2f, 2), R"("length": 2, "out": 1)");
        addSample (5, constant (0.5f, 0.1));
    }

    // Bars count from 0, so 1.5 is the middle of the second bar. The start uses the mark up and
    // clears its active flag.
    void startAt (double tempStart)
    {
        settings.set (setting::timelineTempStart, tempStart);
        settings.set (setting::timelineTempStartActive, true);
        publishPlayerEvent ({ PlayerEvent::Start });
    }

    // EngineRig is a base class, so processor exists by the time this reference is bound.
    LoopPlayerProcessor& player = processor.loopPlayer;
};

TEST_F (ArrangementPlayback, ASampleClipSoundsOnceOnItsSample)
{
    setTimeline (R"([{"s": [{"i": 5, "v": 90, "s": 0.5}]}, {}])");

    for (const auto onHostClock : { false, true })
    {
        playHead.playing = onHostClock;
        publishPlayerEvent ({ PlayerEvent::Start });
        const auto output = run (3 * bar);

        // Half of 96,000 samples. Velocity 90 of 127 then brings the level of 0.5 down to about
        // 0.354.
        EXPECT_THAT (onsets (output), ElementsAre (48'000));
        EXPECT_FLOAT_EQ (output.audio.getSample (0, 48'000), 0.5f * 90 / 127);
        EXPECT_FALSE (player.isPlaying()) << "the arrangement is over";
    }
}

TEST_F (ArrangementPlayback, AClipThatStopsOnReleaseEndsAfterFourBeatsWithoutCuttingItsNextHit)
{
    addSample (5, constant (0.25f, 10.0), R"("off": true)");
    setTimeline (R"([{"s": [{"i": 5, "v": 127}]}, {"s": [{"i": 5, "v": 127}]}, {}, {}])");
    player.start();
    const auto output = run (3 * bar);

    // The first clip ends on the very sample where the second starts, and must not take it along:
    // the second still sounds right up to 2 * bar. The 1000 samples after that leave it time to
    // die away.
    EXPECT_THAT (onsets (output), ElementsAre (0, bar));
    EXPECT_FLOAT_EQ (output.audio.getSample (0, 2 * bar - 1), 0.25f);
    EXPECT_EQ (output.firstSound (2 * bar + 1000), -1);
}

TEST_F (ArrangementPlayback, LoopClipsRepeatToTheirEndAlsoInAForeignLane)
{
    setTimeline (R"([{"l": [0, 0]}, {"l": [0, 1]}, {}, {}, {"l": [0, -1]}, {}])");
    player.start();
    const auto output = run (5 * bar);

    // The loop of two bars starts in bar 1, repeats in bar 3 and is cut halfway by the -1 in bar
    // 4.
    EXPECT_THAT (onsets (output, 2), ElementsAre (bar, 3 * bar));
    EXPECT_EQ (output.firstSound (4 * bar + 1000, 2), -1);
}

TEST_F (ArrangementPlayback, ALoopClipPlaysInTheGroupThatItWasResolvedTo)
{
    // Groups count from 1, their states from 0.
    const auto groupPlaying = [&] (int group)
    { return context.padGridModel.groupStates[static_cast<size_t> (group - 1)] == GroupState::playing; };

    context.boxes.editBox (1, [] (juce::DynamicObject& record) { record.setProperty (boxKey::group, 3); });
    settings.set (setting::strictMode, true);
    setTimeline (R"([{"l": [1]}, {"l": [1]}])");
    ASSERT_EQ (context.arrangement.snapshot()->slotAt (0, 0).status, "Wrong group");

    // Were the clip in the first lane allowed to play, strict mode would have it play in its box's group.
    auto resolved = *context.arrangement.snapshot();
    for (auto& row : resolved.bars)
        row[0].status = {};

    // The statuses were cleared in a copy, so the change takes effect only once it is installed.
    context.arrangement.install (resolved, context.arrangement.enabledLanes());
    player.start();
    run (bar / 2);
    EXPECT_TRUE (groupPlaying (3) && ! groupPlaying (1));
}

TEST_F (ArrangementPlayback, AClipOfAnotherTempoBringsItOnItsFirstBar)
{
    addLoop (2, rising (0.4f, 2), R"("bpm": 60)");
    setTimeline (R"([{"l": [1]}, {"l": [2]}, {}, {}])");
    player.start();

    // Box 2 holds 192,000 samples, one bar at 60 BPM. It enters at bar 1, and its repeat comes
    // after one slow bar, which is as long as two at 120.
    EXPECT_THAT (onsets (run (4 * bar)), ElementsAre (bar, 3 * bar));
}

TEST_F (ArrangementPlayback, BarsAheadOfTheFirstLoopHaveItsTempoWhetherOrNotAMarkerSaysWhereToStart)
{
    // 96,000 * 120 / 90 = 128,000 samples. Multiplying first keeps the integer division exact.
    constexpr int barAt90 = bar * 120 / 90;
    addLoop (2, constant (0.25f, 4 * 60.0 / 90.0), R"("bpm": 90, "out": 1)");
    setTimeline (
        R"([{"s": [{"i": 5}]}, {"s": [{"i": 5}]}, {"l": [2], "s": [{"i": 5}]}, {"l": [-1], "s": [{"i": 5}]}])");

    for (const auto marked : { false, true })
    {
        settings.set (setting::timelineStartActive, marked);
        EXPECT_EQ (player.getCurrentBpm(), 90) << "marked " << marked;

        player.start();
        const auto output = run (4 * barAt90);
        EXPECT_THAT (onsets (output), ElementsAre (0, barAt90, 2 * barAt90, 3 * barAt90)) << "marked " << marked;
        EXPECT_THAT (onsets (output, 2), ElementsAre (2 * barAt90)) << "marked " << marked;
    }
}

TEST_F (ArrangementPlayback, StartingInTheMiddleJoinsOnlyWhatIsUnderWay)
{
    addSample (6, rising (0.4f, 2), R"("out": 2)");
    addSample (7, constant (0.5f, 0.1), R"("out": 3)");
    addLoop (8, constant (0.5f, 2.0), R"("out": 3, "group": 2, "loop": false)");
    setTimeline (R"([{"l": [1, 8], "s": [{"i": 7}, {"i": 6, "v": 127, "s": 0.5}]}, {"s": [{"i": 5, "s": 0.75}]}, {}])");
    startAt (1.5);
    const auto output = run (bar);

    // Box 1 is joined 1.5 bars in, at 0.2 + 0.15 = 0.35, and its repeat half a bar later is the
    // second onset. Box 6 began at 0.5 and is one bar in, at 0.4 + 0.1 = 0.5.
    EXPECT_NEAR (output.audio.getSample (2, 0), 0.35f, 1.0e-5f);
    EXPECT_THAT (onsets (output, 2), ElementsAre (0, bar / 2));
    EXPECT_NEAR (output.audio.getSample (4, 0), 0.5f, 1.0e-5f);
    EXPECT_THAT (onsets (output, 0), ElementsAre (bar / 4)) << "a clip that lay ahead";
    EXPECT_THAT (onsets (output, 6), IsEmpty()) << "a clip that was over, or one with an error";
    EXPECT_FALSE (settings.get (setting::timelineTempStartActive));
}

TEST_F (ArrangementPlayback, CyclesBetweenItsMarkersWithoutLosingASample)
{
    setTimeline (R"([{}, {"s": [{"i": 5}]}, {"s": [{"i": 5, "s": 0.5}]}, {}])");
    settings.set (setting::timelineStart, 1);
    // The end is exclusive, so only bar 1 is cycled: its hit comes at 0, bar and 2 * bar, and the
    // one in bar 2 is not heard.
    settings.set (setting::timelineEnd, 2);

    for (const auto key : { setting::timelineStartActive, setting::timelineEndActive, setting::timelineLoop })
        settings.set (key, true);

    // A second engine that exists at the same time must not disturb the first.
    EngineRig bystander;
    player.start();
    EXPECT_THAT (onsets (run (3 * bar)), ElementsAre (0, bar, 2 * bar));

    settings.set (setting::timelineStart, 9);
    EXPECT_THAT (onsets (run (bar)), IsEmpty());
    EXPECT_FALSE (player.isPlaying()) << "there is nothing to cycle through";
}

TEST_F (ArrangementPlayback, AHostJumpJoinsItAgain)
{
    setTimeline (R"([{"l": [1], "s": [{"i": 5, "s": 0.5}]}, {}])");
    playHead.playing = true;
    run (bar + 1000);

    // Beat 1 is a quarter into the bar, so the hit at 0.5 is one beat away. The loop is then at
    // 0.2 + 0.05 = 0.25; had it started afresh at the jump, it would only be at 0.225.
    playHead.beat = 1.0;
    const auto output = run (bar / 2);
    EXPECT_THAT (onsets (output), ElementsAre (samplesPerBeat));
    EXPECT_NEAR (output.audio.getSample (2, samplesPerBeat), 0.25f, 1.0e-5f);
}

TEST_F (ArrangementPlayback, AnEditWhilePlayingNeitherSkipsNorRepeatsAHit)
{
    setTimeline (R"([{"s": [{"i": 5}, {"i": 5, "s": 0.25}, {"i": 5, "s": 0.75}]}])");
    player.start();
    run (bar / 2);

    // The position is 0.5 by now. The new hit at 0.4 is already past and stays silent, while the
    // one at 0.75 has to come once, although it moved from third to second in the list.
    setTimeline (R"([{"s": [{"i": 5, "s": 0.4}, {"i": 5, "s": 0.75}]}])");
    EXPECT_THAT (onsets (run (bar / 2)), ElementsAre (bar / 4));
}

TEST_F (ArrangementPlayback, AMuteIsHeardAtOnceAfterARejoin)
{
    setTimeline (R"([{"l": [1]}, {}])");
    player.start();
    run (bar / 4);

    settings.set (setting::muteGroup[0], true);
    player.rejoinTimeline();
    EXPECT_EQ (run (bar / 4).firstSound (1000, 2), -1);

    settings.set (setting::muteGroup[0], false);
    player.rejoinTimeline();
    // The loop moved on while it was muted: half a bar in, it is at 0.25 and not back at 0.2.
    EXPECT_NEAR (run (100).audio.getSample (2, 0), 0.25f, 1.0e-5f);
}

TEST_F (ArrangementPlayback, CatchesUpAfterTheTimelineLockWasBusy)
{
    setTimeline (R"([{}, {"l": [1]}, {}])");
    player.start();
    run (bar - 100);

    {
        const juce::ScopedLock busy (context.arrangement.timelineLock);
        // A JUCE lock can be taken again by the thread that holds it, so the audio has to run on
        // another one to find it busy. Of these 1060 samples 960 lie after the loop's start, so
        // once it has caught up it is at 0.2 + 0.1 * 960 / 96,000 = 0.201.
        runOnAnotherThread ([this] { run (1060); });
    }

    EXPECT_NEAR (run (100).audio.getSample (2, 0), 0.201f, 1.0e-5f);
}

TEST_F (ArrangementPlayback, RendersOfflineWithoutTellingAnybody)
{
    setTimeline (R"([{"s": [{"i": 5}]}, {"s": [{"i": 5, "s": 0.5}]}])");
    settings.set (setting::timelineActive, false);
    auto numEvents = 0;
    const auto listener = subscribePlayerEvent ([&] (const PlayerEvent&) { ++numEvents; });
    Output output { { 2, bar } };
    // A new AudioBuffer has undefined content, which could pass for sound.
    output.audio.clear();

    player.beginOfflineRender (1);

    for (int done = 0; done < bar;)
    {
        // The span may be shorter than asked for, so the loop advances by what was scheduled.
        // Scheduling goes first, as it starts the clips that the sample player then renders.
        const auto span = player.scheduleBlock (done, bar - done);
        processor.samplePlayer.processBlock (output.audio, span.startSample, span.numSamples);
        done += span.numSamples;
    }

    player.endOfflineRender();

    // Rendering began at bar 1, so the hit of bar 0 is missing and the one at 0.5 comes after half
    // a bar.
    EXPECT_THAT (onsets (output), ElementsAre (bar / 2));
    EXPECT_EQ (numEvents, 0);
    EXPECT_FALSE (player.isRunning());
}
} // namespace
} // namespace quarvel::test
