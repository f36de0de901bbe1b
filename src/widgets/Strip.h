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

} // namespace quarvel
