/*
 * Keeps a whole number and, separately, the pointer's position, because the position scale can be
 * finer than the values. Drags, double clicks and setValue meet in moveTo, which stores both,
 * repaints and then reports if asked. A press on the dial sets dragBase and a release clears it;
 * without it a drag does nothing. Drawing and hit tests go to a KnobFace built afresh for each
 * call, so they follow the present style and bounds.
 */
#include "widgets/kx/inputs/Knob.h"

namespace quarvel::kx
{

Knob::Knob (KnobOptions optionsToUse, KnobVariant variantToUse) : variant (variantToUse)
{
    setOptions (std::move (optionsToUse));
    setSize (getPreferredSize(), getPreferredSize());
}

void Knob::setOptions (KnobOptions newOptions)
{
    options = std::move (newOptions);
    setTitle (options.label);
    setTooltip (options.tooltip);

    // The value is not clamped to the new range; only the pointer is mapped again. Before the
    // first value it rests at 0, the top.
    if (value)
        position = options.range.positionFor (*value);
    repaint();
}

void Knob::setLabelToggle (bool shouldShow)
{
    options.labelToggle = shouldShow;
    repaint();
}

void Knob::setValue (int newValue, bool shouldNotify)
{
    // An owner that echoes the value during a drag must not make the pointer jump between whole values.
    const bool isEcho = dragBase && value == newValue;
    // In the default range position 1 reads as value 0, and value 0 maps back to position 0, so
    // mapping an echo would pull the pointer back.
    moveTo (isEcho ? position : options.range.positionFor (newValue), newValue, shouldNotify);
}

juce::String Knob::getValueText() const
{
    if (! value)
        return {};
    return valueFormatter != nullptr ? valueFormatter (*value) : options.format.textFor (*value);
}

void Knob::setActive (bool shouldBeActive)
{
    active = shouldBeActive;
    repaint();
}

const KnobStyle& Knob::getStyle() const
{
    return activeTheme().knobStyles[variant][canTurn() ? KnobState::active : KnobState::inactive];
}

void Knob::paint (juce::Graphics& g)
{
    Widget::paint (g);

    const auto face = getFace();
    face.drawDial (g, position, options.arc, options.tickCount);
    if (! getStyle().showText)
        return;

    face.drawValue (g, getValueText());
    if (options.labelToggle)
        face.drawLabelWithSwitch (g, options.label, active);
    else
        face.drawLabel (g, options.label);
}

void Knob::mouseMove (const juce::MouseEvent& event)
{
    if (canTurn() && getFace().isOverDial (event.position))
        setMouseCursor (juce::MouseCursor::LeftRightResizeCursor);
    else
        setMouseCursor (isOverSwitch (event.position) ? juce::MouseCursor::PointingHandCursor
                                                      : juce::MouseCursor::NormalCursor);
}

void Knob::mouseDown (const juce::MouseEvent& event)
{
    if (isOverSwitch (event.position))
    {
        setActive (! active);
        notify (onActiveChange);
    }
    else if (canTurn() && event.getNumberOfClicks() == 2)
    {
        // Tested ahead of the dial, so the second press of a double click starts no drag.
        setValue (options.defaultValue, true);
    }
    else if (canTurn() && getFace().isOverDial (event.position))
    {
        dragBase = position;
    }
}

void Knob::mouseDrag (const juce::MouseEvent& event)
{
    if (! dragBase || ! canTurn())
        return;

    const auto offset = event.getOffsetFromDragStart();
    // Screen y grows downwards, hence the subtraction. The offset counts from the press, so steps
    // do not add up: from 0, a pointer 30 right and 20 up of the press gives 50.
    const auto target = std::clamp (*dragBase + offset.x - offset.y, KnobRange::positionMin, KnobRange::positionMax);
    moveTo (target, options.range.valueAt (target), true);
}

bool Knob::isOverSwitch (juce::Point<float> point) const
{
    // Does not ask for active, since the dot must be able to switch the knob back on.
    return options.labelToggle && isEnabled() && getFace().isOverLabel (point);
}

void Knob::moveTo (int newPosition, int newValue, bool shouldNotify)
{
    // Stored before the callback, so that setValue recognises an owner's echo from inside it.
    position = newPosition;
    value = newValue;
    repaint();

    if (shouldNotify)
        notify (onValueChange, newValue);
}

} // namespace quarvel::kx
