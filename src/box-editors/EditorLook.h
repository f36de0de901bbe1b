#pragma once

#include <juce_graphics/juce_graphics.h>

#include <optional>

// What the box editors and the page editor paint alike, in the active theme.
namespace quarvel
{

/** The height of a message that stands in for controls, such as that nothing is selected. */
inline constexpr float noticeFontHeight = 15.4f;

/** Between a kind editor's box and its lower edge, so that the box ends level with the grid. */
inline constexpr int panelBottomMargin = 13;

/** Fills the background, then draws the rounded box that holds an editor's controls, in the theme's colour unless
    another is given. */
void paintEditorPanel (juce::Graphics&, juce::Rectangle<int> box, std::optional<juce::Colour> fill = {});

/** The panel of a kind editor that has these bounds, with the id of its box in the corner. */
void paintBoxPanel (juce::Graphics&, juce::Rectangle<int> bounds, int boxId);

/** Sets the colour of an editor's texts, and their font. */
void setEditorText (juce::Graphics&, const juce::Font&, float opacity = 1.0f);

/** In the theme's own font. */
void setEditorText (juce::Graphics&, float fontHeight, float opacity = 1.0f);

} // namespace quarvel
