#include "assets/Fonts.h"
#include "assets/JuceCompat.h"

#include <gtest/gtest.h>

namespace quarvel
{
// JUCE caches glyphs by family and style, so two faces that shared both would draw each other's letters.
TEST (Fonts, EachFaceLoadsItsOwnFile)
{
    const char* const expected[numFaces] {
        "Roboto Light",
        "Roboto Light Italic",
        "Roboto",
        "Roboto Italic",
        "Roboto Medium",
        "Roboto Medium Italic",
        "Roboto Bold",
        "Roboto Bold Italic",
        "Material Icons",
        "Lato",
        "Lato Bold",
        "Lato Black",
        "Roboto Mono Light",
        "Roboto Mono",
        "Roboto Mono SemiBold",
        "Roboto Mono Bold",
        "DSEG7 Classic Bold Italic",
    };

    for (int i = 0; i < numFaces; ++i)
    {
        const auto font = getFont ((Face) i);
        EXPECT_EQ ((font.getTypefaceName() + " " + font.getTypefaceStyle()).replace (" Regular", "").toStdString(),
                   expected[i]);
        EXPECT_EQ (font.getHeight(), 14.0f);
    }
}

TEST (Fonts, AResizedFontKeepsTheEmbeddedFace)
{
    const auto font = getFont (Face::robotoMono).withHeight (30.0f);

    EXPECT_EQ (font.getTypefacePtr(), getTypeface (Face::robotoMono));
    EXPECT_GT (textWidth (font, "iiii"), 0.0f);
    EXPECT_FLOAT_EQ (textWidth (font, "iiii"), textWidth (font, "WWWW"));
}
} // namespace quarvel
