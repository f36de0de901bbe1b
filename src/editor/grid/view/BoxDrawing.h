#pragma once

#include "editor/grid/GridGeometry.h"

// What the boxes and buttons of the grid are drawn from. Everything goes into the cell-sized square at the origin, and
// in the current colour unless it is given one.
namespace quarvel::grid
{
inline const juce::Rectangle<int> square { cellSize, cellSize };
inline constexpr float outlineThickness = 3.0f;

/** The text on the buttons and on the grid's background, which are dark in both themes. */
inline const juce::Colour buttonText { 0xFFDDDDDD };

void fillSquare (juce::Graphics&, juce::Colour);
void outlineSquare (juce::Graphics&, juce::Colour);

void drawLabel (juce::Graphics&, const juce::String&, float fontHeight, juce::Rectangle<int>,
                juce::Justification = juce::Justification::centred);

/** In the middle; the longer the name, the smaller its letters. */
void drawName (juce::Graphics&, const juce::String&);

/** Along the bottom, under a picture. */
void drawSmallName (juce::Graphics&, const juce::String&);
/** At the bottom left, ending before the box's number. */
void drawNameBesideNumber (juce::Graphics&, const juce::String&);

void drawBoxNumber (juce::Graphics&, int pad);
void drawGroup (juce::Graphics&, int group);
void drawLoopMark (juce::Graphics&, bool loops);
void drawPicture (juce::Graphics&, int iconIndex);
void drawErrorMark (juce::Graphics&);
void drawStopCorner (juce::Graphics&);

/** The face of a stop box, and of the button above a column. */
void drawStopCaption (juce::Graphics&, int group);
} // namespace quarvel::grid
