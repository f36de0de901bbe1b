/*
 * Draws filled and bordered rectangles and measures text. Borders are made in two ways. drawBox
 * resolves a style into colours and passes them to drawBackground, which fills the whole area in
 * the border colours and lays a smaller fill on top. fillAndOutlinePath instead fills a shape and
 * strokes its edge. The drawing methods leave their last colour or gradient set in the graphics
 * context.
 */
#include "themes/KxGraphics.h"

#include "assets/JuceCompat.h"
#include "themes/styles/BoxStyles.h"

#include <cmath>

namespace quarvel::kx
{
namespace
{
// A hairline border is hard to see on the sides, so it is drawn wider there than at the top and bottom.
constexpr float sideBorderScale = 1.5f;

// Keeps the antialiased right and bottom edges of a rounded outline from being clipped by the component.
constexpr float outlineTrim = 0.5f;

void fillGraded (juce::Graphics& g, juce::Colour top, juce::Colour bottom, juce::Rectangle<float> area,
                 float cornerRadius)
{
    // Equal colours need no gradient; drawBox passes equal pairs when the style has gradients
    // turned off.
    if (top == bottom)
        g.setColour (top);
    else
        g.setGradientFill (juce::ColourGradient::vertical (top, bottom, area));

    g.fillRoundedRectangle (area, cornerRadius);
}

void drawFilledSquareRect (juce::Graphics& g, juce::Colour fill, juce::Colour outline, juce::Rectangle<float> area,
                           float thickness)
{
    juce::Path path;
    // A stroke is centred on its path, half inside and half outside. Moving the path in by half
    // the thickness keeps the stroke within the area: a thickness of 4 moves each side in by 2.
    path.addRectangle (area.reduced (thickness / 2.0f));

    g.setColour (fill);
    g.fillPath (path);
    g.setColour (outline);
    g.strokePath (path, juce::PathStrokeType (thickness));
}
} // namespace

void KxGraphics::drawBox (juce::Graphics& g, const BoxStyle& style, juce::Rectangle<float> area)
{
    // This turns off the border too, since both are drawn by the one call below.
    if (! style.drawBackground)
        return;

    const auto fillTop = style.fillGradient ? style.fillTopColour : style.fillColour;
    const auto fillBottom = style.fillGradient ? style.fillBottomColour : style.fillColour;
    const auto borderTop = style.borderGradient ? style.borderTopColour : style.borderColour;
    const auto borderBottom = style.borderGradient ? style.borderBottomColour : style.borderColour;
    // A width of 0 makes drawBackground skip the border and fill the whole area.
    const auto borderWidth = style.drawBorder ? style.borderWidth : 0.0f;

    drawBackground (g, fillTop, fillBottom, borderTop, borderBottom, area, borderWidth, style.cornerRadius);
}

void KxGraphics::drawBackground (juce::Graphics& g, juce::Colour fillTop, juce::Colour fillBottom,
                                 juce::Colour borderTop, juce::Colour borderBottom, juce::Rectangle<float> area,
                                 float borderWidth, float cornerRadius)
{
    // The border is a full shape and not a ring, so a translucent fill lets its colour show
    // through everywhere.
    if (borderWidth > 0.0f)
        fillGraded (g, borderTop, borderBottom, area, cornerRadius);

    // A border width of 2 leaves 3 at the left and right and 2 at the top and bottom. Both shapes
    // use the same corner radius.
    fillGraded (g, fillTop, fillBottom, area.reduced (sideBorderScale * borderWidth, borderWidth), cornerRadius);
}

void KxGraphics::fillAndOutlinePath (juce::Graphics& g, juce::Colour fill, juce::Colour outline,
                                     juce::Rectangle<float> area, float thickness, float cornerRadius)
{
    const bool rounded = cornerRadius > 0.0f;

    // A thickness of 0 or less draws no outline, and the fill then takes the full area without
    // being moved in.
    if (thickness > 0.0f)
    {
        if (rounded)
            drawFilledRoundedRect (g, fill, outline, area, cornerRadius, thickness);
        else
            drawFilledSquareRect (g, fill, outline, area, thickness);

        return;
    }

    g.setColour (fill);

    if (rounded)
        g.fillRoundedRectangle (area, cornerRadius);
    else
        g.fillRect (area);
}

void KxGraphics::drawFilledRoundedRect (juce::Graphics& g, juce::Colour fill, juce::Colour outline,
                                        juce::Rectangle<float> area, float cornerRadius, float thickness)
{
    const auto inner = area.reduced (thickness / 2.0f);

    g.setColour (fill);
    g.fillRoundedRectangle (inner, cornerRadius);
    g.setColour (outline);
    // Only the outline is trimmed, not the fill. In an area of 100 by 40 with a thickness of 2,
    // the fill is 98 by 38 and the outline path 97.5 by 37.5.
    g.drawRoundedRectangle (inner.withTrimmedRight (outlineTrim).withTrimmedBottom (outlineTrim), cornerRadius,
                            thickness);
}

float KxGraphics::getTextWidth (const juce::Font& font, const juce::String& text)
{
    // Rounded up so that a layout in whole pixels has room for the text: 41.2 becomes 42.
    return std::ceil (textWidth (font, text));
}
} // namespace quarvel::kx
