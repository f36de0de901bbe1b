#include "box-editors/beat/BeatFields.h"

#include "widgets/my/MyLookAndFeel.h"

namespace quarvel
{
BeatNumberField::BeatNumberField (juce::Range<int> valueLimits, const juce::String& tooltip,
                                  std::function<void (int)> callback)
    : limits (valueLimits), onValueChange (std::move (callback))
{
    constexpr int maxLength = 9; // any such number fits an int

    MyLookAndFeel::applyTextStyle (*this);
    setInputRestrictions (maxLength);
    setJustification (juce::Justification::centred);
    setBorder ({});
    setIndents (0, 0);
    setSize (width, height);
    setTooltip (tooltip);

    onTextChange = [this] { textChanged(); };
    onReturnKey = [this] { setValue (value); };

    // This arrives through the message queue, and must not wipe what has been typed since the focus came back.
    onFocusLost = [this]
    {
        if (! hasKeyboardFocus (true))
            setValue (value);
    };
}

void BeatNumberField::setValue (int newValue)
{
    value = newValue;
    setText (juce::String (value), false);
}

void BeatNumberField::textChanged()
{
    const auto text = getText();
    const auto typed = limits.clipValue (text.trimCharactersAtStart (" +").getIntValue());

    // The notification comes later than the keystroke, when the field may already show another track's value.
    const auto changed = std::exchange (value, typed) != typed;

    // Both are on the way to a number, and turning them into "0" would make it impossible to type.
    if (text.isNotEmpty() && ! (text == "-" && limits.getStart() < 0))
        setValue (typed);

    if (changed)
        onValueChange (typed);
}

void drawCaption (juce::Graphics& g, const juce::String& caption, const juce::Component& control)
{
    constexpr int height = 10, overhang = 10;

    g.setColour (juce::Colour (0xFFBBBBBB));
    g.setFont (getFont (Face::roboto, 9.5f));
    g.drawText (caption, control.getBounds().withHeight (height).translated (0, -height).expanded (overhang, 0),
                juce::Justification::centred);
}
} // namespace quarvel
