#include "engine/loops/PlayerEventOutbox.h"

namespace quarvel
{
void PlayerEventOutbox::post (const PlayerEvent& event) noexcept
{
    const juce::ScopedLock scopedLock (lock);

    if (numPosted - numTaken < events.size())
        events[numPosted++ % events.size()] = event;
}

std::optional<PlayerEvent> PlayerEventOutbox::takeNext() noexcept
{
    const juce::ScopedLock scopedLock (lock);
    return numTaken < numPosted ? std::optional (events[numTaken++ % events.size()]) : std::nullopt;
}

void PlayerEventOutbox::flush()
{
    // An event that is posted just as another thread finishes here leaves with the next span of audio.
    juce::Thread::ThreadID nobody = nullptr;

    if (! flushingThread.compare_exchange_strong (nobody, juce::Thread::getCurrentThreadId()))
        return;

    while (const auto event = takeNext())
        publishPlayerEvent (*event);

    flushingThread = nullptr;
}
} // namespace quarvel
