/*
 * Turns a press and the pointer positions after it into the clips as they would land and a flag
 * that says whether they may be dropped. A factory starts the drag, update() works out the landing
 * again as the pointer moves, and the queries and ghostBounds() read the result. The timeline is
 * only read here; whoever owns the drag commits its targets.
 */
#include "timeline/canvas/ClipDrag.h"

namespace quarvel::canvas
{
namespace
{
// In pixels on either axis: 2 is still a click, 3 is a drag.
constexpr int clickTolerance = 2;

/** Left of this, a box from the grid is back over the grid and out of sight. */
constexpr int parkedX = -cellSize / 2;
} // namespace

ClipDrag::ClipDrag (ClipList clips, TimelineSlot grabbedClip)
    : held (std::move (clips)), grabbed (std::move (grabbedClip))
{
}

ClipDrag ClipDrag::move (ClipList clips, TimelineSlot grabbed, juce::Point<int> press, const Viewport& view)
{
    ClipDrag drag (std::move (clips), std::move (grabbed));
    // A press outside the cells falls back to the clip's first cell. pressedCell must hold a value
    // here, because its absence is what marks a drag from the grid.
    drag.pressedCell = view.cellAt (press).value_or (Cell { drag.grabbed.startBar, drag.grabbed.lane });
    drag.viewAtPress = view;
    drag.press = drag.pointer = press;
    return drag;
}

ClipDrag ClipDrag::resize (const TimelineSlot& clip, ClipEdge edge, juce::Point<int> press, const Viewport& view)
{
    auto drag = move ({ clip }, clip, press, view);
    drag.edge = edge;
    // The clip starts as its own target, so a release without a change of size leaves
    // changesTimeline() false.
    drag.landing = { clip };
    drag.valid = true;
    return drag;
}

ClipDrag ClipDrag::fromGrid (const TimelineSlot& box)
{
    ClipDrag drag ({ box }, box);
    // The ghost is centred on the pointer, so this start keeps it out of sight until the first
    // update. There was no press on the canvas, so the drag counts as moved at once and can't end
    // as a click.
    drag.pointer.x = parkedX - cellSize;
    drag.moved = true;
    return drag;
}

void ClipDrag::update (juce::Point<int> newPointer, const Viewport& view, const ResolvedTimeline& timeline,
                       bool strictMode)
{
    pointer = newPointer;
    // Once set, this stays set: going back to the press point doesn't turn the drag into a click
    // again. A scroll under a still pointer counts as movement too.
    moved = moved || std::abs (pointer.x - press.x) > clickTolerance || std::abs (pointer.y - press.y) > clickTolerance
            || view.firstBar() != viewAtPress.firstBar();

    if (edge)
    {
        // Pointer positions are relative to the view, so scrolled bars are added: one row down
        // after scrolling by 2 bars makes 3. The top edge reverses the sign, so pulling it up
        // gives a positive count.
        const auto scrolled = view.firstBar() - viewAtPress.firstBar();
        const auto barsDown = juce::roundToInt (static_cast<double> (pointer.y - press.y) / pitch) + scrolled;
        landing = { resizedBy (grabbed, *edge, *edge == ClipEdge::top ? -barsDown : barsDown, timeline) };
    }
    else if (isFromGrid() && pointer.x < parkedX)
    {
        landing.clear();
        valid = false;
    }
    else if (const auto cell = view.cellAt (pointer))
    {
        aimAt (*cell, timeline, strictMode);
    }
}

void ClipDrag::aimAt (Cell cell, const ResolvedTimeline& timeline, bool strictMode)
{
    // Held clips share one offset: pressed on bar 5 and now over bar 8, they shift by 3 bars. A
    // box from the grid has no pressed cell and is measured from its own start.
    const auto from = pressedCell.value_or (Cell { grabbed.startBar, grabbed.lane });
    landing = movedBy (held, { cell.bar - from.bar, cell.lane - from.lane });

    // A clip whose box has since become something else can only be deleted, or moved along with others.
    const auto isMovable = isMultiple() || grabbed.clipKind == grabbed.boxKind;
    valid = isMovable && canPlaceClips (landing, timeline, strictMode, liftedClips());
}

bool ClipDrag::isInDeleteZone() const
{
    return ! isFromGrid() && ! isResize() && pointer.x < deleteZoneRight;
}

bool ClipDrag::showsTargets() const
{
    if (isResize() || isInDeleteZone() || landing.empty())
        return false;

    // A single clip shows its target even where it can't be dropped, as long as the lane suits it;
    // a group shows only a valid one.
    return isMultiple() ? valid : suitsItsLane (landing.front());
}

juce::Rectangle<int> ClipDrag::ghostBounds (const TimelineSlot& clip) const
{
    // The bounds come from the view at the press, so scrolling during the drag doesn't pull the
    // ghost away from the pointer.
    auto bounds = isFromGrid() ? juce::Rectangle (cellSize, cellSize).withCentre (pointer)
                               : viewAtPress.boundsOf (clip) + (pointer - press);

    if (isMultiple())
        return bounds;

    // A single ghost stops at the last lane it could go to, and a small one stays in view.
    const auto lastLane = clip.clipKind == BoxKind::loop ? numLoopLanes - 1 : numLanes - 1;
    bounds.setX (std::min (bounds.getX(), laneX (lastLane) + cellGap));

    if (isFromGrid() || clip.clipKind == BoxKind::sample)
        bounds.setY (std::clamp (bounds.getY(), top, rowY (numRows - 1) + cellGap));

    return bounds;
}
} // namespace quarvel::canvas
