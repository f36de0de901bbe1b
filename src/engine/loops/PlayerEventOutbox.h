#pragma once

#include "core/events/ProcessEvents.h"

#include <array>
#include <atomic>

namespace quarvel
{
/** Keeps the events that arise under the sample lock until it has been released, because their listeners belong to
    other instances and take those instances' locks. Any thread; it never allocates.
*/
class PlayerEventOutbox
{
public:
    void post (const PlayerEvent&) noexcept;

    /** Publishes what waits, in order, unless that is being done already. The caller holds no lock. */
    void flush();

    /** True inside flush(): whatever is heard then is one of our own events. */
    bool isFlushingOnThisThread() const noexcept { return flushingThread == juce::Thread::getCurrentThreadId(); }

private:
    std::optional<PlayerEvent> takeNext() noexcept;

    juce::CriticalSection lock;
    std::array<PlayerEvent, 64> events;
    size_t numPosted = 0;
    size_t numTaken = 0;
    std::atomic<juce::Thread::ThreadID> flushingThread { nullptr };
};
} // namespace quarvel
