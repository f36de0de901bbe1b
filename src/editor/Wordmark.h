#pragma once

#include <juce_graphics/juce_graphics.h>

namespace quarvel
{

/** Draws the logo, four pads and the product's name, in the active theme's colours. Sharp at every zoom. */
void drawWordmark (juce::Graphics&, juce::Rectangle<float> area);

} // namespace quarvel
