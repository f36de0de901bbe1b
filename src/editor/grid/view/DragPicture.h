#pragma once

#include "editor/grid/edits/BoxPlacement.h"
#include "editor/grid/view/BoxPainters.h"

namespace quarvel
{
/** What floats above the pads: the boxes being dragged, and the outlines of the pads where boxes would land. */
struct DragPicture
{
    bool operator== (const DragPicture&) const = default;

    /** In the grid's coordinates; empty when there is nothing to draw. */
    juce::Rectangle<int> getBounds() const;
    void paint (juce::Graphics&) const;

    std::vector<BoxPaintArgs> boxes;
    juce::Point<int> offset;
    std::vector<int> outlinedPads;
    Placement::Fit fit = Placement::Fit::fits;
};
} // namespace quarvel
