/*
 * Checks the rules for fitting, moving, resizing, selecting and pasting clips, then the timeline's
 * warnings and the text of positions. A loop lane holds one value for each bar: an id starts a
 * loop, 0 lets it run on and -1 stops it, so A, 0, -1 is a loop of two bars. Tests of edits build
 * such lanes, resolve them against a fixed set of boxes and take their clips from the result;
 * changes are then made to the model, not to the resolved timeline.
 */
#include "support/Timelines.h"
#include "timeline/controls/PositionText.h"
#include "timeline/editing/TimelineClipboard.h"
#include "timeline/editing/TimelineStatus.h"

#include <gtest/gtest.h>

namespace quarvel::test
{
namespace
{
// The last id is left out of the boxes that resolved() supplies, so a clip that uses it counts as
// missing.
constexpr int A = 1, B = 2, hit = 3, oneOff = 4, faster = 5, noTempo = 6, missing = 9;

ResolvedTimeline resolved (const TimelineModel& model)
{
    // Holds two bars of audio and does not repeat, which limits how far its clip can be stretched.
    auto twoBars = loopSource (1);
    twoBars.loop = false;
    twoBars.lengthBars = 2;

    return resolve (model, { { A, loopSource (1) },
                             { B, loopSource (2) },
                             { hit, sampleSource() },
                             { oneOff, twoBars },
                             { faster, loopSource (2, 125) },
                             { noTempo, loopSource (2, 0) } });
}

ClipSelection focusOn (const ResolvedTimeline& timeline, int bar, int lane)
{
    ClipSelection selection;
    // On a free cell the click sets the focus, which is where a paste goes. On a clip it selects
    // the clip instead and gives no such target.
    selection.click (timeline.slotAt (bar, lane));
    return selection;
}

TEST (ClipEdits, AClipFitsOnFreeCellsOfItsOwnKindOfLane)
{
    const auto timeline = resolved (modelOf ({ { A, 0, -1, 0, B, -1 } }));
    const ClipList clip { timeline.slotAt (0, 0) };

    // The clip fills bars 0 and 1 of six. Moved by 1 it overlaps only itself, by 2 it ends right
    // before B, and by 3 it hits B. Moved by 4 it fills the last two bars of a free lane, and by 5
    // it would run past the end. The strict flag refuses even a free loop lane next door, and lane
    // 8 takes no loops at all.
    const std::tuple<CellOffset, bool, bool> cases[] {
        { { 1, 0 }, false, true },   { { 2, 0 }, true, true },   { { 3, 0 }, false, false },
        { { -1, 0 }, false, false }, { { 4, 7 }, false, true },  { { 5, 7 }, false, false },
        { { 0, 1 }, true, false },   { { 0, 8 }, false, false }, { { 0, -1 }, false, false },
    };

    for (const auto& [offset, strict, fits] : cases)
        EXPECT_EQ (canPlaceClips (movedBy (clip, offset), timeline, strict, clip), fits)
            << offset.bars << ", " << offset.lanes;
}

TEST (ClipEdits, AMovedLoopLeavesItsLaneWellFormed)
{
    // In the first case B follows directly and ends the moved loop, so no -1 is written. In the
    // second A takes the place of the -1 that ended B and needs one of its own. In the last B
    // still sounds in bar 2, although the lane holds 0 there.
    const std::tuple<Lane, int, std::optional<Lane>> cases[] {
        { { A, 0, -1, B }, 1, Lane { 0, A, 0, B } },
        { { A, B, -1, 0 }, 2, Lane { 0, B, A, -1 } },
        { { A, 0, -1, B }, 2, std::nullopt },
        { { A, B, 0, -1 }, 2, std::nullopt },
    };

    for (const auto& [before, bars, after] : cases)
    {
        auto model = modelOf ({ before });
        const auto timeline = resolved (model);
        const ClipList clip { timeline.slotAt (0, 0) }, moved = movedBy (clip, { bars, 0 });

        ASSERT_EQ (canPlaceClips (moved, timeline, false, clip), after.has_value());

        if (after)
        {
            replaceClips (model, clip, moved);
            EXPECT_EQ (laneOf (model, 0), after);
        }
    }
}

TEST (ClipEdits, ClipsMoveOntoCellsThatOthersLeave)
{
    auto model = modelOf ({ { A, 0, -1, 0 }, { B, -1 } });
    const auto timeline = resolved (model);
    // A moves to bars 1 and 2 of lane 1, where bar 1 held the -1 that ended B. B leaves that lane
    // in the same call, so its mark must not cut A short.
    const auto clips = timeline.clips(), moved = movedBy (clips, { 1, 1 });

    ASSERT_TRUE (canPlaceClips (moved, timeline, false, clips));
    replaceClips (model, clips, moved);
    EXPECT_EQ (model, modelOf ({ { 0, 0, 0, 0 }, { 0, A, 0, -1 }, { 0, B, -1 } }));
}

TEST (ClipEdits, AResizeStopsAtNeighboursEndsAndTheLengthOfAOneOffLoop)
{
    const auto timeline = resolved (modelOf ({ { 0, A, 0, -1, B, -1, 0 }, { 0, 0, 0, oneOff, -1 } }));

    const auto span = [&] (int bar, int lane, ClipEdge edge, int growth)
    {
        // Both bars of a clip are inclusive, so equal numbers mean a clip of one bar.
        const auto clip = resizedBy (timeline.slotAt (bar, lane), edge, growth, timeline);
        return std::pair (clip.startBar, clip.endBar);
    };

    // A grows up to bar 0, shrinks to no less than one bar and stops at 3, before B. B stops at 6,
    // the last of seven bars. The one-off loop has room up to bar 0 but starts at 2, because it
    // holds only two bars.
    EXPECT_EQ (span (1, 0, ClipEdge::top, 9), std::pair (0, 2));
    EXPECT_EQ (span (1, 0, ClipEdge::top, -9), std::pair (2, 2));
    EXPECT_EQ (span (1, 0, ClipEdge::bottom, 9), std::pair (1, 3));
    EXPECT_EQ (span (4, 0, ClipEdge::bottom, 9), std::pair (4, 6));
    EXPECT_EQ (span (3, 1, ClipEdge::top, 9), std::pair (2, 3));
}

TEST (ClipEdits, UsedBarsCountALoopsAudioButNeverExceedTheArrangement)
{
    EXPECT_EQ (countUsedBars (resolved (modelOf ({ { 0, 0, 0 } }))), 0);
    // The clip is one bar long, but its audio lasts two. In the next line the audio would reach a
    // fourth bar and is cut at the third.
    EXPECT_EQ (countUsedBars (resolved (modelOf ({ { oneOff, -1, 0 } }))), 2);
    EXPECT_EQ (countUsedBars (resolved (modelOf ({ { 0, 0, oneOff } }))), 3);
}

TEST (ClipSelection, ClicksTogglesAndRanges)
{
    const auto timeline = resolved (modelOf ({ { A, 0, 0, -1 }, { 0, B, -1, B }, { A, -1 } }));
    auto selection = focusOn (timeline, 3, 0);
    EXPECT_TRUE (selection.focus() && selection.isEmpty());

    // A second click on the focused cell takes the focus away again.
    selection.click (timeline.slotAt (3, 0));
    EXPECT_FALSE (selection.focus());

    selection.click (timeline.slotAt (1, 1));
    // The range covers lanes 0 and 1 up to bar 2, so the B at bar 3 and the A in lane 2 stay out.
    selection.extendTo (timeline.slotAt (2, 0), timeline);
    EXPECT_EQ (selection.clips(), (ClipList { timeline.slotAt (0, 0), timeline.slotAt (1, 1) }));

    selection.toggle (timeline.slotAt (3, 1));
    // Bar 1 is in the middle of A, and toggling it there removes the whole clip.
    selection.toggle (timeline.slotAt (1, 0));
    EXPECT_EQ (selection.clips(), (ClipList { timeline.slotAt (1, 1), timeline.slotAt (3, 1) }));

    const auto shortened = resolved (modelOf ({ { 0, 0, 0 }, { 0, B, 0 } }));
    // The B at bar 1 stays selected with its new length, and the one at bar 3 is dropped because
    // it is gone.
    selection.refresh (shortened);
    EXPECT_EQ (selection.clips(), ClipList { shortened.slotAt (1, 1) });
}

TEST (TimelineClipboard, PastesClipsInTheirPatternWhereAllOfThemFit)
{
    TimelineModel model;
    model.setLoopClip (4, 2, A, 4);
    model.setSampleClip (2, 9, { hit, 0, 0.25 });

    const auto timeline = resolved (model);
    // Offsets count from the first clip given, so the sample lies two bars earlier and seven lanes
    // further right.
    const auto records = toClipboardRecords ({ timeline.slotAt (4, 2), timeline.slotAt (2, 9) });
    EXPECT_EQ (juce::JSON::toString (records[0], true).removeCharacters (" \""),
               "{type:6,id:1,offsetTime:0,offsetCol:0,length:4,group:3}");

    // In turn: the sample would fall before bar 0, the loop would pass the end, the target is a
    // clip, the loop would overlap the old one, and the sample would land past the last lane or on
    // a loop lane.
    for (const auto& [bar, lane] : { std::pair (1, 0), { 14, 2 }, { 4, 2 }, { 2, 2 }, { 8, 5 }, { 8, 0 } })
        EXPECT_FALSE (planPaste (records, focusOn (timeline, bar, lane), timeline, false)) << bar << ", " << lane;

    EXPECT_FALSE (planPaste (records, focusOn (timeline, 12, 3), timeline, true));

    replaceClips (model, {}, planPaste (records, focusOn (timeline, 12, 3), timeline, false).value());
    EXPECT_EQ (model.getLoopLaneValue (12, 3), A);
    EXPECT_EQ (model.getSampleClip (10, 10), (SampleClip { hit, 0, 0.25 }));
}

TEST (TimelineClipboard, TakesOneBoxFromTheGridButNotSeveral)
{
    const auto timeline = resolved (TimelineModel());
    const auto sample = juce::JSON::parse (R"({"type": 5, "id": 3})"), note = juce::JSON::parse (R"({"type": 1})");
    const auto target = focusOn (timeline, 0, 9);

    EXPECT_EQ (planPaste ({ sample }, target, timeline, false).value().at (0).velocity, 100);
    // A record of another type gives an empty plan, which is not the same as the refusal below.
    EXPECT_EQ (planPaste ({ note }, target, timeline, false), ClipList());
    EXPECT_FALSE (planPaste ({ sample, sample }, target, timeline, false));
    EXPECT_FALSE (planPaste ({ sample }, focusOn (timeline, 0, 0), timeline, false));
}

TEST (TimelineStatus, ReportsTheMostSeriousProblem)
{
    // Each case drops the worst problem of the one before. A, 0 still sounds when the faster loop
    // starts, while A, -1 has ended by then. In the last case a tempo of 0 is not compared with
    // the others.
    const std::pair<std::vector<Lane>, TimelineStatus> cases[] {
        { { { A, 0 }, { 0, faster }, { missing } }, { "BPM Conflict: Overlapping Tempos", true } },
        { { { A, -1 }, { 0, faster }, { missing } }, { "Missing Samples", true } },
        { { { A, -1 }, { 0, faster } }, { "Multiple Tempos Detected in Timeline" } },
        { { { faster } }, { "BPM Mismatch" } },
        { { { A }, { B }, { noTempo } }, {} },
    };

    for (const auto& [lanes, status] : cases)
        EXPECT_EQ (validateTimeline (resolved (modelOf (lanes)), 120), status) << status.message;
}

TEST (PositionText, CountsInTheProjectsTimeSignature)
{
    // A position counts bars and beats from 1 and scales the rest of the beat to 99: 2.375 bars
    // are 1.5 beats into the third bar, which gives 3:2:49. A shift prints its first number as
    // given, counts beats from 0 and uses thousandths: 0.3 of four beats is 1.2, or 1:200. Both
    // cut off and do not round.
    EXPECT_EQ (formatPosition (-1.0, 4), "1:1:00");
    EXPECT_EQ (formatPosition (0.999, 4), "1:4:98");
    EXPECT_EQ (formatPosition (2.375, 4), "3:2:49");
    EXPECT_EQ (formatPosition (1.5, 3), "2:2:49");
    EXPECT_EQ (formatShift (5, 0.3, 4), "5:1:200");
    EXPECT_EQ (formatShift (5, 0.9999, 4), "5:3:999");
    EXPECT_EQ (formatShift (1, 0.5, 3), "1:1:500");
}
} // namespace
} // namespace quarvel::test
