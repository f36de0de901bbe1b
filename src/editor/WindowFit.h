#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// How large and where the window may be on its display, so that its edges, its title bar and the arranger's transport
// stay within reach. Zooms are in hundredths of a percent, as "windowScale". Message thread.
namespace quarvel::windowFit
{
/** The largest zoom up to the chosen one at which a window of this size fits an area of this size, both measured at
    100 %: the chosen zoom when it fits, else the largest zoom step below it that does, else the smallest step. */
int largestZoomThatFits (int chosenZoom, juce::Point<int> windowSize, juce::Point<int> areaSize);

/** The same for a window on the desktop: its size with its frame, against the usable area of its display. */
int largestZoomThatFits (int chosenZoom, const juce::Component& window);

/** The window moved as little as it takes to lie inside the area; one larger than the area keeps its top left corner
    in it, where the title bar is. */
juce::Rectangle<int> keptInside (juce::Rectangle<int> window, juce::Rectangle<int> area);

/** Moves a window of the desktop, with its frame, into the usable area of its display. */
void keepOnDisplay (juce::Component& window);
} // namespace quarvel::windowFit
