/*
 * Paints a dialog's body and title bar, and fits that frame around content that is its sibling,
 * not its child. DialogOverlay centres the content in the layer, keeping the content's size, and
 * the frame is then built outwards from the content's bounds. The title decides whether room for a
 * title bar is added, so it has to be known before the layout runs.
 */
#include "widgets/kx/layers/Dialog.h"

#include "themes/KxGraphics.h"
#include "widgets/Shapes.h"

namespace quarvel::kx
{
namespace
{
// Keeps the content clear of the antialiased border.
constexpr int contentMargin = 1;
} // namespace

void Dialog::drawBody (juce::Graphics& g, juce::Rectangle<int> area)
{
    const auto& style = getStyle();
    KxGraphics::drawFilledRoundedRect (g, style.backgroundColour, style.borderColour, area.toFloat(),
                                       style.cornerRadius, style.borderWidth);
}

void Dialog::placeAround (juce::Rectangle<int> content)
{
    const auto& style = getStyle();
    const auto inner = content.expanded (contentMargin);
    const auto above = hasTitleBar() ? style.titleBarHeight : 0.0f;
    const auto below = style.cornerRadius + (style.showFooter ? style.footerHeight : 0.0f);

    // Negative trims enlarge the frame. Content of 300 x 200 with a default size of 400 x 150, a
    // border of 1, a title bar of 28.5, a corner of 6 and no footer gives 302 x 202, then 400 x
    // 202, then 402 x 204, and finally 402 x 239 with 29 more above and 6 below.
    setBounds (inner
                   .withSizeKeepingCentre (std::max (inner.getWidth(), juce::roundToInt (style.defaultWidth)),
                                           std::max (inner.getHeight(), juce::roundToInt (style.defaultHeight)))
                   .expanded (juce::roundToInt (style.borderWidth))
                   .withTrimmedTop (-static_cast<int> (std::ceil (above)))
                   .withTrimmedBottom (-juce::roundToInt (below)));
}

void Dialog::paint (juce::Graphics& g)
{
    drawBody (g, getLocalBounds());
    if (hasTitleBar())
        drawTitleBar (g);
}

void Dialog::drawTitleBar (juce::Graphics& g) const
{
    const auto& style = getStyle();
    const auto row = getLocalBounds().toFloat().withHeight (style.titleBarHeight);
    // Inset by the border so that the fill does not cover the body's outline.
    const auto bar = row.reduced (style.borderWidth);

    if (style.titleGradient)
        g.setGradientFill (juce::ColourGradient::vertical (style.titleBarTopColour, style.titleBarBottomColour, bar));
    else
        g.setColour (style.titleBarColour);
    Shapes::fillRoundedRectCorners (g, { .topLeft = true, .topRight = true }, bar, style.cornerRadius);

    g.setColour (style.separatorColour);
    g.drawLine (bar.getX(), row.getBottom(), bar.getRight() - style.borderWidth, row.getBottom(), style.borderWidth);

    g.setColour (style.titleTextColour);
    g.setFont (style.titleFont.withHeight (style.titleFontSize));
    g.drawText (getTitle(), row, juce::Justification::centred);
}

DialogOverlay::DialogOverlay() : Overlay (id)
{
    // Added once and first, so content hosted later lies in front of the frame.
    addAndMakeVisible (dialog);
}

void DialogOverlay::showDialog (juce::Component& newContent, const juce::String& title, int width, int height)
{
    // The title and the size must be set before host, whose layout reads both.
    dialog.setTitle (title);
    newContent.setSize (width, height);
    host (newContent);
}

void DialogOverlay::paint (juce::Graphics& g)
{
    g.fillAll (Dialog::getStyle().overlayColour);
    drawShadow (g, dialog.getBounds().reduced (contentMargin));
}

void DialogOverlay::resized()
{
    if (auto* shown = getContent())
    {
        shown->setBounds (getLocalBounds().withSizeKeepingCentre (shown->getWidth(), shown->getHeight()));
        dialog.placeAround (shown->getBounds());
    }
}

} // namespace quarvel::kx
