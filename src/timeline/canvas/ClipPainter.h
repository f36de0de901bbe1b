#pragma once

#include "timeline/canvas/CanvasGeometry.h"
#include "widgets/Shapes.h"

namespace quarvel::canvas
{
constexpr float cornerRadius = 4.0f;

/** The clip's own colour, or the theme's for a clip that has none or cannot play. */
juce::Colour colourOf (const TimelineSlot& clip);

/** The part of a clip's rectangle that lies in the table's rows. */
juce::Rectangle<int> visiblePartOf (juce::Rectangle<int> bounds);

/** Square where the clip runs on out of view. */
Shapes::Corners cornersOf (juce::Rectangle<int> bounds);

/** Paints as much of a clip as is in view. `bounds` are those of the whole clip. */
void paintClip (juce::Graphics&, const TimelineSlot& clip, juce::Rectangle<int> bounds, juce::Colour fill);

/** Paints a see-through clip that follows the pointer. */
void paintGhost (juce::Graphics&, const TimelineSlot& clip, juce::Rectangle<int> bounds);
} // namespace quarvel::canvas
