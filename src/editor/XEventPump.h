#pragma once

#include <juce_events/juce_events.h>

namespace quarvel
{

/** Keeps X events that have come in from waiting for the next one. Message thread.

    JUCE takes X events when its loop finds the X connection readable. Every round trip that JUCE makes outside that
    loop, such as the look at whether the window is minimised before each repaint, reads whatever has come in by then
    into Xlib's queue, and the loop does not look there until more arrives. Most input is soon followed by more, but
    another program's drag waits for the window's answer to each move before it says anything else: a drag that comes
    in during a repaint would wait for ever, its source would find no target, and its drop would go nowhere. So while
    the window is open, JUCE's loop is handed what Xlib holds within a frame.
*/
class XEventPump final : private juce::Timer
{
public:
    XEventPump();
    ~XEventPump() override;

private:
    void timerCallback() override;
};

} // namespace quarvel
