#include "editor/Wordmark.h"

#include "core/Version.h"
#include "themes/ThemeRegistry.h"

namespace quarvel
{
namespace
{
constexpr float padGap = 0.12f; // Of the emblem's side.
constexpr float letterSpacing = 0.08f;

/** Three plain pads and a lit one, which also makes the tail of a Q. */
void drawEmblem (juce::Graphics& g, juce::Rectangle<float> square)
{
    const auto side = square.getWidth() * (1.0f - padGap) / 2.0f;
    const auto corner = side / 4.0f;
    const auto topLeft = square.withSize (side, side);
    const auto step = square.getWidth() - side;

    g.setColour (kx::themeColour (kx::ColourRole::stripLabel));
    for (const auto pad : { topLeft, topLeft.translated (step, 0.0f), topLeft.translated (0.0f, step) })
        g.fillRoundedRectangle (pad, corner);

    g.setColour (kx::themeColour (kx::ColourRole::accent));
    g.fillRoundedRectangle (topLeft.translated (step, step), corner);
}

juce::Path nameOutline()
{
    juce::GlyphArrangement glyphs;
    glyphs.addLineOfText (getFont (Face::latoBlack, 100.0f).withExtraKerningFactor (letterSpacing), productName, 0, 0);

    juce::Path outline;
    glyphs.createPath (outline);
    return outline;
}
} // namespace

void drawWordmark (juce::Graphics& g, juce::Rectangle<float> area)
{
    if (! g.clipRegionIntersects (area.getSmallestIntegerContainer()))
        return;

    const auto height = area.getHeight();
    drawEmblem (g, area.removeFromLeft (height).reduced (0.5f));

    // The tail of the Q hangs below the line, so the letters are lowered to look centred.
    const auto name = nameOutline();
    const auto nameArea = area.withTrimmedLeft (height / 3.0f).translated (0.0f, height / 16.0f);
    g.setColour (kx::themeColour (kx::ColourRole::text));
    g.fillPath (name, name.getTransformToScaleToFit (nameArea, true));
}

} // namespace quarvel
