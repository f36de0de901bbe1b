/*
 * Draws into small software images and reads single pixels back, so no window is needed. The
 * shared area covers x 10 to 50 and y 10 to 30 of a 60 by 40 image, which leaves a margin of 10
 * pixels on each side where stray paint would show.
 */
#include "themes/KxGraphics.h"

#include "assets/Fonts.h"
#include "themes/styles/BoxStyles.h"

#include <gtest/gtest.h>

namespace quarvel::kx
{
namespace
{
const juce::Rectangle<float> area { 10.0f, 10.0f, 40.0f, 20.0f };
const juce::Colour fill { 0xFF00FF00 };
const juce::Colour outline { 0xFFFF0000 };

template <typename Paint>
juce::Image render (Paint paint)
{
    // The image starts out cleared, so a pixel that nothing has painted reads as transparent.
    juce::Image image (juce::Image::ARGB, 60, 40, true, juce::SoftwareImageType());
    juce::Graphics g (image);
    paint (g);
    return image;
}

bool isClearOutsideArea (juce::Image image)
{
    // A copied juce::Image shares its pixels with the original, so this empties the area in the
    // caller's image too. Read the pixels you need before calling.
    image.clear (area.toNearestInt());

    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            if (! image.getPixelAt (x, y).isTransparent())
                return false;

    return true;
}

TEST (KxGraphicsTest, OutlinesStayInsideTheArea)
{
    for (const float thickness : { 0.0f, 2.0f })
        for (const float radius : { 0.0f, 6.0f })
        {
            SCOPED_TRACE (testing::Message() << "thickness " << thickness << ", radius " << radius);
            const auto image =
                render ([&] (auto& g) { KxGraphics::fillAndOutlinePath (g, fill, outline, area, thickness, radius); });

            EXPECT_EQ (image.getPixelAt (30, 20), fill);
            // Row 10 is the first row of the area: the outline covers it, or the fill does when
            // there is no thickness.
            EXPECT_EQ (image.getPixelAt (30, 10), thickness > 0.0f ? outline : fill);
            EXPECT_EQ (image.getPixelAt (10, 10).isTransparent(), radius > 0.0f);
            EXPECT_TRUE (isClearOutsideArea (image));
        }
}

TEST (KxGraphicsTest, ABoxFollowsTheFlagsOfItsRecord)
{
    BoxStyle style { .borderGradient = false,
                     .borderWidth = 2.0f,
                     .fillColour = fill,
                     .fillTopColour = juce::Colours::white,
                     .fillBottomColour = juce::Colours::black,
                     .borderColour = outline };

    // Style is captured by reference, so each call draws the box anew with the flags as they stand
    // by then.
    const auto pixel = [&] (int x, int y)
    { return render ([&] (auto& g) { KxGraphics::drawBox (g, style, area); }).getPixelAt (x, y); };

    EXPECT_GT (pixel (30, 12).getBrightness(), 0.9f);
    // Spread over the area's full 20 rows, the gradient would leave row 27 at 1 - 17.5 / 20 =
    // 0.125, above the limit.
    EXPECT_LT (pixel (30, 27).getBrightness(), 0.1f);

    style.fillGradient = false;
    EXPECT_EQ (pixel (12, 20), outline);
    EXPECT_EQ (pixel (13, 20), fill);

    style.drawBorder = false;
    // Column 10 is the area's first: without a border the background has to reach the very edge.
    EXPECT_EQ (pixel (10, 20), fill);

    style.drawBackground = false;
    EXPECT_TRUE (pixel (30, 20).isTransparent());
}

TEST (KxGraphicsTest, TextWidthIsWholeAndCountsTrailingSpaces)
{
    const auto font = getFont (Face::roboto);
    const auto width = KxGraphics::getTextWidth (font, "OK");

    EXPECT_EQ (KxGraphics::getTextWidth (font, ""), 0.0f);
    EXPECT_EQ (width, std::floor (width));
    EXPECT_GT (KxGraphics::getTextWidth (font, "OK  "), width);
}
} // namespace
} // namespace quarvel::kx
