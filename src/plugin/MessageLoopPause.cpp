#include "plugin/MessageLoopPause.h"

#include "plugin/UnansweredDisplay.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace quarvel
{
namespace
{
/** How long one try for the loop waits, and how many tries there are: JUCE opens its display twice before it goes
    on without one, and each opening may have to be hung up on. */
constexpr std::chrono::seconds tryTime { 1 };
constexpr int tries = 5;

/** False from the moment that a pause gave up on the loop until the loop has run again. */
std::atomic<bool> loopAnswers { true };

/** Takes the lock, unless that takes longer than the time given. */
bool enterWithin (juce::MessageManager::Lock& lock, std::chrono::milliseconds limit)
{
    std::mutex mutex;
    std::condition_variable done;
    bool entered = false;

    std::thread timeout (
        [&]
        {
            std::unique_lock waiting (mutex);

            if (! done.wait_for (waiting, limit, [&] { return entered; }))
                lock.abort();
        });

    const auto gained = lock.tryEnter();

    {
        const std::scoped_lock finished (mutex);
        entered = true;
    }

    done.notify_one();
    timeout.join();
    return gained;
}
} // namespace

MessageLoopPause::MessageLoopPause()
{
    if (juce::MessageManager::getInstanceWithoutCreating() == nullptr || ! loopAnswers.load())
        return;

    for (int attempt = 0; attempt < tries && ! paused; ++attempt)
    {
        paused = enterWithin (lock, tryTime);

        if (! paused)
            hangUpUnansweredDisplay();
    }

    if (! paused && loopAnswers.exchange (false))
        juce::MessageManager::callAsync ([] { loopAnswers = true; });
}
} // namespace quarvel
