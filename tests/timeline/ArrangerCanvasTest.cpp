/*
 * Works the arranger's grid with boxes, mouse and wheel, then compares the stored lanes. In a lane
 * a box id starts a clip, -1 stands in the bar after its last one, and 0 changes nothing, so { 0,
 * bass, -1, 0 } is a clip of one bar at index 1. Bars and lanes count from 0, and the sample clips
 * here sit on rows 8 and up.
 */
#include "ArrangerFixture.h"

namespace quarvel::test
{
namespace
{
// Offsets into a bar, for the third argument of at(). A drag from one of these resizes the clip; a
// drag from a point given without an offset moves it.
constexpr int topEdge = 2, bottomEdge = 28;

struct ArrangerCanvas : Arranger
{
    /** What the grid does when a box is carried through these points of the canvas. */
    void carryBox (int boxId, std::initializer_list<juce::Point<int>> path)
    {
        // The drag stays open after the last move, so a test that calls carryBox directly has to
        // end it with onTimelineDrop.
        context.timelineDrag.onTimelineDragStart (context.boxes.box (boxId).record());

        // Paths are relative to the table, while the drag interface takes screen coordinates.
        for (const auto point : path)
            context.timelineDrag.onTimelineDragMove (table.localPointToGlobal (point).x,
                                                     table.localPointToGlobal (point).y);
    }

    void dropBox (int boxId, std::initializer_list<juce::Point<int>> path)
    {
        carryBox (boxId, path);
        context.timelineDrag.onTimelineDrop();
    }
};

TEST_F (ArrangerCanvas, ADropIsTakenOnlyWhereItFits)
{
    // None of these four may be taken: a loop on a sample row, a sample on a loop lane, a path
    // that ends outside the table, and bass on lane 1 in strict mode. A refused drop must leave no
    // undo step either.
    dropBox (bass, { at (0, 8) });
    dropBox (hit, { at (0, 0) });
    dropBox (bass, { at (0, 0), { -100, 50 } });
    settings.set (setting::strictMode, true);
    dropBox (bass, { at (0, 1) });
    EXPECT_FALSE (context.undoHistory.canUndo());

    setLength (4);
    // With four bars the last index is 3, so bar 4 is refused and bar 3 below is taken.
    dropBox (hit, { at (4, 8) });
    EXPECT_FALSE (context.undoHistory.canUndo());

    dropBox (hit, { at (3, 9) });
    dropBox (bass, { at (1, 0) });
    EXPECT_EQ (readTimeline (context).getSampleClip (3, 9), SampleClip { hit });
    EXPECT_EQ (lane (0), (Lane { 0, bass, -1, 0, 0, 0, 0, 0 }));
}

TEST_F (ArrangerCanvas, AClipIsResizedAtBothEdgesAndMovedAsAWhole)
{
    addLoop (2, 0, bass, 1);

    drag (table, at (2, 0, bottomEdge), at (3, 0, bottomEdge));
    EXPECT_EQ (lane (0), (Lane { 0, 0, bass, 0, -1, 0, 0, 0 }));

    // Bar -3 lies before the grid, so the start stops at bar 0 while the end stays where it was.
    drag (table, at (2, 0, topEdge), at (-3, 0, topEdge));
    EXPECT_EQ (lane (0), (Lane { bass, 0, 0, 0, -1, 0, 0, 0 }));

    // The clip is grabbed two bars after its start, and a move keeps that distance: dropped on bar
    // 1, it would have to start at bar -1.
    drag (table, at (2, 0), at (1, 1));
    drag (table, at (2, 0), at (2, 9));
    EXPECT_EQ (lane (0), (Lane { bass, 0, 0, 0, -1, 0, 0, 0 })) << "before the first bar, and onto a sample track";

    // From bar 2 to bar 4 is a move by two, so the start goes from 0 to 2 and the end mark from 4
    // to 6.
    drag (table, at (2, 0), at (4, 3));
    EXPECT_EQ (lane (0), Lane (8));
    EXPECT_EQ (lane (3), (Lane { 0, 0, bass, 0, 0, 0, -1, 0 }));
}

TEST_F (ArrangerCanvas, ASelectionMovesAndLeavesTogetherButAnUnselectedClipLeavesAlone)
{
    addLoop (0, 0, bass, 2);
    addLoop (0, 1, keys, 1);
    addSample (5, 8);

    // The right button draws a rubber band, here over the two loops but not the sample.
    drag (table, at (1, 1), at (0, 0), juce::ModifierKeys::rightButtonModifier);
    drag (table, at (0, 0), at (1, 1));
    EXPECT_EQ (lane (1), (Lane { 0, bass, 0, -1, 0, 0, 0, 0 }));
    EXPECT_EQ (lane (2), (Lane { 0, keys, -1, 0, 0, 0, 0, 0 }));

    // The sample is not selected, so dragging it out of the grid removes it alone and keeps the
    // other two selected.
    drag (table, at (5, 8), { 5, 100 });
    EXPECT_FALSE (readTimeline (context).getSampleClip (5, 8));
    EXPECT_EQ (table.getSelection().clips().size(), 2u);

    drag (table, at (1, 2), { 5, 100 });
    EXPECT_EQ (numClips(), 0u);
}

TEST_F (ArrangerCanvas, AnUndoDuringADragEndsTheDrag)
{
    dropBox (bass, { at (0, 0) });
    pressMouse (table, at (0, 0));
    dragMouseTo (table, at (3, 0));
    command ('Z');
    // The undo has removed the clip in hand; the release must not put it back at bar 3.
    releaseMouse();

    EXPECT_EQ (numClips(), 0u);
}

TEST_F (ArrangerCanvas, TheGridShowsTheBoxOfASingleSelectedClip)
{
    addLoop (0, 0, bass, 2);
    addSample (1, 8);

    click (table, at (1, 8));
    EXPECT_EQ (context.selectedBoxIds(), std::vector { hit });

    // Two selected clips have no single box to show, so the grid's own selection is emptied.
    click (table, at (0, 0), juce::ModifierKeys::commandModifier);
    EXPECT_EQ (table.getSelection().clips().size(), 2u);
    EXPECT_TRUE (context.selection.isEmpty());
}

TEST_F (ArrangerCanvas, ScrollsByWheelAndUnderTheRubberBand)
{
    setLength (20);
    addSample (19, 8);

    turnWheel (table, -0.125f);
    EXPECT_EQ (table.getViewport().firstBar(), 2);

    pressMouse (table, at (3, 8), juce::ModifierKeys::rightButtonModifier);
    dragMouseTo (table, at (17, 9));
    // The pointer is held still while the view moves on from bar 2 to bar 4; this wait, not a
    // mouse move, brings the sample in bar 19 under the band.
    ASSERT_TRUE (waitUntil ([&] { return table.getViewport().firstBar() == 4; }));
    releaseMouse();
    EXPECT_EQ (table.getSelection().clips().size(), 1u);
}

TEST_F (ArrangerCanvas, ShowsWhatIsHeardInBothThemesAlsoWhilePlaying)
{
    rig.setBox (9, R"({"type": 6, "name": "Lost", "id": 9})");
    addBox (4, 0.1f, R"("type": 6, "name": "Riser FX", "group": 4, "color": 29, "icon": 90, "loop": false)");
    setLength (40);
    addLoop (1, 0, bass, 4);
    addLoop (2, 1, keys, 2);
    addLoop (12, 2, bass, 9);
    addLoop (5, 3, 4, 1);
    addLoop (6, 5, 9, 2);
    addSample (2, 8);
    addSample (4, 10);
    click (table, at (1, canvas::numberLane, 5).withX (12));
    click (table, at (13, canvas::numberLane, 25).withX (12));
    click (table, at (2, 1));
    rig.saveSnapshots ("arranger");

    // Left hanging over the grid, so that the pictures show the state in the middle of a drag.
    carryBox (keys, { at (8, 4).translated (5, 5) });
    rig.saveSnapshots ("arranger-drop");
    context.timelineDrag.onTimelineDrop();

    clickTooltip (editor, "Start");
    const auto inBass = at (4, 0);
    EXPECT_EQ (colourAt (table, inBass), juce::Colour (0xFF78E2FF));

    clickTooltip (editor, "Mute group 1");
    EXPECT_EQ (colourAt (table, inBass), kx::themeColour (kx::ColourRole::silencedClip));

    // The expected colour is looked up again after the switch, so a clip still painted in the dark
    // theme's colour would fail.
    rig.processor.setTheme ("Light");
    EXPECT_EQ (colourAt (table, inBass), kx::themeColour (kx::ColourRole::silencedClip));

    click (table, at (6, 5));
    clickTooltip (editor, "Solo Sample track 1");
    rig.saveSnapshots ("arranger-playing");
}
} // namespace
} // namespace quarvel::test
