#include "box-editors/simple/EmptyBoxEditor.h"
#include "editor/grid/GridFixture.h"
#include "timeline/canvas/TimelineDnD.h"

#include <gtest/gtest.h>

// Last, for Xlib's macros.
#include "support/DesktopDrag.h"

namespace quarvel::test
{

/** Input that comes in while the window waits for the X server: before each repaint JUCE asks the server whether the
    window is minimised, and takes in, on the way, whatever the server has for it by then. */
struct InputFromTheXServer : GridFixture
{
    juce::ComponentPeer& peer() { return *window().getPeer(); }
    void waitForTheXServer() { EXPECT_FALSE (peer().isMinimised()); }

    juce::Point<int> onGrid (int pad) { return window().getLocalPoint (&launchpad, centre (pad)); }

    /** Moves and presses the mouse through the X server, as a user does, while the window's loop is not looking. */
    void useTheMouse (juce::StringArray steps)
    {
        steps.insert (0, "xdotool");
        juce::ChildProcess xdotool;
        ASSERT_TRUE (xdotool.start (steps));
        ASSERT_TRUE (xdotool.waitForProcessToFinish (60'000));
    }

    juce::StringArray moveTo (juce::Point<int> point)
    {
        const auto id = juce::String (reinterpret_cast<juce::pointer_sized_int> (peer().getNativeHandle()));
        return { "mousemove", "--sync", "--window", id, juce::String (point.x), juce::String (point.y) };
    }
};

TEST_F (InputFromTheXServer, ADragFromAnotherProgramIsAnsweredThoughNothingMoreComesIn)
{
    DesktopDrag drag (reinterpret_cast<unsigned long> (peer().getNativeHandle()), home().getChildFile ("Kick.wav"),
                      false);

    // The drag waits for the window's answer before it sends anything else.
    EXPECT_TRUE (drag.moveTo ({ 40, 40 }, [&] { waitForTheXServer(); }));
}

TEST_F (InputFromTheXServer, APencilClickOnAnEmptyPadOpensItsBoxThoughTheMouseThenRests)
{
    send (ModalTypes::OpenBoxEditor);
    auto steps = moveTo (onGrid (63));
    steps.addArray ({ "click", "1" });
    useTheMouse (steps);
    waitForTheXServer();

    EXPECT_TRUE (waitUntil ([this] { return find<EmptyBoxEditor>() != nullptr; }));
}

TEST_F (InputFromTheXServer, APadDraggedIntoTheArrangerIsDroppedThereThoughTheMouseThenRests)
{
    addLoop (0, 120);
    send (ModalTypes::OpenTimeline);
    const auto& canvas = *find<TimelineDnD>();
    const auto bar = window().getLocalPoint (
        &canvas, juce::Point (canvas::laneX (0) + canvas::cellSize / 2, canvas.getViewport().barY (1) + 10));

    auto steps = moveTo (onGrid (0));
    steps.addArray ({ "mousedown", "1" });
    steps.addArray (moveTo (onGrid (0) + juce::Point (20, 0)));
    steps.addArray (moveTo (bar - juce::Point (0, 10)));
    steps.addArray (moveTo (bar));
    steps.addArray ({ "mouseup", "1" });
    useTheMouse (steps);
    waitForTheXServer();

    EXPECT_TRUE (waitUntil ([this] { return ! context.arrangement.snapshot()->clips().empty(); }));
}

} // namespace quarvel::test
