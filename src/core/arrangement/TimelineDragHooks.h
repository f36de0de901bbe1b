#pragma once

#include <functional>

namespace juce
{
class var;
class MouseEvent;
struct MouseWheelDetails;
} // namespace juce

namespace quarvel
{
/** How the grid drags a box onto the arranger, which it does not know. The arranger's canvas sets these while it
    lives; test each before calling it. Message thread. */
struct TimelineDragHooks
{
    /** With the box's record, whose "id" names the box. */
    std::function<void (const juce::var&)> onTimelineDragStart;

    /** With the pointer's position on the screen. */
    std::function<void (int x, int y)> onTimelineDragMove;

    std::function<void()> onTimelineDrop;
    std::function<void (const juce::MouseEvent&, const juce::MouseWheelDetails&)> onTimelineDragWheel;
};
} // namespace quarvel
