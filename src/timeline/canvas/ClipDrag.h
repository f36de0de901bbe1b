#pragma once

#include "timeline/canvas/CanvasGeometry.h"

namespace quarvel::canvas
{
/** One drag on the canvas, from press to release: what is held, where it would land, and whether it may.
    It changes nothing itself. */
class ClipDrag
{
public:
    /** Moves `clips`, of which `grabbed` is the one under the pointer. */
    static ClipDrag move (ClipList clips, TimelineSlot grabbed, juce::Point<int> press, const Viewport& view);
    static ClipDrag resize (const TimelineSlot& clip, ClipEdge edge, juce::Point<int> press, const Viewport& view);

    /** Brings a box in from the grid as a clip of one bar. */
    static ClipDrag fromGrid (const TimelineSlot& box);

    /** Follows the pointer. While it is outside the table, the last target stays. */
    void update (juce::Point<int> newPointer, const Viewport& view, const ResolvedTimeline& timeline, bool strictMode);

    bool isResize() const { return edge.has_value(); }
    bool isFromGrid() const { return ! pressedCell; }
    bool isMultiple() const { return held.size() > 1; }

    /** False while the drag may still turn out to be a click. */
    bool hasMoved() const { return moved; }
    bool isInDeleteZone() const;

    const TimelineSlot& grabbedClip() const { return grabbed; }
    const ClipList& heldClips() const { return held; }

    /** The held clips that were on the timeline, and leave their cells. */
    ClipList liftedClips() const { return isFromGrid() ? ClipList() : held; }

    /** The held clips where they would land; empty until the pointer has been over a cell. */
    const ClipList& targets() const { return landing; }
    bool canDrop() const { return valid; }
    bool changesTimeline() const { return valid && landing != liftedClips(); }

    /** Whether the targets are worth showing, as valid or not. */
    bool showsTargets() const;

    /** Where a held clip is drawn while it follows the pointer. */
    juce::Rectangle<int> ghostBounds (const TimelineSlot& clip) const;

private:
    ClipDrag (ClipList clips, TimelineSlot grabbedClip);

    void aimAt (Cell cell, const ResolvedTimeline& timeline, bool strictMode);

    ClipList held, landing;
    TimelineSlot grabbed;
    std::optional<ClipEdge> edge;
    std::optional<Cell> pressedCell;
    Viewport viewAtPress;
    juce::Point<int> press, pointer;
    bool moved = false, valid = false;
};
} // namespace quarvel::canvas
