/*
 * Opens a subclass's popup beside its box and paints the box around the subclass's preview.
 * Opening looks up the window's overlay, lets the subclass ready its popup and state a size,
 * limits that size and places the popup in the coordinates of the overlay's parent. The overlay is
 * remembered so that the popup can later be recognised and closed.
 */
#include "widgets/kx/pickers/DropDown.h"

#include "assets/IconSet.h"
#include "themes/KxGraphics.h"

namespace quarvel::kx
{

juce::Rectangle<int> placePopup (int width, int height, PopupPlacement placement, juce::Rectangle<int> anchor,
                                 juce::Rectangle<int> window)
{
    using enum PopupPlacement;

    const auto roomBelow = window.getBottom() - anchor.getBottom();
    // Automatic placement goes above only if both tests hold. In a window 600 high, an anchor from
    // 500 to 530 leaves 70 below and 500 above, so a popup of 150 opens above, at 350. If neither
    // side has room, the larger one wins, and a tie goes below.
    const bool above = placement == aboveLeft || placement == aboveCentre || placement == aboveRight
                       || (placement == automatic && roomBelow < height && roomBelow < anchor.getY() - window.getY());

    // For an anchor at 100 that is 80 wide and a popup 120 wide, left alignment gives 100, centred
    // 80 and right 60.
    auto x = anchor.getX();
    if (placement == belowCentre || placement == aboveCentre)
        x += (anchor.getWidth() - width) / 2;
    else if (placement == belowRight || placement == aboveRight)
        x += anchor.getWidth() - width;

    // Moves the popup inside the window, even over its anchor if need be, and shrinks it if it is
    // larger than the window.
    return juce::Rectangle (x, above ? anchor.getY() - height : anchor.getBottom(), width, height)
        .constrainedWithin (window);
}

void DropDown::showPopup()
{
    overlay = WidgetOverlay::findFor (*this);
    if (overlay == nullptr || getBounds().isEmpty())
        return;

    const auto wanted = preparePopup();
    // The limit is the larger of popupWidth and the box's own width. With 250 and a box of 300,
    // content wanting 400 gets 300, while content wanting 180 keeps 180.
    const auto width = std::min (wanted.getWidth(), std::max (popupWidth, static_cast<float> (getWidth())));
    const auto height = std::min (wanted.getHeight(), popupMaxHeight);
    const auto& window = *overlay->getParentComponent();

    // Rounding up keeps a fractional size from cutting off the last pixel of the content.
    overlay->showComponent (popup, placePopup (static_cast<int> (std::ceil (width)),
                                               static_cast<int> (std::ceil (height)), placement,
                                               window.getLocalArea (this, getLocalBounds()), window.getLocalBounds()));
    popupOpened();
}

void DropDown::closePopup()
{
    // The overlay may be showing something else by now, which must stay open.
    if (isPopupOpen())
        overlay->close();
}

float DropDown::getContentWidth() const
{
    const auto& style = getStyle();
    return std::ceil (style.paddingLeft + getPreviewWidth() + KxGraphics::getTextWidth (getFont(), getText())
                      + style.indicatorGap + style.indicatorSize + style.paddingRight);
}

void DropDown::paint (juce::Graphics& g)
{
    const auto& style = getStyle();
    auto area = getLocalBounds().toFloat();

    Widget::paint (g);
    KxGraphics::drawBox (g, style, area);

    // The arrow is cut from the right and the preview from the left of what remains, so both keep
    // clear of the padding.
    area = area.withTrimmedLeft (style.paddingLeft).withTrimmedRight (style.paddingRight);
    g.setColour (style.textColour);
    IconSet::drawIcon (g, icon::dropdown,
                       area.removeFromRight (style.indicatorSize)
                           .withHeight (style.height)
                           .withSizeKeepingCentre (style.indicatorSize, style.indicatorSize));

    drawPreview (g, area.removeFromLeft (getPreviewWidth()));

    g.setColour (style.textColour);
    g.setFont (getFont());
    // A caption a little too long is narrowed rather than cut short: a key select must not read "Bb" for "Bbm7".
    constexpr float narrowestCaption = 0.6f;
    g.drawFittedText (getText(), getCaptionArea(), style.justification, 1, narrowestCaption);
}

juce::Rectangle<int> DropDown::getCaptionArea() const
{
    const auto& style = getStyle();
    const auto left = static_cast<int> (style.paddingLeft + getPreviewWidth());
    // For a width of 200, paddings of 8, a preview of 20, an arrow of 10 and one gap of 6, the
    // caption runs from 28 to 176. A box too narrow for these gets an empty area instead of a
    // negative width.
    const auto right = static_cast<int> (static_cast<float> (getWidth()) - style.paddingRight - style.indicatorSize
                                         - static_cast<float> (gapsBeforeIndicator) * style.indicatorGap);

    return { left, 0, std::max (0, right - left), getHeight() };
}

DropDownState DropDown::getDropDownState() const
{
    if (isDisabled())
        return DropDownState::disabled;
    // Any state other than normal looks hovered; there is no separate look for a press.
    return getState() == ButtonState::normal ? DropDownState::normal : DropDownState::hover;
}

juce::Font DropDown::getFont() const
{
    return captionFont (getStyle().fontSize, getStyle().boldWhenSet, getStyle().underline);
}

} // namespace quarvel::kx
