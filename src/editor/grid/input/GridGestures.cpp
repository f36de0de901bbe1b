/*
 * Turns a mouse press on the grid into a gesture object, chosen by what lies under the pointer,
 * which editor is open and which keys are held. `begin` looks for a top button, then a page
 * button, then a pad, and `beginOnPad` picks among the gestures for pads. The object then receives
 * the drags and the release, and works on the shared Context: it changes the selection, edits
 * boxes, calls the arranger's hooks or publishes controller events.
 */
#include "editor/grid/input/GridGestures.h"

#include "editor/grid/GridGeometry.h"
#include "editor/grid/edits/GridEdits.h"
#include "plugin/OrvAudioProcessor.h"

namespace quarvel
{
namespace
{
using Point = juce::Point<int>;

/** Holds a pad or a button down as the controller would. */
class ControllerPress final : public GridGesture
{
public:
    ControllerPress (Context& context, LaunchpadEvent::Type down, LaunchpadEvent::Type up, int index)
        : events (context.launchpadEvents), releaseEvent { up, index }
    {
        events.publish ({ down, index, maxVelocity });
    }

    // Sent from the destructor and not from `release`, so a gesture that is abandoned lets go of
    // its pad as well.
    ~ControllerPress() override { events.publish (releaseEvent); }

private:
    LaunchpadEvents& events;
    // Fixed at the press: the up event names the control that went down, wherever the mouse has
    // gone since.
    const LaunchpadEvent releaseEvent;
};

/** Carries one box over to the arranger. */
class TimelineDrag final : public GridGesture
{
public:
    TimelineDrag (Context& context, const Box& box, Point position)
        : hooks (context.timelineDrag), start (position), carried { .pads = { box.pad() } }
    {
        // A hook that nobody has set is skipped.
        juce::NullCheckedInvocation::invoke (hooks.onTimelineDragStart, box.portableRecord());
    }

    void drag (Point position, Point screenPosition) override
    {
        carried.offset = position - start;
        juce::NullCheckedInvocation::invoke (hooks.onTimelineDragMove, screenPosition.x, screenPosition.y);
    }

    void release() override { juce::NullCheckedInvocation::invoke (hooks.onTimelineDrop); }
    const BoxDrag* getBoxDrag() const override { return &carried; }

private:
    TimelineDragHooks& hooks;
    const Point start;
    BoxDrag carried;
};

/** Selects the pads under a rubber band, alone or on top of what was selected. */
class RubberBand final : public GridGesture
{
public:
    RubberBand (Context& owner, Point position, bool extends)
        : context (owner), start (position), kept (extends ? owner.selection : GridSelection())
    {
        // Selects the pad under the press before the mouse has moved.
        drag (position, {});
    }

    void drag (Point position, Point) override
    {
        // Built from `kept` each time and not from the last result, so pads drop out again when
        // the band shrinks.
        context.selection = unite (kept, grid::padsBetween (start, position));
    }

    void release() override
    {
        context.selection = trimmedSelection (context);
        context.modalEvents.publish (ModalTypes::BoxesChanged);
    }

private:
    Context& context;
    const Point start;
    const GridSelection kept;
};

/** Moves the selected boxes within the page. Without a move it is a click, which selects a pad or lets go of the
    selection. If the selection is cleared on the way, the first box changes places with the one it is dropped on. */
class PageDrag final : public GridGesture
{
public:
    PageDrag (OrvAudioProcessor& owner, int pad, Point position)
        : processor (owner), start (position), origin (pad), wasSelected (context.selection.contains (pad))
    {
        // A press on a pad outside the selection replaces the whole selection. This must precede
        // the next step, which takes the carried pads from it.
        if (! wasSelected)
            context.selection = selectionOfPad (pad);

        carried.pads = selectedOccupiedPads (context);
        drag (position, {});
    }

    void drag (Point position, Point) override
    {
        carried.offset = position - start;
        // Between pads or outside the grid, the last pad that was hit stays the target.
        target = grid::padUnder (position).value_or (target);
        plan();
    }

    void release() override
    {
        // Coming back to the first pad counts as a click too. It clears the selection if the pad
        // was already selected; otherwise the pad stays selected from the press.
        if (target != origin)
            drop();
        else if (wasSelected)
            context.selection = {};

        context.selection = trimmedSelection (context);
        context.modalEvents.publish (ModalTypes::BoxesChanged);
    }

    const BoxDrag* getBoxDrag() const override { return &carried; }

private:
    // The constructor makes sure that the pressed pad is selected, so an empty selection here
    // means that it was cleared during the drag.
    bool isSwap() const { return context.selection.isEmpty(); }

    void plan()
    {
        if (isSwap() && ! carried.pads.empty())
        {
            carried.placement = { .steps = { { carried.pads.front(), target } } };
            return;
        }

        if (planMove (context, carried.pads, origin, target))
            lastFittingTarget = target;

        // If the present target does not fit, the plan stays with the last one that did. With a
        // fit at pad 12 and none at pad 13, a mouse over 13 still shows the boxes at 12, and a
        // release there drops them at 12.
        carried.placement = *planMove (context, carried.pads, origin, lastFittingTarget);
    }

    void drop()
    {
        context.undoHistory.push();
        plan(); // A key or the host may have changed the page since the mouse last moved.

        if (carried.pads.empty() || carried.placement.fit == Placement::Fit::blocked)
            return;

        if (! isSwap())
            moveBoxes (processor, carried.placement);
        else if (isOccupied (context, carried.pads.front()))
            swapBoxes (processor, carried.pads.front(), target);

        // Not reached by a blocked drop, which therefore keeps its selection.
        context.selection = {};
    }

    OrvAudioProcessor& processor;
    // Has to stand before `wasSelected`, whose initialiser reads it. `target` and
    // `lastFittingTarget` rely on `origin` in the same way.
    Context& context = processor.context;
    const Point start;
    const int origin;
    int target = origin;
    int lastFittingTarget = origin;
    const bool wasSelected;
    BoxDrag carried;
};

bool isEditingTimeline (const Settings& settings)
{
    return settings.get (setting::timelineActive) && settings.get (setting::timelineEdited)
           && ! settings.get (setting::mediaExplorerActive);
}

// True only if the box was playing, which tells the caller that the press has been used up.
bool stopIfPlaying (OrvAudioProcessor& processor, const Box& box)
{
    if (! playsAudioFile (box.kind()) || ! processor.samplePlayer.isBoxPlaying (box.id()))
        return false;

    processor.loopPlayer.stopBox (box.id());

    if (box.kind() == BoxKind::loop && isGroup (box.group()))
        processor.loopPlayer.resetGroup (box.group());

    return true;
}

std::unique_ptr<GridGesture> beginOnPad (OrvAudioProcessor& processor, int pad, Point position, juce::ModifierKeys keys)
{
    auto& context = processor.context;
    const auto& settings = context.settings;
    const auto box = context.boxes.boxAt (settings.get (setting::pageNo), pad);

    // The box editor learns of a click as it does of the controller's pads.
    if (! settings.get (setting::boxEdited))
    {
        // The right button alone starts a new selection; with shift the band adds to the old one.
        // Tested before the page drag, which would otherwise take these presses.
        if (settings.get (setting::pageEdited) && (keys.isRightButtonDown() || keys.isShiftDown()))
            return std::make_unique<RubberBand> (context, position, keys.isShiftDown());

        if (settings.get (setting::pageEdited))
            return std::make_unique<PageDrag> (processor, pad, position);

        if (isEditingTimeline (settings))
            return box.isEmpty() ? nullptr : std::make_unique<TimelineDrag> (context, box, position);

        // The corner counts only while the box plays. Otherwise the press goes on to the pad as
        // usual.
        if (grid::isOnStopCorner (position) && stopIfPlaying (processor, box))
            return nullptr;
    }

    return std::make_unique<ControllerPress> (context, LaunchpadEvent::padDown, LaunchpadEvent::padUp, pad);
}
} // namespace

std::unique_ptr<GridGesture> GridGesture::begin (OrvAudioProcessor& processor, Point position, juce::ModifierKeys keys)
{
    using Event = LaunchpadEvent;

    if (const auto column = grid::topButtonUnder (position))
        return std::make_unique<ControllerPress> (processor.context, Event::topButtonDown, Event::topButtonUp, *column);

    if (const auto page = grid::pageButtonUnder (position))
        return std::make_unique<ControllerPress> (processor.context, Event::sideButtonDown, Event::sideButtonUp, *page);

    if (const auto pad = grid::padUnder (position))
        return beginOnPad (processor, *pad, position, keys);

    return nullptr;
}
} // namespace quarvel
