#pragma once

#include <juce_graphics/juce_graphics.h>

namespace quarvel::kx
{
struct BoxStyle;

/** The drawing that the toolkit's widgets share. Stateless: every colour and size comes in as an argument. */
struct KxGraphics
{
    /** The box that a style record describes; nothing if the record has no background. */
    static void drawBox (juce::Graphics& g, const BoxStyle& style, juce::Rectangle<float> area);

    /** A rounded box on a slightly larger one that shows as its border; each is graded from top to bottom. */
    static void drawBackground (juce::Graphics& g, juce::Colour fillTop, juce::Colour fillBottom,
                                juce::Colour borderTop, juce::Colour borderBottom, juce::Rectangle<float> area,
                                float borderWidth, float cornerRadius);

    /** A filled box, square or rounded, with an outline inside the area if the thickness is above zero. */
    static void fillAndOutlinePath (juce::Graphics& g, juce::Colour fill, juce::Colour outline,
                                    juce::Rectangle<float> area, float thickness, float cornerRadius);

    /** A filled rounded rectangle with an outline inside the area. */
    static void drawFilledRoundedRect (juce::Graphics& g, juce::Colour fill, juce::Colour outline,
                                       juce::Rectangle<float> area, float cornerRadius, float thickness);

    /** The width of one line of text, trailing spaces included, rounded up to a whole pixel. */
    static float getTextWidth (const juce::Font& font, const juce::String& text);
};
} // namespace quarvel::kx
