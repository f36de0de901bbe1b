#pragma once

#include "themes/ThemeRegistry.h"

namespace quarvel
{
/** The background of a group of controls: a strip with round ends on the panel. */
inline void paintStrip (juce::Graphics& g, juce::Rectangle<int> bounds)
{
    g.fillAll (kx::themeColour (kx::ColourRole::panel));
    g.setColour (kx::themeColour (kx::ColourRole::strip));
    g.fillRoundedRectangle (bounds.toFloat(), static_cast<float> (bounds.getHeight()) / 2.0f);
}

/** Chooses the colour of the text on a strip, and its font. */
inline void useStripText (juce::Graphics& g, const juce::Font& font)
{
    g.setColour (kx::themeColour (kx::ColourRole::text).withAlpha (0.75f));
    g.setFont (font);
}

/** In the theme's own font. */
inline void useStripText (juce::Graphics& g, float height)
{
    useStripText (g, kx::activeTheme().regularFont.withHeight (height));
}
} // namespace quarvel
