#pragma once

#include "core/arrangement/ResolvedTimeline.h"

namespace quarvel
{
/** The most serious thing wrong with an arrangement. The message is empty when all is well. */
struct TimelineStatus
{
    bool operator== (const TimelineStatus&) const = default;

    juce::String message;
    bool isError = false; ///< otherwise a warning
};

TimelineStatus validateTimeline (const ResolvedTimeline& timeline, int projectBpm);
} // namespace quarvel
