#pragma once

#include <juce_graphics/juce_graphics.h>

namespace quarvel
{

/** Filled and outlined rectangles for paint routines; outlines lie inside the rectangle given. It holds no state,
    so a component may inherit it or call it by name. */
struct Shapes
{
    /** Which corners of a rectangle are rounded. */
    struct Corners
    {
        bool topLeft = false, topRight = false, bottomRight = false, bottomLeft = false;
    };

    /** Rounded when the radius is positive, outlined when the stroke width is. */
    static void drawRoundedRect (juce::Graphics&, juce::Colour fill, juce::Colour stroke, juce::Rectangle<float>,
                                 float strokeWidth, float cornerRadius);
    static void drawRect (juce::Graphics&, juce::Colour fill, juce::Colour stroke, juce::Rectangle<float>,
                          float strokeWidth);
    static void drawRoundedRectCorners (juce::Graphics&, Corners, juce::Colour fill, juce::Colour stroke,
                                        juce::Rectangle<float>, float radius, float strokeWidth);

    /** These two draw in the context's current colour. */
    static void fillRoundedRectCorners (juce::Graphics&, Corners, juce::Rectangle<float>, float radius);
    static void strokeRoundedRectCorners (juce::Graphics&, Corners, juce::Rectangle<float>, float radius,
                                          float strokeWidth);
};

} // namespace quarvel
