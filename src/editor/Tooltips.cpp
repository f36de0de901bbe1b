/*
 * Measures and paints one-line tooltips and gives a component a JUCE tooltip window with that
 * look. JUCE passes the size from getTooltipBounds on to drawTooltip, so both must use the same
 * font.
 */
#include "editor/Tooltips.h"

#include "assets/Fonts.h"
#include "themes/KxGraphics.h"
#include "widgets/kx/KXLookAndFeel.h"

namespace quarvel
{
namespace
{
constexpr int delayMs = 1000;
constexpr juce::uint32 textColour = 0xFFBBBBBB;
constexpr int fontHeight = 13;
constexpr int paddingX = 7, paddingY = 3;

juce::Font tooltipFont()
{
    return getFont (Face::roboto, fontHeight);
}
} // namespace

juce::Rectangle<int> TooltipLookAndFeel::getTooltipBounds (const juce::String& text, juce::Point<int> pointer,
                                                           juce::Rectangle<int> parentArea)
{
    const auto width = static_cast<int> (kx::KxGraphics::getTextWidth (tooltipFont(), text));
    // A text 100 wide gives a box of 114 by 19. The padding exists only in this size; drawTooltip
    // just centres the text.
    return kx::placeTooltip (width + 2 * paddingX, fontHeight + 2 * paddingY, pointer, parentArea);
}

void TooltipLookAndFeel::drawTooltip (juce::Graphics& g, const juce::String& text, int width, int height)
{
    g.fillAll (juce::Colours::black);
    g.setColour (juce::Colour (textColour));
    g.setFont (tooltipFont());
    g.drawFittedText (text, 0, 0, width, height, juce::Justification::centred, 1);
}

Tooltips::Tooltips (juce::Component& window) : tooltipWindow (&window, delayMs)
{
    // The look is declared before the tooltip window, so it outlives it.
    tooltipWindow.setLookAndFeel (&lookAndFeel);
}

} // namespace quarvel
