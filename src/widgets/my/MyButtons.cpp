/*
 * Paints the flat buttons and runs their mouse handling. Mouse events change the hover and pressed
 * flags through one method, which repaints and then runs the callback; the owner sets the selected
 * and disabled flags. Painting turns the four flags into one look, in which disabled wins over
 * pressed or selected, and these win over hover.
 */
#include "widgets/my/MyButtons.h"

#include "widgets/Shapes.h"

namespace quarvel
{
MyButtonBase::MyButtonBase (const juce::String& text, int x, int y, int w, int h)
{
    setText (text);
    // The flag is false already; the call is needed for the pointing-hand cursor it sets.
    setDisabled (false);
    setBounds (x, y, w, h);
}

void MyButtonBase::setText (const juce::String& text)
{
    // The caption is stored as the component's title, which accessibility clients read as well.
    setTitle (text);
    repaint();
}

void MyButtonBase::setDisabled (bool shouldBeDisabled)
{
    // Separate from JUCE's own `setEnabled`, so mouse events keep arriving while this is set.
    disabled = shouldBeDisabled;
    setMouseCursor (disabled ? juce::MouseCursor::NormalCursor : juce::MouseCursor::PointingHandCursor);
    repaint();
}

void MyButtonBase::setSelected (bool shouldBeSelected)
{
    selected = shouldBeSelected;
    repaint();
}

// The callback is a copy and runs last, because it may replace itself or delete the button.
void MyButtonBase::change (bool& flag, bool value, std::function<void()> callback)
{
    // Followed while disabled too, or a button disabled under the pointer would come back looking held.
    flag = value;
    repaint();

    if (! disabled && callback != nullptr)
        callback();
}

void MyButtonBase::paintButton (juce::Graphics& g, const ButtonTheme& theme, juce::Rectangle<int> captionArea) const
{
    const auto colours = forState (theme.normal, theme.hover, theme.pressed, theme.disabled);
    Shapes::drawRoundedRect (g, colours.fill, colours.stroke, getLocalBounds().toFloat(), theme.strokeWidth,
                             theme.cornerRadius);

    g.setColour (colours.text);
    g.setFont (getFont (theme.font, theme.fontHeight));
    g.drawText (getText(), captionArea, juce::Justification::centred);
}

// The height comes from the parameter, because the base is constructed before the `theme` member.
MyButton::MyButton (const ButtonTheme& part, const juce::String& text, int x, int y, int w)
    : MyButtonBase (text, x, y, w, part.height), theme (part)
{
}

void MyButton::paint (juce::Graphics& g)
{
    paintButton (g, theme, getLocalBounds());
}

MyIconButton::MyIconButton (const IconButtonTheme& part, Glyph initialGlyph, const juce::String& text, int x, int y,
                            int w)
    : MyButtonBase (text, x, y, w, part.button.height), theme (part), glyph (initialGlyph)
{
}

void MyIconButton::setIcon (Glyph newGlyph)
{
    glyph = newGlyph;
    repaint();
}

void MyIconButton::paint (juce::Graphics& g)
{
    // With an icon size of 16 and an `iconX` of 4, a button 100 wide centres its caption between
    // 16 and 96.
    paintButton (g, theme.button,
                 getLocalBounds().withTrimmedLeft ((int) theme.iconSize).withTrimmedRight (theme.iconX));
    // Must follow `paintButton`, which leaves the caption's colour set for the glyph.
    drawGlyph (g, glyph, theme.iconSize, { theme.iconX, 0, getHeight(), getHeight() },
               juce::Justification::centredLeft);
}

MyCheckbox::MyCheckbox (const CheckboxTheme& part, const juce::String& text, int x, int y, int w)
    : MyButtonBase (text, x, y, w, part.height), theme (part)
{
}

void MyCheckbox::paint (juce::Graphics& g)
{
    auto area = getLocalBounds();

    // A tick counts as pressed in `forState`, so a ticked box has the pressed colour until it is
    // disabled. The caption below uses the same colour.
    g.setColour (forState (theme.normalColour, theme.hoverColour, theme.pressedColour, theme.disabledColour));
    // `removeFromLeft` also shrinks `area`, so at a height of 24 the caption starts at 24.
    drawGlyph (g, isSelected() ? theme.checkedGlyph : theme.uncheckedGlyph, theme.glyphSize,
               area.removeFromLeft (getHeight()), juce::Justification::centredLeft);

    g.setFont (getFont (theme.font, theme.fontHeight));
    g.drawText (getText(), area, juce::Justification::centredLeft);
}
} // namespace quarvel
