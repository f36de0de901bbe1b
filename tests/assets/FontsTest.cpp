#include "assets/Fonts.h"
#include "assets/IconSet.h"
#include "assets/JuceCompat.h"

#include <gmock/gmock.h>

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

// A host shuts JUCE down with the last instance and starts it again for the next, without unloading the library.
TEST (FontsDeathTest, FontsAndIconsOutliveARestartOfJuceAndLeakNothing)
{
    const auto restartAndExit = []
    {
        const auto measure = []
        { return textWidth (getFont (Face::latoBlack), "Groove") * IconSet::getIcon (icon::play).getLength(); };

        const auto before = measure();
        juce::shutdownJuce_GUI();
        juce::initialiseJuce_GUI();
        const auto after = measure();
        juce::shutdownJuce_GUI();
        std::exit (before > 0.0f && after == before ? 0 : 1);
    };

    GTEST_FLAG_SET (death_test_style, "threadsafe");
    EXPECT_EXIT (restartAndExit(), testing::ExitedWithCode (0), testing::Not (testing::HasSubstr ("Leak")));
}
} // namespace quarvel
