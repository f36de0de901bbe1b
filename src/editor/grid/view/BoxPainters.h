#pragma once

#include "core/model/PadGridModel.h"

#include <juce_graphics/juce_graphics.h>

namespace quarvel
{
/** All that decides how a box looks, besides the theme. A cell repaints when this changes, so a field that the box
    does not show keeps its default. */
struct BoxPaintArgs
{
    bool operator== (const BoxPaintArgs&) const = default;

    bool showsDetails() const { return hovered || selected; }

    BoxView box;
    int pad = 0;

    bool hovered = false;
    bool selected = false;
    bool held = false;
    bool dragged = false;

    bool flashing = false; ///< It waits for the bar line, and the flash is in its dark half.
    bool pulsing = false;
    float pulseLevel = 0.0f;
    std::optional<float> progress; ///< From 0 to 1, while its voice plays.

    bool outputAvailable = true;
    bool tempoMismatch = false;               ///< Loop boxes: the transport runs at another tempo.
    GroupState groupState = GroupState::idle; ///< Stop boxes.
    bool showsNoteName = false;               ///< Empty boxes.
};

/** Paints a box of any kind into the cell-sized square at the origin. */
void paintBox (juce::Graphics&, const BoxPaintArgs&);
} // namespace quarvel
