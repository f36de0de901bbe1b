#pragma once

#include "media-explorer/MediaFile.h"
#include "themes/ThemeRegistry.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** What the explorer's views draw alike, in the active theme. */
namespace quarvel::mediaPainting
{
using Area = juce::Rectangle<float>;

inline constexpr float separatorAlpha = 0.12f;
inline constexpr float hintAlpha = 0.75f; ///< As faint as small text can be and still be read in the Light theme.

juce::Colour textColour (float alpha = 1.0f);
juce::Colour paneColour();
juce::Font regularFont (float height);
juce::Font boldFont (float height);

/** From violet for the lowest band to blue for the highest. */
juce::Colour overviewColour (OverviewSegment);

/** The colour that a box made from this file would have. */
juce::Colour colourOf (const MediaExplorerFileData&);

/** Shortens a name at its start, because the end is where the names of one sample pack differ. */
juce::String truncateFromStart (const juce::String& name, const juce::Font&, int maxWidth);

void drawText (juce::Graphics&, const juce::String&, juce::Rectangle<int>, const juce::Font&, juce::Colour,
               juce::Justification = juce::Justification::centredLeft);
void drawFileName (juce::Graphics&, const juce::File&, juce::Rectangle<int>, juce::Colour);
void drawIcon (juce::Graphics&, int icon, Area, juce::Colour);

/** The file's instrument icon on a square of its colour. */
void drawInstrumentTile (juce::Graphics&, const MediaExplorerFileData&, Area tile);

/** A hairline across the panel, inside its margins. */
void drawSeparator (juce::Graphics&, int y, int panelWidth);
} // namespace quarvel::mediaPainting
