/*
 * Replaces the current timeline as one immutable shared object, so readers see the old one or the
 * new one whole, while the lane flags travel beside it as separate atomics.
 */
#include "core/arrangement/Arrangement.h"

#include <algorithm>

namespace quarvel
{
Arrangement::Arrangement() : current (std::make_shared<const ResolvedTimeline>())
{
    std::fill (laneEnabled.begin(), laneEnabled.end(), true);
}

void Arrangement::install (ResolvedTimeline timeline, const LaneFlags& enabled)
{
    std::copy (enabled.begin(), enabled.end(), laneEnabled.begin());

    // Comparing needs no lock, since the pointer is replaced only on this same thread.
    if (timeline != *current)
        swapIn (std::move (timeline));

    // Sent even when the timeline is equal, because the lane flags may have changed alone.
    rebuilt.publish();
}

void Arrangement::swapIn (ResolvedTimeline timeline)
{
    // Declared before the locks, so the outgoing timeline is freed after they are released.
    auto other = std::make_shared<const ResolvedTimeline> (std::move (timeline));

    const juce::ScopedLock playback (timelineLock);
    const juce::SpinLock::ScopedLockType painters (snapshotLock);
    current.swap (other);
}

std::shared_ptr<const ResolvedTimeline> Arrangement::snapshot() const
{
    const juce::SpinLock::ScopedLockType lock (snapshotLock);
    return current;
}

LaneFlags Arrangement::enabledLanes() const
{
    LaneFlags lanes;
    std::ranges::copy (laneEnabled, lanes.begin());
    return lanes;
}
} // namespace quarvel
