#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace quarvel
{

/** Keeps the keyboard focus where a click has put it. Message thread.

    Some X window managers hand the focus to the host's frame on every click. The plug-in's window takes it back, but
    JUCE hears of that only after the click, and then returns the focus to whatever had it before. No text field could
    be entered.
*/
class ClickFocus final : private juce::MouseListener, private juce::AsyncUpdater
{
public:
    explicit ClickFocus (juce::Component& windowToServe) : window (windowToServe)
    {
        window.addMouseListener (this, true);
    }

    ~ClickFocus() override { window.removeMouseListener (this); }

private:
    void mouseDown (const juce::MouseEvent&) override { noteFocus(); }
    void mouseUp (const juce::MouseEvent&) override { noteFocus(); }

    void noteFocus()
    {
        clicked = juce::Component::getCurrentlyFocusedComponent();
        triggerAsyncUpdate();
    }

    void handleAsyncUpdate() override
    {
        const auto* peer = window.getPeer();
        const auto wentBack = peer != nullptr && peer->getLastFocusedSubcomponent()->hasKeyboardFocus (false);

        if (wentBack && clicked != nullptr && clicked->isShowing())
            clicked->grabKeyboardFocus();
    }

    juce::Component& window;
    juce::Component::SafePointer<juce::Component> clicked;
};

} // namespace quarvel
