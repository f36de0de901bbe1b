/*
 * Turns mouse events, enablement and a timer into one button state and into clicks. The mouse
 * handlers feed setMouseState, which stops the repeat timer once the press ends and calls
 * appearanceChanged only if getState then answers differently. Clicks from a press, a release or
 * the timer go through the virtual clicked. A callback may delete the button, so each handler
 * either notifies last or checks a SafePointer before it goes on.
 */
#include "widgets/kx/buttons/ButtonBase.h"

namespace quarvel::kx
{

ButtonBase::ButtonBase()
{
    setMouseCursor (juce::MouseCursor::PointingHandCursor);
}

void ButtonBase::setText (const juce::String& text)
{
    if (text == getText())
        return;

    setTitle (text);
    appearanceChanged();
}

void ButtonBase::setSelected (bool shouldBeSelected)
{
    // Runs even when the selected flag stays the same, so selecting a selected button again still
    // undims it.
    setActive (true);
    if (std::exchange (selected, shouldBeSelected) != shouldBeSelected)
        appearanceChanged();
}

void ButtonBase::setActive (bool shouldBeActive)
{
    if (std::exchange (active, shouldBeActive) != shouldBeActive)
        appearanceChanged();
}

// Disabled outranks selected, and selected outranks the mouse, so a selected button shows neither
// hover nor press.
ButtonState ButtonBase::getState() const
{
    if (isDisabled())
        return ButtonState::disabled;
    if (selected)
        return ButtonState::selected;
    if (mouseOver)
        return pressed ? ButtonState::pressed : ButtonState::hover;
    return ButtonState::normal;
}

void ButtonBase::mouseEnter (const juce::MouseEvent&)
{
    setMouseState (true, pressed);
    if (isEnabled())
        notify (onMouseEnter);
}

void ButtonBase::mouseExit (const juce::MouseEvent&)
{
    setMouseState (false, false);
    if (isEnabled())
        notify (onMouseExit);
}

void ButtonBase::mouseDown (const juce::MouseEvent&)
{
    if (isDisabled())
        return;

    setMouseState (true, true);
    if (autoRepeat)
        startTimer (repeatDelay);

    const SafePointer alive (this);
    notify (onMouseDown);

    if (alive != nullptr && triggerOnMouseDown)
        clicked();
}

void ButtonBase::mouseDrag (const juce::MouseEvent& event)
{
    setMouseState (getLocalBounds().toFloat().contains (event.position), pressed);
}

void ButtonBase::mouseUp (const juce::MouseEvent& event)
{
    const bool inside = getLocalBounds().toFloat().contains (event.position);
    // Must be worked out before setMouseState clears pressed.
    const bool isClick = pressed && inside && ! triggerOnMouseDown;

    setMouseState (inside, false);
    if (isClick)
        clicked();
}

void ButtonBase::enablementChanged()
{
    setMouseCursor (isEnabled() ? juce::MouseCursor::PointingHandCursor : juce::MouseCursor::NormalCursor);
    setMouseState (mouseOver, false);
    // setMouseState compares two states that both have the new enablement, so it cannot notice
    // this change itself.
    appearanceChanged();
}

void ButtonBase::clicked()
{
    notify (onClick != nullptr ? onClick : onMouseUp);
}

void ButtonBase::timerCallback()
{
    // Replaces the first delay, so the default clicks come 500, 600 and 700 ms after the press.
    // With the pointer outside, the timer runs on without clicking.
    startTimer (repeatInterval);
    if (mouseOver)
        clicked();
}

void ButtonBase::setMouseState (bool isOver, bool isPressed)
{
    const auto before = getState();
    mouseOver = isOver;
    pressed = isPressed;

    if (! pressed)
        stopTimer();
    if (getState() != before)
        appearanceChanged();
}

} // namespace quarvel::kx
