#pragma once

#include "timeline/canvas/ClipDrag.h"
#include "timeline/editing/ClipSelection.h"

#include <memory>

namespace quarvel::canvas
{
/** A rectangle of cells that is being drawn with the right button. */
struct RubberBand
{
    int firstBar() const { return std::min (from.bar, to.bar); }
    int lastBar() const { return std::max (from.bar, to.bar); }
    int firstLane() const { return std::min (from.lane, to.lane); }
    int lastLane() const { return std::max (from.lane, to.lane); }

    Cell from, to;
};

/** Everything the canvas shows. The timeline is a snapshot, so a rebuild never changes it under a painter. */
struct Scene
{
    std::shared_ptr<const ResolvedTimeline> timeline = std::make_shared<const ResolvedTimeline>();
    LaneFlags enabledLanes = allLanes;
    Viewport view;
    Markers markers;
    ClipSelection selection;
    std::optional<ClipDrag> drag;
    std::optional<RubberBand> band;
    double cursorBar = 0.0;
};

/** The layer that stands still during playback: cells, clips, outlines and markers. Only the bars in view cost time. */
void paintCells (juce::Graphics&, const Scene&);

/** What moves above it: ghosts, the play cursor and the rubber band. */
void paintDragOverlay (juce::Graphics&, const Scene&);
} // namespace quarvel::canvas
