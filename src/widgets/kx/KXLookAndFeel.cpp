/*
 * Restyles JUCE's stock components from the active theme. Colours take one route: applyTheme
 * copies them into JUCE's colour ids, where the inherited drawing code finds them, and must run
 * again after each theme switch. The scrollbar, tree arrow and tooltip overrides read the theme as
 * they draw instead. Fonts take another route: the getters hand out embedded faces, or swap them
 * in where a component still has JUCE's default. A tooltip is measured first and drawn later, and
 * both steps rely on the same style and font.
 */
#include "widgets/kx/KXLookAndFeel.h"

#include "assets/Fonts.h"
#include "assets/IconSet.h"
#include "themes/KxGraphics.h"
#include "widgets/kx/lists/Scrollbar.h"

namespace quarvel::kx
{
namespace
{
constexpr float popupMenuFontHeight = 14.0f;
constexpr float menuBarFontHeight = 13.0f;
// In the order top, left, bottom, right: a header area of 100 by 20 leaves 84 by 17 for the text,
// starting 12 from the left.
const juce::BorderSize<int> sectionHeaderBorder { 0, 12, 3, 4 };

// These are bytes because withAlpha reads an integer as 0 to 255 but a float as 0 to 1. 0x40 is
// about a quarter, 0xBF about three quarters.
constexpr juce::uint8 buttonOnAlpha = 0x40;
constexpr juce::uint8 treeArrowAlpha = 0xBF;

// Spare width beyond the measured text, which also absorbs the fraction lost when the width is cut
// to whole pixels.
constexpr int tooltipSlack = 6;
constexpr int tooltipGapLeft = 12, tooltipGapRight = 24, tooltipGapY = 6;
constexpr int tooltipShadowTrimX = 4, tooltipShadowTrimY = 6;

// A colour id cannot say "no border", so a style without one gets a transparent colour.
juce::Colour outlineOf (const BoxStyle& style)
{
    return style.drawBorder ? style.borderColour : juce::Colours::transparentBlack;
}

/** Swaps JUCE's default face for ours, and leaves a face that was chosen on purpose. */
juce::Font embedded (const juce::Font& font)
{
    // An untouched font carries JUCE's placeholder name for the default sans-serif rather than a
    // real typeface name. Only its height and boldness carry over to the embedded face.
    if (font.getTypefaceName() != juce::Font::getDefaultSansSerifFontName())
        return font;
    return getFont (font.isBold() ? Face::robotoBold : Face::roboto, font.getHeight());
}

// Used for both measuring and drawing; if the two differed, the text might not fit the window
// sized for it.
juce::Font tooltipFont (const TooltipStyle& style)
{
    return style.font.withHeight (style.fontSize);
}
} // namespace

juce::Rectangle<int> placeTooltip (int width, int height, juce::Point<int> pointer, juce::Rectangle<int> parentArea)
{
    // In an 800 by 600 area at the origin, a tooltip of 120 by 30 for a pointer at (700, 100) goes
    // left and below: x is 700 - 120 - 12 = 568, and y is 100 + 6 = 106.
    const auto x = pointer.x + (pointer.x > parentArea.getCentreX() ? -width - tooltipGapLeft : tooltipGapRight);
    const auto y = pointer.y + (pointer.y > parentArea.getCentreY() ? -height - tooltipGapY : tooltipGapY);
    // This moves a box that sticks out back inside, and shrinks one that is larger than the area.
    return juce::Rectangle (x, y, width, height).constrainedWithin (parentArea);
}

KXLookAndFeel::KXLookAndFeel()
{
    setDefaultSansSerifTypeface (getTypeface (Face::roboto));
    // Fills the colour ids for the first time; later switches reach the same method through
    // themeListener.
    applyTheme();
}

void KXLookAndFeel::applyTheme()
{
    const auto& theme = activeTheme();
    const auto& button = theme.buttonStyles[ButtonVariant::Default][ButtonState::normal];
    const auto& menu = theme.buttonStyles[ButtonVariant::MenuItem][ButtonState::normal];
    const auto& menuHover = theme.buttonStyles[ButtonVariant::MenuItem][ButtonState::hover];
    const auto& select = theme.selectStyles[SelectVariant::Default][DropDownState::normal];
    const auto& field = theme.textFieldStyles[TextFieldVariant::Default][TextFieldState::enabled];

    // An id that is not in this table keeps the colour LookAndFeel_V4 gave it and does not follow
    // the theme, so a stock component that looks out of place may need a row here.
    const std::pair<int, juce::Colour> themed[] {
        { juce::ResizableWindow::backgroundColourId, theme.palette[ColourRole::dialog] },
        { juce::Label::textColourId, theme.palette[ColourRole::text] },
        { juce::TextButton::buttonColourId, button.fillColour },
        { juce::TextButton::buttonOnColourId, button.fillColour.withAlpha (buttonOnAlpha) },
        { juce::TextButton::textColourOffId, button.textColour },
        { juce::TextButton::textColourOnId, button.textColour },
        { juce::ComboBox::backgroundColourId, select.fillColour },
        { juce::ComboBox::textColourId, select.textColour },
        { juce::ComboBox::buttonColourId, select.textColour },
        { juce::ComboBox::arrowColourId, select.textColour },
        { juce::ComboBox::outlineColourId, outlineOf (select) },
        { juce::ComboBox::focusedOutlineColourId, outlineOf (select) },
        { juce::PopupMenu::backgroundColourId, menu.fillColour },
        { juce::PopupMenu::textColourId, menu.textColour },
        { juce::PopupMenu::headerTextColourId, menu.textColour },
        { juce::PopupMenu::highlightedBackgroundColourId, menuHover.fillColour },
        { juce::PopupMenu::highlightedTextColourId, menuHover.textColour },
        { juce::ListBox::backgroundColourId, menu.fillColour },
        { juce::ListBox::textColourId, menu.textColour },
        { juce::ListBox::outlineColourId, outlineOf (menu) },
        { juce::ToggleButton::textColourId, menu.textColour },
        { juce::ToggleButton::tickDisabledColourId, menu.textColour },
        { juce::ToggleButton::tickColourId, theme.palette[ColourRole::accent] },
        { juce::TextEditor::textColourId, field.textColour },
        { juce::TextEditor::backgroundColourId, field.backgroundColour },
        { juce::TextEditor::highlightColourId, field.highlightColour },
        { juce::TextEditor::highlightedTextColourId, field.highlightedTextColour },
        { juce::CaretComponent::caretColourId, field.caretColour },
    };

    for (const auto& [colourId, colour] : themed)
        setColour (colourId, colour);
}

void KXLookAndFeel::drawScrollbar (juce::Graphics& g, juce::ScrollBar&, int x, int y, int width, int height,
                                   bool isVertical, int thumbStart, int thumbSize, bool isMouseOver, bool isMouseDown)
{
    const auto& style = Scrollbar::getStyle (ScrollbarVariant::Default, isMouseOver, isMouseDown);
    // The thumb takes the track's full breadth and moves only along its length. In a vertical
    // track at y 0, a start of 30 and a size of 50 cover 30 to 80, before the style's inset is
    // taken off all sides.
    const juce::Rectangle track (x, y, width, height);
    const auto thumb = isVertical ? track.withY (y + thumbStart).withHeight (thumbSize)
                                  : track.withX (x + thumbStart).withWidth (thumbSize);

    Scrollbar::draw (g, style, track.toFloat(), thumb.toFloat().reduced (style.thumbInset));
}

void KXLookAndFeel::drawTreeviewPlusMinusBox (juce::Graphics& g, const juce::Rectangle<float>& area, juce::Colour,
                                              bool isOpen, bool isMouseOver)
{
    // A chevron in a unit square, a fifth of the area in size.
    juce::Path chevron;
    // Open points down, closed points right.
    chevron.startNewSubPath (isOpen ? juce::Point (0.0f, 0.2f) : juce::Point (0.18f, 0.0f));
    chevron.lineTo (isOpen ? juce::Point (0.5f, 1.0f) : juce::Point (1.0f, 0.5f));
    chevron.lineTo (isOpen ? juce::Point (1.0f, 0.2f) : juce::Point (0.18f, 1.0f));

    const auto size = 0.2f * std::min (area.getWidth(), area.getHeight());
    const auto square = area.withSizeKeepingCentre (size, size);
    // Scaling must come before the move, or the position would be scaled too. An area of 20 by 30
    // gives a chevron square of 4 by 4 at its centre.
    chevron.applyTransform (juce::AffineTransform::scale (size).translated (square.getPosition()));

    g.setColour (isMouseOver ? themeColour (ColourRole::accent)
                             : themeColour (ColourRole::text).withAlpha (treeArrowAlpha));
    // Stroked after the transform, so the line stays 2 wide whatever the size of the chevron.
    g.strokePath (chevron, { 2.0f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded });
}

void KXLookAndFeel::drawPopupMenuSectionHeader (juce::Graphics& g, const juce::Rectangle<int>& area,
                                                const juce::String& text)
{
    g.setFont (getFont (Face::robotoBold, popupMenuFontHeight));
    g.setColour (findColour (juce::PopupMenu::headerTextColourId));
    g.drawFittedText (text, sectionHeaderBorder.subtractedFrom (area), juce::Justification::bottomLeft, 1);
}

juce::Path KXLookAndFeel::getTickShape (float height)
{
    return IconSet::getIcon (icon::check, { height, height });
}

juce::Rectangle<int> KXLookAndFeel::getTooltipBounds (const juce::String& text, juce::Point<int> pointer,
                                                      juce::Rectangle<int> parentArea)
{
    const auto& style = activeTheme().tooltipStyle;
    // Margins and padding count on both sides: text 80 wide with a margin of 4 and a padding of 6
    // gives 80 + 6 + 20 = 106.
    const auto width = static_cast<int> (KxGraphics::getTextWidth (tooltipFont (style), text) + tooltipSlack
                                         + 2.0f * (style.marginX + style.paddingX));
    const auto height = static_cast<int> (std::round (style.fontSize) + 2.0f * (style.marginY + style.paddingY));

    return placeTooltip (width, height, pointer, parentArea);
}

void KXLookAndFeel::drawTooltip (juce::Graphics& g, const juce::String& text, int width, int height)
{
    const auto& style = activeTheme().tooltipStyle;
    const juce::Rectangle area (width, height);
    // The window includes the margins, so the visible box is smaller than the size
    // getTooltipBounds returned.
    const auto box = area.toFloat().reduced (style.marginX, style.marginY);

    if (style.hasShadow)
    {
        // Painted before the box, which then covers the part of the shadow beneath it. The outline
        // starts at the box's corner, but its size is trimmed from the whole window's.
        juce::Path outline;
        outline.addRoundedRectangle (box.withSize (static_cast<float> (width - tooltipShadowTrimX),
                                                   static_cast<float> (height - tooltipShadowTrimY)),
                                     style.cornerRadius);
        // DropShadow requires a positive radius, and a style radius below 1 would be cut to 0.
        juce::DropShadow (style.shadowColour, std::max (1, static_cast<int> (style.shadowRadius)),
                          juce::Point (style.shadowOffsetX, style.shadowOffsetY).toInt())
            .drawForPath (g, outline);
    }

    g.setColour (style.backgroundColour);
    g.fillRoundedRectangle (box, style.cornerRadius);
    g.setColour (style.textColour);
    g.setFont (tooltipFont (style));
    // Centred in the whole window; the margins are equal on opposite sides, so this is also the
    // centre of the box.
    g.drawFittedText (text, area, juce::Justification::centred, 1);
}

juce::Font KXLookAndFeel::getPopupMenuFont()
{
    return getFont (Face::roboto, popupMenuFontHeight);
}

juce::Font KXLookAndFeel::getMenuBarFont (juce::MenuBarComponent&, int, const juce::String&)
{
    return getFont (Face::roboto, menuBarFontHeight);
}

juce::Font KXLookAndFeel::getLabelFont (juce::Label& label)
{
    return embedded (label.getFont());
}

juce::Font KXLookAndFeel::getComboBoxFont (juce::ComboBox& box)
{
    // The base class picks the height for the box, and only the face is replaced. The explicit
    // qualifier keeps this from calling itself.
    return embedded (LookAndFeel_V4::getComboBoxFont (box));
}

juce::Font KXLookAndFeel::getTextButtonFont (juce::TextButton& button, int buttonHeight)
{
    return embedded (LookAndFeel_V4::getTextButtonFont (button, buttonHeight));
}

void KXLookAndFeel::drawToggleButton (juce::Graphics& g, juce::ToggleButton& button, bool isHighlighted, bool isDown)
{
    g.setFont (getFont (Face::roboto)); // the base class changes only the height
    LookAndFeel_V4::drawToggleButton (g, button, isHighlighted, isDown);
}

} // namespace quarvel::kx
