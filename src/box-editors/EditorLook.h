#pragma once

#include <juce_graphics/juce_graphics.h>

// What the box editors and the page editor paint alike, in the active theme.
namespace quarvel
{

/** The height of a message that stands in for controls, such as that nothing is selected. */
inline constexpr float noticeFontHeight = 15.4f;

/** Fills the background, then draws the rounded box that holds an editor's controls. */
void paintEditorPanel (juce::Graphics&, juce::Rectangle<int> box);

/** Sets the font and the colour of an editor's texts. */
void setEditorText (juce::Graphics&, float fontHeight, float opacity = 1.0f);

} // namespace quarvel
