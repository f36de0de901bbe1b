#pragma once

#include "timeline/editing/TimelineStatus.h"

#include <juce_graphics/juce_graphics.h>

// What the arranger paints around its controls, in its own coordinates.
namespace quarvel
{
/** The panel, the frame around the table, and the titles of its columns. */
void paintArrangerFrame (juce::Graphics&, juce::Rectangle<int> bounds);

/** One box holds both messages: why the focused clip cannot play or, failing that, what is wrong with the whole. */
void paintArrangerStatus (juce::Graphics&, const TimelineStatus&, const std::optional<TimelineSlot>& focusedCell);
} // namespace quarvel
