// What the canvas does with the mouse, and with boxes that the grid drags over it.

#include "core/Context.h"
#include "timeline/ArrangerTransport.h"
#include "timeline/canvas/TimelineDnD.h"
#include "timeline/editing/ClipCommands.h"

namespace quarvel
{
using namespace canvas;

void TimelineDnD::mouseMove (const juce::MouseEvent& e)
{
    const auto cell = scene.view.cellAt (e.getPosition());
    // The edge is asked for only when there is a cell. mouseUp() calls this too, so the cursor
    // suits what lies there after a drop.
    const auto isOnEdge = cell && scene.view.edgeAt (e.y, slotAt (*cell));
    setMouseCursor (isOnEdge ? juce::MouseCursor::UpDownResizeCursor : juce::MouseCursor::NormalCursor);
}

void TimelineDnD::mouseDown (const juce::MouseEvent& e)
{
    pointer = e.getPosition();
    pressedCell = scene.view.cellAt (pointer);

    // A press in the number column keeps pressedCell and starts neither band nor drag, so the
    // release reaches clickBarNumber().
    if (! pressedCell || pressedCell->lane == numberLane)
        return;

    // The right button starts a band, even on an empty cell. With shift or command held no drag
    // starts, so the press stays a click that extends or toggles the selection on release.
    if (e.mods.isRightButtonDown())
        scene.band = RubberBand { *pressedCell, *pressedCell };
    else if (const auto slot = slotAt (*pressedCell);
             slot.occupied() && ! e.mods.isShiftDown() && ! e.mods.isCommandDown())
        startClipDrag (slot);

    // A press that began a gesture must not end as a click, even if a reload drops the drag before
    // the button comes up.
    if (scene.band || scene.drag)
        pressedCell.reset();
}

void TimelineDnD::mouseDrag (const juce::MouseEvent& e)
{
    followPointer (e.getPosition());
}

void TimelineDnD::mouseUp (const juce::MouseEvent& e)
{
    if (scene.band)
        finishRubberBand();
    else if (scene.drag)
        finishDrag();
    else if (pressedCell && pressedCell->lane == numberLane)
        clickBarNumber (pressedCell->bar, e.getMouseDownPosition());
    else if (pressedCell)
        clickCell (slotAt (*pressedCell), e.mods);

    pressedCell.reset();
    mouseMove (e);
}

void TimelineDnD::mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails& wheel)
{
    scrollWithWheel (wheel);
}

void TimelineDnD::scrollWithWheel (const juce::MouseWheelDetails& wheel)
{
    // Scrolls a copy, so a refused scroll leaves the scene untouched. A positive deltaY goes to
    // earlier bars: 0.5 goes back by half the table's rows.
    auto view = scene.view;
    view.scrollBy (-wheel.deltaY * numRows);

    // Playback would turn the page straight back.
    if (transport.isPlaying() && (scene.cursorBar < view.firstBar() || scene.cursorBar > view.lastBar() + 1))
        return;

    scene.view = view;
    viewMoved();
}

void TimelineDnD::initLaunchpadDnD()
{
    auto& hooks = context.timelineDrag;
    hooks.onTimelineDragStart = [this] (const juce::var& boxRecord) { startGridDrag (boxRecord); };
    // The grid reports screen positions; a null source makes getLocalPoint() convert from those.
    hooks.onTimelineDragMove = [this] (int x, int y) { followPointer (getLocalPoint (nullptr, juce::Point (x, y))); };

    hooks.onTimelineDrop = [this]
    {
        // finishDrag() needs a drag to take, and there may be none: the record may have been
        // refused, or a reload may have dropped the drag.
        if (scene.drag)
            finishDrag();
    };

    hooks.onTimelineDragWheel = [this] (const juce::MouseEvent&, const juce::MouseWheelDetails& wheel)
    {
        // Drags that began on the canvas scroll through mouseWheelMove() instead.
        if (scene.drag && scene.drag->isFromGrid())
            scrollWithWheel (wheel);
    };
}

void TimelineDnD::startGridDrag (const juce::var& boxRecord)
{
    clearSelection();

    // A record without a box id starts no drag, though the selection is cleared by then.
    if (const Box box (boxRecord, readInt (boxRecord[boxKey::id], 0)); isBoxId (box.id()))
        scene.drag = ClipDrag::fromGrid (clipOfBox (box));
}

void TimelineDnD::startClipDrag (const TimelineSlot& clip)
{
    // An edge wins over the selection, so pulling the edge of one selected clip resizes that clip
    // alone. Otherwise a selected clip takes the whole selection along, and an unselected one
    // moves by itself.
    if (const auto edge = scene.view.edgeAt (pointer.y, clip))
        scene.drag = ClipDrag::resize (clip, *edge, pointer, scene.view);
    else
        scene.drag = ClipDrag::move (scene.selection.contains (clip) ? scene.selection.clips() : ClipList { clip },
                                     clip, pointer, scene.view);
}

void TimelineDnD::followPointer (juce::Point<int> position)
{
    pointer = position;

    if (scene.drag)
        scene.drag->update (pointer, scene.view, *scene.timeline, context.settings.get (setting::strictMode));

    // Over the number column or outside the table the band keeps its last cell, so it never takes
    // in the column of numbers.
    if (const auto cell = scene.view.cellAt (pointer); scene.band && cell && cell->lane != numberLane)
        scene.band->to = *cell;

    sceneChanged();
}

void TimelineDnD::finishDrag()
{
    // Requires a drag. It is taken out of the scene first, because a commit can bring a reload,
    // which resets the scene's drag while this copy is still needed.
    const auto drag = *std::exchange (scene.drag, std::nullopt);
    sceneChanged();

    if (! drag.hasMoved())
    {
        // An unmoved press on a single clip is a click without keys. On a group it does nothing,
        // so the selection survives.
        if (! drag.isMultiple())
            clickCell (drag.grabbedClip(), {});
    }
    else if (drag.isInDeleteZone())
    {
        // Replacing the held clips with an empty list deletes them.
        commitClips (context, drag.heldClips(), {});
        selectionChanged();
    }
    else if (drag.changesTimeline())
    {
        // A moved group stays selected, and so does a resized clip that was selected before. A
        // single moved clip or a box from the grid leaves nothing selected.
        const auto staysSelected =
            drag.isMultiple() || (drag.isResize() && scene.selection.contains (drag.grabbedClip()));
        // Selects the targets before the commit, so a reload during it refreshes the new selection
        // and not the old one.
        scene.selection.select (staysSelected ? drag.targets() : ClipList());
        commitClips (context, drag.liftedClips(), drag.targets());
        selectionChanged();
    }
}

void TimelineDnD::finishRubberBand()
{
    const auto band = *std::exchange (scene.band, std::nullopt);
    // The band puts its corners in order, so one drawn from bar 6 up to bar 2 still selects bars 2
    // to 6.
    scene.selection.select (scene.timeline->clips (band.firstBar(), band.lastBar(), band.firstLane(), band.lastLane()));
    selectionChanged();

    // A right click without movement is a band of one cell, so it comes through here as well. The
    // editor is offered only for a single sample clip without an error.
    if (const auto clip = scene.selection.focus(); clip && ! scene.selection.isMultiple())
        if (clip->clipKind == BoxKind::sample && ! clip->hasError())
            kx::notify (onEditSampleClip, *clip, pointer);
}

void TimelineDnD::clickCell (const TimelineSlot& cell, juce::ModifierKeys keys)
{
    // Shift is tested first and wins when both keys are down.
    if (keys.isShiftDown())
        scene.selection.extendTo (cell, *scene.timeline);
    else if (keys.isCommandDown())
        scene.selection.toggle (cell);
    else
        scene.selection.click (cell);

    selectionChanged();
}

void TimelineDnD::clickBarNumber (int bar, juce::Point<int> position)
{
    // Right of the marker strip a click jumps playback; a number past the last bar jumps nowhere.
    // Following at once saves waiting for the next timer tick.
    if (position.x >= markerStripRight)
    {
        if (bar < scene.view.barCount())
            transport.jumpTo (bar);

        return followPlayback();
    }

    const auto write = [this] (Setting<bool> isActive, Setting<int> markerBar, std::optional<int> marker)
    {
        // The bar is stored before the flag, so a marker never turns on with its old bar. Turning
        // one off leaves its bar stored.
        if (marker)
            context.settings.set (markerBar, *marker);

        context.settings.set (isActive, marker.has_value());
    };

    // Both markers are worked out before the first write, since a write can run readMarkers(),
    // which replaces scene.markers.
    const auto markers = scene.view.markersAfterClick (position.y, scene.markers);
    write (setting::timelineStartActive, setting::timelineStart, markers.start);
    write (setting::timelineEndActive, setting::timelineEnd, markers.end);
}

TimelineSlot TimelineDnD::slotAt (Cell cell) const
{
    const auto& slot = scene.timeline->slotAt (cell.bar, cell.lane);
    // An empty slot is rebuilt with its own bar and lane, so a click on it still says which cell
    // was meant.
    return slot.occupied() ? slot : TimelineSlot::emptyAt (cell.bar, cell.lane);
}
} // namespace quarvel
