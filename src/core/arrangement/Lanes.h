#pragma once

#include <array>

namespace quarvel
{
// The arrangement has twelve lanes: one for each loop group, then the sample tracks.
constexpr int numLoopLanes = 8;
constexpr int numSampleTracks = 4;
constexpr int numLanes = numLoopLanes + numSampleTracks;

constexpr int minTimelineBars = 16;
constexpr int maxTimelineBars = 999;

constexpr bool isLoopLane (int lane)
{
    return lane >= 0 && lane < numLoopLanes;
}
constexpr bool isSampleLane (int lane)
{
    return lane >= numLoopLanes && lane < numLanes;
}

/** The loop group (1 to 8) that a loop lane plays in. */
constexpr int groupOfLane (int lane)
{
    return lane + 1;
}
constexpr int laneOfGroup (int group)
{
    return group - 1;
}

/** One flag for each lane. */
using LaneFlags = std::array<bool, numLanes>;

constexpr LaneFlags allLanes = []
{
    LaneFlags flags {};
    flags.fill (true);
    return flags;
}();
} // namespace quarvel
