/*
 * Draws a box with two rounded corners on a clear image and checks single pixels at its corners,
 * edges and inside.
 */
#include "widgets/Shapes.h"

#include <gtest/gtest.h>

namespace quarvel
{
TEST (Shapes, RoundsOnlyTheChosenCornersAndKeepsTheOutlineInside)
{
    const auto fill = juce::Colours::red, stroke = juce::Colours::blue;
    juce::Image image (juce::Image::ARGB, 40, 40, true);
    {
        // The scope ends the drawing before the pixels are read.
        juce::Graphics g (image);
        Shapes::drawRoundedRectCorners (g, { .topRight = true, .bottomLeft = true }, fill, stroke, { 5, 5, 30, 30 }, 10,
                                        2);
    }

    for (const auto& [x, y] : { std::pair (5, 5), { 34, 34 }, { 20, 5 }, { 34, 20 } })
        EXPECT_EQ (image.getPixelAt (x, y), stroke) << x << ", " << y;
    for (const auto& [x, y] : { std::pair (34, 5), { 5, 34 }, { 20, 4 }, { 35, 20 } })
        EXPECT_TRUE (image.getPixelAt (x, y).isTransparent()) << x << ", " << y;
    // The outline takes rows 5 and 6, so row 7 is the first with the fill.
    EXPECT_EQ (image.getPixelAt (20, 7), fill);
}
} // namespace quarvel
