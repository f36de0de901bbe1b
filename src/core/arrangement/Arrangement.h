#pragma once

#include "core/arrangement/ResolvedTimeline.h"
#include "core/events/EventEmitter.h"

#include <atomic>
#include <memory>

namespace quarvel
{
/** Hands the resolved timeline from the message thread, which builds it, to those who play and paint it.

    The audio thread tries `timelineLock` and reads `resolved()` while it holds it; everybody else takes a
    `snapshot()`, which never gets in its way. Under the sample lock, the timeline lock may only be tried.
*/
class Arrangement
{
public:
    Arrangement();

    /** Message thread. Holds the lock for one pointer swap, and not at all when nothing changed. */
    void install (ResolvedTimeline timeline, const LaneFlags& enabled);

    /** Any thread but the audio thread. Never null. */
    std::shared_ptr<const ResolvedTimeline> snapshot() const;

    /** Only while holding `timelineLock`. */
    const ResolvedTimeline& resolved() const { return *current; }

    /** Any thread. False for a lane that solo or mute silences. */
    LaneFlags enabledLanes() const;

    juce::CriticalSection timelineLock;

    /** Published on the message thread after every `install`. */
    EventEmitter<> rebuilt;

private:
    void swapIn (ResolvedTimeline timeline);

    std::shared_ptr<const ResolvedTimeline> current;
    mutable juce::SpinLock snapshotLock;
    std::array<std::atomic<bool>, numLanes> laneEnabled;
};
} // namespace quarvel
