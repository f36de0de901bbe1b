#pragma once

#include "timeline/editing/TimelineStatus.h"

#include <juce_graphics/juce_graphics.h>

// What the arranger paints around its controls, in its own coordinates.
namespace quarvel
{
/** The panel, the frame around the table, and the titles of its columns. */
void paintArrangerFrame (juce::Graphics&, juce::Rectangle<int> bounds);

/** Why the focused clip cannot play, and over its end what is wrong with the arrangement as a whole. */
void paintArrangerStatus (juce::Graphics&, const TimelineStatus&, const std::optional<TimelineSlot>& focusedCell);
} // namespace quarvel
