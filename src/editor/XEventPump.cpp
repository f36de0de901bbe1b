// JUCE's display comes only with its X headers, whose macros clash with the precompiled header's code.
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1
#include <juce_gui_basics/juce_gui_basics.h>

#include "assets/JuceCompat.h"
#include "editor/XEventPump.h"

#include QUARVEL_JUCE_EVENT_LOOP_HEADER

namespace quarvel
{
namespace
{
/** As often as JUCE repaints, so that no event waits longer than a frame. */
constexpr int checksPerSecond = 60;
} // namespace

XEventPump::XEventPump()
{
    startTimerHz (checksPerSecond);
}

XEventPump::~XEventPump()
{
    stopTimer();
}

void XEventPump::timerCallback()
{
    auto* const windowSystem = juce::XWindowSystem::getInstanceWithoutCreating();
    auto* const symbols = juce::X11Symbols::getInstanceWithoutCreating();

    if (windowSystem == nullptr || symbols == nullptr || windowSystem->getDisplay() == nullptr)
        return;

    auto* const display = windowSystem->getDisplay();
    int waiting = 0;

    {
        // Counts only what Xlib already holds: this reads nothing from the connection.
        const juce::XWindowSystemUtilities::ScopedXLock lock;
        waiting = symbols->xEventsQueued (display, QueuedAlready);
    }

    // The same call that a plug-in host makes when the connection is readable: JUCE takes every event that Xlib holds.
    if (waiting > 0)
        juce::LinuxEventLoopInternal::invokeEventLoopCallbackForFd (symbols->xConnectionNumber (display));
}

} // namespace quarvel
