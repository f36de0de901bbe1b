/*
 * Lays out and paints a button made of a themed box, a caption and an optional icon. Painting
 * takes its font, text area and icon path from a cached layout, which is rebuilt when the style in
 * force changes or after appearanceChanged has dropped it. Setters that affect the look therefore
 * end in appearanceChanged. The text and icon positions are worked out separately from the same
 * style values, so a change to one usually needs the matching change in the other. Checkbox adds
 * only its pair of icons and a toggle on each click.
 */
#include "widgets/kx/buttons/Button.h"

#include "assets/IconSet.h"
#include "themes/KxGraphics.h"

namespace quarvel::kx
{
namespace
{
constexpr juce::uint8 inactiveAlpha = 0x80;

// The side margins are too narrow for the blur, so the shadow is cast by a slightly narrower box.
constexpr float shadowTrim = 2.0f;

/** Halves go away from zero, which `juce::roundToInt` does not promise. */
int nearest (float value)
{
    return static_cast<int> (std::lround (value));
}
} // namespace

Button::Button (ButtonVariant variantToUse, const juce::String& text, int iconToShow)
    : variant (variantToUse), iconIndex (iconToShow)
{
    setText (text);
}

void Button::setIcon (int newIconIndex)
{
    // Setting the same icon again keeps the cached layout and causes no repaint.
    if (std::exchange (iconIndex, newIconIndex) != newIconIndex)
        appearanceChanged();
}

void Button::setToggleIcons (int whileSelected, int whileUnselected)
{
    selectedIconIndex = whileSelected;
    unselectedIconIndex = whileUnselected;
    appearanceChanged();
}

void Button::setIconSize (float size)
{
    // Zero or a negative size removes the override.
    iconSize = size > 0.0f ? std::optional (size) : std::nullopt;
    appearanceChanged();
}

int Button::getShownIcon() const
{
    const auto toggleIcon = isSelected() ? selectedIconIndex : unselectedIconIndex;
    // A state without an icon of its own falls back to the plain one.
    return toggleIcon != icon::blank ? toggleIcon : iconIndex;
}

float Button::getContentWidth() const
{
    if (getText().isEmpty() && ! hasIcon())
        return 0.0f;

    const auto& style = getStyle();
    // Text 50 wide, paddings of 8, margins of 2 and an icon of 16 with a gap of 4 give 50 + 16 + 4
    // + 20 = 90.
    return KxGraphics::getTextWidth (getFont(), getText()) + style.paddingLeft + style.paddingRight
           + 2.0f * style.marginX + (hasIcon() ? getIconSize() + style.iconGap : 0.0f);
}

void Button::paint (juce::Graphics& g)
{
    const auto& style = getStyle();
    // The style's address serves as the cache key, so a state that selects another style rebuilds
    // the layout by itself. Changes that leave the style alone must reset the layout explicitly.
    if (! layout || layout->style != &style)
        layout = Layout { &style, getFont(), getTextBounds(), IconSet::getIcon (getShownIcon(), getIconBounds()) };

    Widget::paint (g);

    const auto box = getBox();
    // With no room for a box, only the widget's background is painted.
    if (box.getWidth() < 1.0f || box.getHeight() < 1.0f)
        return;

    if (style.hasShadow)
        drawShadow (g);
    KxGraphics::drawBox (g, style, box);

    g.setColour (isActive() ? style.textColour : style.textColour.withAlpha (inactiveAlpha));
    g.fillPath (layout->iconPath);
    g.setFont (layout->font);
    g.drawText (getText(), layout->textBounds, style.justification);
}

void Button::appearanceChanged()
{
    layout.reset();
    repaint();
}

bool Button::hasIcon() const
{
    // True if an icon is set for either state, even when the current one shows none, so the room
    // kept for it does not change as the button toggles.
    return iconIndex != icon::blank || selectedIconIndex != icon::blank || unselectedIconIndex != icon::blank;
}

juce::Font Button::getFont() const
{
    const auto& style = getStyle();
    return captionFont (style.fontSize, style.bold || (style.boldWhenSelected && isSelected()), style.underline);
}

juce::Rectangle<float> Button::getBox() const
{
    return getLocalBounds().toFloat().reduced (getStyle().marginX, getStyle().marginY);
}

juce::Rectangle<int> Button::getTextBounds() const
{
    const auto& style = getStyle();
    const auto box = getBox();
    const auto left = nearest (style.marginX + style.paddingLeft);
    const auto width = box.getWidth() - style.paddingLeft - style.paddingRight;

    if (style.iconAbove)
    {
        // Icon row and text line are centred as one block. In a box 40 high, an icon of 16, a gap
        // of 4 and a font of 12 leave 8 spare, so the block starts 4 down and the text 24 down,
        // before margins and offsets.
        const auto iconRow = hasIcon() ? nearest (getIconSize() + style.iconGap) : 0;
        const auto line = nearest (style.fontSize);
        // Each term is rounded by itself; rounding the sum instead could shift the text by a
        // pixel.
        const auto top = nearest (style.marginY) + nearest ((box.getHeight() - static_cast<float> (line + iconRow)) / 2)
                         + nearest (style.textOffsetY) + (hasIcon() ? nearest (style.stackOffsetY) : 0);
        return { left, top + iconRow, nearest (width + style.marginX), line };
    }

    const juce::Rectangle row (left, nearest (style.marginY + style.textOffsetY), nearest (width),
                               nearest (box.getHeight()));
    if (! hasIcon())
        return row;

    // The icon's room moves the left edge and shortens the width equally, so the right edge stays
    // put. The width stops at zero when the icon leaves no space.
    const auto lead = nearest (style.paddingLeft + getIconSize() + style.iconGap);
    return row.withX (nearest (style.marginX) + lead)
        .withWidth (std::max (0, nearest (box.getWidth() - style.paddingRight) - lead));
}

juce::Rectangle<float> Button::getIconBounds() const
{
    const auto& style = getStyle();
    const auto size = getIconSize();
    // Centred on the height the style states, not on the component's current height.
    const auto top = style.marginY + (style.height - size) / 2.0f;

    if (! style.iconAbove)
        return { style.marginX + style.paddingLeft, top, size, size };

    // Raises the icon by half of the text line and gap below it: a font of 12 and a gap of 4 lift
    // it by 8, less the style's offset. Without text it stays centred.
    const auto lift = getText().isEmpty() ? 0.0f : (style.fontSize + style.iconGap) / 2.0f - style.stackOffsetY;
    return { (static_cast<float> (getWidth()) - size) / 2.0f, top - lift, size, size };
}

void Button::drawShadow (juce::Graphics& g) const
{
    const auto& style = getStyle();
    juce::Path outline;
    outline.addRoundedRectangle (getBox().withTrimmedRight (shadowTrim), style.cornerRadius);

    const juce::Point offset (nearest (style.shadowOffsetX), nearest (style.shadowOffsetY));
    juce::DropShadow (style.shadowColour, std::max (1, nearest (style.shadowRadius)), offset).drawForPath (g, outline);
}

Checkbox::Checkbox (const juce::String& text) : Button (ButtonVariant::Checkbox, text)
{
    setToggleIcons (icon::checkboxOn, icon::checkboxOff);
}

void Checkbox::clicked()
{
    // Toggling first means that Button::clicked already finds the new state.
    toggleSelected();
    Button::clicked();
}

} // namespace quarvel::kx
