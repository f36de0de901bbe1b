#pragma once

#include "core/arrangement/TimelineModel.h"

#include <functional>

namespace quarvel
{
/** What the arrangement needs to know about a box that a clip names. */
struct ClipSource
{
    BoxKind kind = BoxKind::empty;
    juce::String name;
    int icon = 0;
    int colour = 0;
    int group = -1;
    int lengthBars = 1;
    int bpm = 0; ///< 0 when the box has none
    bool loop = true;
    bool off = false;
    bool hasSample = false; ///< whether the box's audio is loaded
};

struct ResolveOptions
{
    int beatsPerBar = 4;
    bool strictMode = false; ///< a loop may only play in its own group's lane
    LaneFlags enabledLanes = allLanes;
};

/** Works out what every cell plays and when the sample tracks hit. A clip that cannot play becomes a cell with a
    status text and no steps. `describeBox` is asked once for each box id in use. */
ResolvedTimeline resolveTimeline (const TimelineModel& model, const std::function<ClipSource (int boxId)>& describeBox,
                                  const ResolveOptions& options);
} // namespace quarvel
