/*
 * Checks how the canvas turns pixels into cells, keeps its view within the arrangement and answers
 * clicks on the markers, all on plain values without a window.
 */
#include "timeline/canvas/CanvasGeometry.h"

#include <gtest/gtest.h>

namespace quarvel::canvas
{
namespace
{
Viewport viewOf (int barCount, double firstBar = 0)
{
    Viewport view;
    view.setBarCount (barCount);
    view.scrollTo (firstBar);
    return view;
}

TEST (CanvasGeometry, GapsBelongToTheCellBeforeThem)
{
    const auto view = viewOf (64, 10);

    EXPECT_EQ (view.cellAt ({ 41, 34 }), (Cell { 10, numberLane }));
    EXPECT_EQ (view.cellAt ({ 42, 35 }), (Cell { 11, 0 }));
    EXPECT_EQ (view.cellAt ({ 437, 529 }), (Cell { 25, 11 }));

    for (const auto outside : { juce::Point (7, 9), { 438, 9 }, { 9, 0 }, { 9, 530 } })
        EXPECT_FALSE (view.cellAt (outside)) << outside.toString();
}

TEST (CanvasGeometry, TheViewStaysInsideTheArrangement)
{
    // Sixteen bars fit in the view, so the first one is at most the bar count less 16, and not
    // below 0: 17 bars allow 1, and 32 allow 16.
    EXPECT_EQ (viewOf (4, 2).firstBar(), 0);
    EXPECT_EQ (viewOf (17, 5).firstBar(), 1);

    auto view = viewOf (64, 40);
    view.setBarCount (32);
    EXPECT_EQ (view.firstBar(), 16);
}

TEST (CanvasGeometry, MarkerClicksSetMoveAndClear)
{
    constexpr int upper = 5, middle = 15, lower = 25;
    // The end marker is stored as the bar after the clicked one. A click clears a marker that is
    // already there or would sit at the arrangement's own edge. A start set at 11 passes the end
    // at 9, so the end moves to 12.
    const std::tuple<int, int, Markers, Markers> cases[] {
        { 4, upper, {}, { 4, {} } },        { 4, lower, {}, { {}, 5 } },       { 4, middle, {}, {} },
        { 4, upper, { 4, 9 }, { {}, 9 } },  { 8, lower, { 4, 9 }, { 4, {} } }, { 0, upper, { 4, 9 }, { {}, 9 } },
        { 15, lower, { 4, 9 }, { 4, {} } }, { 2, lower, { 4, 9 }, { 2, 9 } },  { 11, upper, { 4, 9 }, { 4, 12 } },
    };

    for (const auto& [bar, y, before, after] : cases)
        EXPECT_EQ (viewOf (16).markersAfterClick (rowY (bar) + y, before), after) << bar << " at " << y;
}
} // namespace
} // namespace quarvel::canvas
