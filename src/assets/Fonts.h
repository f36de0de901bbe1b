#pragma once

#include <juce_graphics/juce_graphics.h>

namespace quarvel
{
/** The typefaces that travel inside the program, so that text looks the same on every machine. */
enum class Face
{
    robotoLight,
    robotoLightItalic,
    roboto,
    robotoItalic,
    robotoMedium,
    robotoMediumItalic,
    robotoBold,
    robotoBoldItalic,
    materialIcons,
    lato,
    latoBold,
    latoBlack,
    robotoMonoLight,
    robotoMono,
    robotoMonoSemiBold,
    robotoMonoBold,
    segmentDisplay
};

inline constexpr int numFaces = (int) Face::segmentDisplay + 1;
inline constexpr float defaultFontHeight = 14.0f;

/** The faces are loaded by the first call, from any thread, and stay until the library is unloaded.
    Measuring and drawing with them belongs to the message thread. */
juce::Typeface::Ptr getTypeface (Face face);

/** Pick the bold or italic face here: `Font::boldened` and its kin fall back to a font of the system. */
juce::Font getFont (Face face, float height = defaultFontHeight);
} // namespace quarvel
