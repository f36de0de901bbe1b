/*
 * Holds the colours, fonts and small drawing steps that the explorer's views share. Text and pane
 * colours and fonts are read from the active theme on each call, so a new theme shows at the next
 * paint with nothing to refresh here. The overview bars take their colours from a table in the
 * code instead, and files take theirs from the palette.
 */
#include "media-explorer/views/MediaPainting.h"

#include "assets/IconSet.h"
#include "assets/JuceCompat.h"
#include "core/Palette.h"
#include "media-explorer/views/ExplorerLayout.h"

namespace quarvel::mediaPainting
{
juce::Colour textColour (float alpha)
{
    return kx::themeColour (kx::ColourRole::text).withAlpha (alpha);
}

juce::Colour paneColour()
{
    return kx::activeTheme().backgroundColour (kx::Background::surfaceDark);
}

juce::Font regularFont (float height)
{
    // withHeight returns a copy, so the theme's own font keeps its height.
    return kx::activeTheme().regularFont.withHeight (height);
}

juce::Font boldFont (float height)
{
    return kx::activeTheme().boldFont.withHeight (height);
}

juce::Colour overviewColour (OverviewSegment segment)
{
    // band() is the index, so it must stay below numBands. An entry left without a value here
    // would be zero, which is fully transparent.
    constexpr juce::uint32 overviewColours[OverviewSegment::numBands] {
        0xFF641EB4, 0xFF7823C8, 0xFF9628D2, 0xFFB42DC8, 0xFFD22DAA, 0xFFE63778, 0xFFE64141, 0xFFEB6E23,
        0xFFF09B19, 0xFFE6C319, 0xFFC3D723, 0xFF78D237, 0xFF28C869, 0xFF23C8BE, 0xFF41B9E6, 0xFF69AFF5,
    };

    return juce::Colour (overviewColours[segment.band()]);
}

juce::Colour colourOf (const MediaExplorerFileData& data)
{
    // The file's own colour counts only if it is a palette index; defaultColor is used as it
    // comes.
    return juce::Colour (paletteColour (isPaletteIndex (data.color) ? data.color : data.defaultColor).argb);
}

juce::String truncateFromStart (const juce::String& name, const juce::Font& font, int maxWidth)
{
    const juce::String ellipsis ("...");
    // The text's width is cut to whole pixels, so 50.7 still fits into 50.
    const auto fits = [&] (const juce::String& text) { return (int) textWidth (font, text) <= maxWidth; };

    if (maxWidth < 1)
        return {};

    if (fits (name))
        return name;

    // Drops characters from the front until the rest fits, so "kick_120" is first tried as
    // "...ick_120". At least the last character is kept in each try; if even that is too wide, the
    // bare dots are returned whatever their width.
    for (int dropped = 1; dropped < name.length(); ++dropped)
        if (const auto shortened = ellipsis + name.substring (dropped); fits (shortened))
            return shortened;

    return ellipsis;
}

void drawText (juce::Graphics& g, const juce::String& text, juce::Rectangle<int> area, const juce::Font& font,
               juce::Colour colour, juce::Justification justification)
{
    g.setFont (font);
    g.setColour (colour);
    g.drawText (text, area, justification, true);
}

void drawFileName (juce::Graphics& g, const juce::File& file, juce::Rectangle<int> area, juce::Colour colour)
{
    const auto font = regularFont (11.0f);
    const auto name = truncateFromStart (file.getFileNameWithoutExtension(), font, area.getWidth());

    // The name was measured in whole pixels; without the spare one JUCE would cut its end after all.
    drawText (g, name, area.withTrimmedRight (-1), font, colour);
}

void drawIcon (juce::Graphics& g, int icon, Area box, juce::Colour colour)
{
    g.setColour (colour);
    IconSet::drawIcon (g, icon, box);
}

void drawInstrumentTile (juce::Graphics& g, const MediaExplorerFileData& data, Area tile)
{
    g.setColour (colourOf (data));
    g.fillRoundedRectangle (tile, 3.0f);
    drawIcon (g, data.icon, tile.withSizeKeepingCentre (14.0f, 14.0f), juce::Colours::black.withAlpha (0.6f));
}

void drawSeparator (juce::Graphics& g, int y, int panelWidth)
{
    g.setColour (textColour (separatorAlpha));
    // Only the ends are inset, so the line stays one pixel high.
    g.fillRect (juce::Rectangle (0, y, panelWidth, 1).reduced (ExplorerLayout::margin, 0));
}
} // namespace quarvel::mediaPainting
