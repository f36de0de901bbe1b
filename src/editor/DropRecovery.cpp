// JUCE's display comes only with its X headers, whose macros clash with the precompiled header's code.
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1

#include "editor/DropRecovery.h"

#include <utility>

namespace quarvel
{

DropRecovery::DropRecovery (juce::Component& windowToServe) : window (windowToServe)
{
    window.addMouseListener (this, true);
}

DropRecovery::~DropRecovery()
{
    window.removeMouseListener (this);
}

void DropRecovery::mouseEnter (const juce::MouseEvent&)
{
    if (std::exchange (isPointerOutside, false)
        && ! juce::ComponentPeer::getCurrentModifiersRealtime().isAnyMouseButtonDown())
        endStaleDrop();
}

void DropRecovery::mouseExit (const juce::MouseEvent& event)
{
    // Moving from one component to another leaves the one for the other within the window.
    if (! window.getLocalBounds().contains (event.getEventRelativeTo (&window).getPosition()))
        isPointerOutside = true;
}

void DropRecovery::endStaleDrop()
{
    auto* const windowSystem = juce::XWindowSystem::getInstanceWithoutCreating();
    auto* const symbols = juce::X11Symbols::getInstanceWithoutCreating();
    const auto* const peer = window.getPeer();

    if (windowSystem == nullptr || symbols == nullptr || peer == nullptr || windowSystem->getDisplay() == nullptr)
        return;

    auto* const display = windowSystem->getDisplay();
    const auto target = reinterpret_cast<::Window> (peer->getNativeHandle());

    // The same message that a source sends when its drag moves off the window; JUCE's target does not look at who
    // sent it.
    XEvent leave {};
    leave.xclient.type = ClientMessage;
    leave.xclient.display = display;
    leave.xclient.window = target;
    leave.xclient.format = 32;

    const juce::XWindowSystemUtilities::ScopedXLock lock;
    leave.xclient.message_type = symbols->xInternAtom (display, "XdndLeave", False);
    symbols->xSendEvent (display, target, False, NoEventMask, &leave);
    symbols->xFlush (display);
}

} // namespace quarvel
