#include "assets/Fonts.h"

#include "assets/JuceCompat.h"

#include <FontData.h>

#include <array>

namespace quarvel
{
namespace
{
juce::Typeface::Ptr load (const char* data, int size)
{
    auto typeface = juce::Typeface::createSystemTypefaceFor (data, (size_t) size);

    // JUCE creates its leak counter for glyphs with the first glyph. Loading one now makes that counter older than
    // the static that holds the faces, so it is checked only after they have been released.
    textWidth (makeFont (typeface, defaultFontHeight), " ");
    return typeface;
}

/** In the order of `Face`. */
std::array<juce::Typeface::Ptr, numFaces> loadTypefaces()
{
    using namespace FontData;

    return {
        load (Roboto_300Light_ttf, Roboto_300Light_ttfSize),
        load (Roboto_300Light_Italic_ttf, Roboto_300Light_Italic_ttfSize),
        load (Roboto_400Regular_ttf, Roboto_400Regular_ttfSize),
        load (Roboto_400Regular_Italic_ttf, Roboto_400Regular_Italic_ttfSize),
        load (Roboto_500Medium_ttf, Roboto_500Medium_ttfSize),
        load (Roboto_500Medium_Italic_ttf, Roboto_500Medium_Italic_ttfSize),
        load (Roboto_700Bold_ttf, Roboto_700Bold_ttfSize),
        load (Roboto_700Bold_Italic_ttf, Roboto_700Bold_Italic_ttfSize),
        load (MaterialIconsRegular_ttf, MaterialIconsRegular_ttfSize),
        load (Lato_400Regular_ttf, Lato_400Regular_ttfSize),
        load (Lato_700Bold_ttf, Lato_700Bold_ttfSize),
        load (Lato_900Black_ttf, Lato_900Black_ttfSize),
        load (RobotoMono_300Light_ttf, RobotoMono_300Light_ttfSize),
        load (RobotoMono_400Regular_ttf, RobotoMono_400Regular_ttfSize),
        load (RobotoMono_600SemiBold_ttf, RobotoMono_600SemiBold_ttfSize),
        load (RobotoMono_700Bold_ttf, RobotoMono_700Bold_ttfSize),
        load (DSEG7ClassicBoldItalic_ttf, DSEG7ClassicBoldItalic_ttfSize),
    };
}
} // namespace

juce::Typeface::Ptr getTypeface (Face face)
{
    static const auto typefaces = loadTypefaces();
    return typefaces[(size_t) face];
}

juce::Font getFont (Face face, float height)
{
    return makeFont (getTypeface (face), height);
}
} // namespace quarvel
