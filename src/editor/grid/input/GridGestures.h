#pragma once

#include "editor/grid/edits/BoxPlacement.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

namespace quarvel
{
class OrvAudioProcessor;

/** The boxes that the mouse carries. */
struct BoxDrag
{
    std::vector<int> pads;
    juce::Point<int> offset;
    Placement placement;
};

/** What the mouse does on the grid from a press to its release. Message thread. */
class GridGesture
{
public:
    /** The gesture that a press starts, which depends on the open editor; null when the press is all there is to it.
        Positions are the grid's. */
    static std::unique_ptr<GridGesture> begin (OrvAudioProcessor&, juce::Point<int> position, juce::ModifierKeys);

    /** A gesture that ends without a release changes nothing more, and leaves no pad down. */
    virtual ~GridGesture() = default;

    virtual void drag (juce::Point<int> /*position*/, juce::Point<int> /*screenPosition*/) {}
    virtual void release() {}

    /** Null unless boxes are being dragged. */
    virtual const BoxDrag* getBoxDrag() const { return nullptr; }
};
} // namespace quarvel
