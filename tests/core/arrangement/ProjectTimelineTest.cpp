/*
 * Checks the timeline that the context builds from its boxes, bars and settings while those
 * change. The fixture adds a box together with its sample slot, and the tests read the result back
 * through context.arrangement: as a snapshot, as lane switches or, on a second thread, under the
 * timeline lock.
 */
#include "core/arrangement/ProjectTimeline.h"
#include "core/Context.h"
#include "core/arrangement/SoloMute.h"
#include "support/Deadline.h"

#include <gtest/gtest.h>

#include <thread>

namespace quarvel::test
{
namespace
{
struct ProjectTimeline : testing::Test
{
    void addBox (int id, const char* json)
    {
        auto slot = std::make_shared<SampleSlot>();
        slot->length = 88200;
        context.samples.setBoxVoice (id, slot);
        context.boxes.setBox (id, parseJson (json));
    }

    Context context;
};

TEST_F (ProjectTimeline, FollowsEditsSettingsAndUndo)
{
    // The voice that box 10 gets when it plays in lane 2 instead of its own group's lane: 1536
    // above the box id.
    constexpr int mirror = 1546;
    addBox (10, R"({"type": 6, "group": 1, "length": 2, "bpm": 120})");
    addBox (11, R"({"type": 5})");
    EXPECT_EQ (context.arrangement.snapshot()->getBarCount(), 16);

    context.undoHistory.push();
    editTimeline (context,
                  [] (TimelineModel& model)
                  {
                      // Bar 0, lane 2, box 10, two bars long, so slotAt (1, 2) further down is the
                      // second bar of the same clip.
                      model.setLoopClip (0, 2, 10, 2);
                      model.setSampleClip (1, 8, { 11 });
                  });

    const auto edited = context.arrangement.snapshot();
    EXPECT_TRUE (context.samples.hasBoxVoice (mirror));

    context.settings.set (setting::bpm, 133.0);
    // Compares the pointers, not the contents, so a rebuild that gave an equal timeline would fail
    // here too.
    EXPECT_EQ (context.arrangement.snapshot(), edited) << "a change of tempo leaves the timeline lock alone";

    context.settings.set (setting::timeSigNumerator, 3);
    // The first step is the sample clip in bar 1. With three beats to a bar it falls on beat 1 * 3
    // = 3, not on 4.
    EXPECT_EQ (context.arrangement.snapshot()->steps.at (0).beat, 3.0);

    context.undoHistory.undo();
    EXPECT_TRUE (context.arrangement.snapshot()->clips().empty());
    EXPECT_FALSE (context.samples.hasBoxVoice (mirror));
    EXPECT_EQ (edited->slotAt (1, 2).voiceId, mirror) << "a snapshot outlives rebuilds";
}

TEST_F (ProjectTimeline, SoloAndMuteDecideWhichLanesPlay)
{
    const auto lanesHeard = [&]
    {
        juce::String text;

        for (const auto isHeard : context.arrangement.enabledLanes())
            text << (isHeard ? "x" : ".");

        return text;
    };

    context.settings.set (muteSetting (2), true);
    EXPECT_EQ (lanesHeard(), "xx.xxxxxxxxx");

    context.settings.set (soloSetting (2), true);
    context.settings.set (setting::soloSample[1], true);
    // Lane 2 is soloed and muted at once and stays silent. The sample lanes follow the eight loop
    // lanes, so sample solo 1 is lane 9.
    EXPECT_EQ (lanesHeard(), ".........x..");
}

TEST_F (ProjectTimeline, APlayerSeesOnlyWholeTimelinesWhileTheyAreReplaced)
{
    addBox (1, R"({"type": 5})");

    const JoinedThread player (
        [&] (std::stop_token stop)
        {
            while (! stop.stop_requested())
            {
                // The player never waits for the lock. A round that finds it taken is skipped and
                // checks nothing.
                if (const juce::ScopedTryLock lock (context.arrangement.timelineLock); lock.isLocked())
                {
                    const auto& timeline = context.arrangement.resolved();
                    // A clip of this box gives exactly one step, so a half-replaced timeline would
                    // show as two different counts.
                    ASSERT_EQ (timeline.steps.size(), timeline.clips().size());
                }

                std::this_thread::yield();
            }
        });

    for (int bar = 0; bar < minTimelineBars; ++bar)
        editTimeline (context, [bar] (TimelineModel& model) { model.setSampleClip (bar, 8, { 1 }); });
}
} // namespace
} // namespace quarvel::test
