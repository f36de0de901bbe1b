/*
 * Resolves small timeline models against made-up boxes and checks what comes out: the slot of a
 * cell, the ordered steps, the mirror voices and the tempo. A clip that cannot play keeps its cell
 * and says why, but adds no step. The last test covers the wrapping of cell labels.
 */
#include "core/arrangement/CellLabel.h"
#include "support/Timelines.h"

#include <gtest/gtest.h>

namespace quarvel::test
{
namespace
{
TEST (TimelineResolver, ALoopClipFillsItsCellsAndPlaysAMirrorInAForeignLane)
{
    // Each list is a lane and each number in it a bar. Box 12 belongs to group 1, so lane 0 plays
    // its own voice and lane 2 a mirror.
    const auto timeline = resolve (modelOf ({ { 12, 0, 0, -1, 0 }, {}, { 0, 12 } }), { { 12, loopSource (1) } });

    EXPECT_EQ (timeline.slotAt (0, 0), timeline.slotAt (2, 0));
    // The end bar is inclusive: the stop in bar 3 ends the clip at bar 2 and leaves bar 3 itself
    // empty.
    EXPECT_EQ (timeline.slotAt (0, 0).endBar, 2);
    EXPECT_EQ (timeline.slotAt (0, 0).voiceId, 12);
    EXPECT_EQ (timeline.slotAt (3, 0), TimelineSlot::emptyAt (3, 0));

    const auto& mirrored = timeline.slotAt (4, 2);
    // No stop follows in lane 2, so the clip runs to the last bar of the longest lane, bar 4. The
    // group is that of the lane, 2 + 1, not that of the box.
    EXPECT_EQ (std::tuple (mirrored.startBar, mirrored.endBar, mirrored.group), std::tuple (1, 4, 3));
    EXPECT_EQ (timeline.mirrorVoiceIds(), std::vector { 1548 });
    EXPECT_EQ (timeline.clips().size(), 2u);
}

TEST (TimelineResolver, ClipsThatCannotPlaySayWhy)
{
    auto unloaded = loopSource (1), oneOff = loopSource (1), emptied = sampleSource();
    unloaded.hasSample = false;
    oneOff.loop = false;
    // Two bars, against the three of the clip set below, which a box that does not loop cannot
    // fill.
    oneOff.lengthBars = 2;
    emptied.kind = BoxKind::empty;

    const std::tuple<int, ClipSource, const char*, const char*> cases[] {
        { 0, {}, "Box empty", "Box\nempty" },           { 0, sampleSource(), "Not a loop", "Hit" },
        { 0, loopSource (2), "Wrong group", "Loop" },   { 0, unloaded, "No sample assigned", "No\nsample" },
        { 0, oneOff, "Incorrect loop length", "Loop" }, { 8, {}, "No sample assigned", "No\nsample" },
        { 8, emptied, "Box empty", "Box\nempty" },      { 8, loopSource (1), "Not a sample", "Loop" },
    };

    for (const auto& [lane, box, status, label] : cases)
    {
        TimelineModel model;
        // Lane 8 is a sample lane, where setLoopClip refuses, so the second call then places the
        // clip.
        ASSERT_TRUE (model.setLoopClip (0, lane, 1, 3) || model.setSampleClip (0, lane, { 1 }));

        const auto timeline = resolve (model, { { 1, box } }, { .strictMode = true });
        const auto& slot = timeline.slotAt (0, lane);
        EXPECT_EQ (slot.status, status);
        EXPECT_EQ (slot.label, label);
        EXPECT_TRUE (slot.occupied() && slot.colour == 0 && timeline.steps.empty()) << status;
    }
}

TEST (TimelineResolver, TheTempoFromABarOnIsThatOfTheFirstLoopHeard)
{
    const auto timeline = resolve (modelOf ({ { 1, -1, 0, 0 }, { 0, 2, 0, -1 } }),
                                   { { 1, loopSource (1, 60) }, { 2, loopSource (2, 180) } });

    EXPECT_EQ (timeline.firstLoopTempo (0), 60);
    // Bar 2 lies inside the clip that began in bar 1. A loop that is still sounding counts, not
    // just one that starts there.
    EXPECT_EQ (timeline.firstLoopTempo (2), 180);
    EXPECT_EQ (timeline.firstLoopTempo (3), std::nullopt);
}

TEST (TimelineResolver, StepsAreInOrderWithStopsFirstAndLeaveOutSilencedTracks)
{
    auto held = sampleSource();
    // A box that is held gets a stop, a step of velocity 0, four beats after its start. Box 6 is
    // not held and gets none.
    held.off = true;

    TimelineModel model;
    model.setSampleClip (3, 9, { 5, 90, 0.5 });
    model.setSampleClip (4, 8, { 5, 80, 0.5 });
    model.setSampleClip (3, 10, { 6 });
    model.setSampleClip (0, 11, { 6 });

    ResolveOptions options;
    options.enabledLanes[11] = false;

    // Beat, box and velocity. Bar 3 with an offset of half a bar is 3 * 4 + 2 = 14, and its stop
    // at 18 meets the next start of the same box. The stop has to come first, or it would silence
    // the new note.
    const std::vector<TimelineStep> expected {
        { 12, 6, 100 }, { 14, 5, 90 }, { 18, 5, 0 }, { 18, 5, 80 }, { 22, 5, 0 }
    };
    EXPECT_EQ (resolve (model, { { 5, held }, { 6, sampleSource() } }, options).steps, expected);
}

TEST (CellLabel, WrapsNamesForANarrowCell)
{
    EXPECT_EQ (wrapCellText ("Kick 808 A"), "Kick\n808 A");
    EXPECT_EQ (wrapCellText ("Bassline"), "Bassl\nine");
    // A long word is cut after five characters, and what is left after the second cut stays whole,
    // here with six.
    EXPECT_EQ (wrapCellText ("Breakbeatlooping x"), "Break\nbeatl\nooping\nx");
    EXPECT_EQ (wrapCellText (""), "");
}
} // namespace
} // namespace quarvel::test
