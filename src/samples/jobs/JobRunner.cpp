#include "samples/jobs/JobRunner.h"

#include <limits>

namespace quarvel
{
namespace
{
/** How long the message thread applies results at a stretch before it turns to its other messages. A load of many
    short samples posts them faster than they are applied, and a host that closes the plug-in, or restores another
    project, waits for the message thread meanwhile. */
constexpr double deliverySliceMs = 20.0;
} // namespace

JobRunner::JobRunner (juce::String threadName) : name (std::move (threadName)) {}

JobRunner::~JobRunner()
{
    stopAndJoin();
    cancelPendingUpdate();
}

bool JobRunner::start (Work work, Ending onEnded)
{
    if (busy.exchange (true))
        return false;

    ending = std::move (onEnded);
    stopRequested = false;
    thread = std::thread (&JobRunner::run, this, std::move (work));
    return true;
}

void JobRunner::stop()
{
    stopAndJoin();
    deliver (std::numeric_limits<double>::infinity());
}

void JobRunner::abandon()
{
    stopAndJoin();
    results.clear();

    if (busy)
        finish();
}

void JobRunner::stopAndJoin()
{
    stopRequested = true;

    if (thread.joinable())
        thread.join();
}

void JobRunner::run (const Work& work)
{
    juce::Thread::setCurrentThreadName (name);
    work (
        { [this] { return stopRequested.load(); }, [this] (std::function<void()> call) { post (std::move (call)); } });
    post ([this] { finish(); });
}

void JobRunner::handleAsyncUpdate()
{
    deliver (deliverySliceMs);
}

void JobRunner::deliver (double forMs)
{
    // One at a time, because a result may stop the job, start another or destroy the runner's owner.
    const juce::WeakReference<JobRunner> self (this);
    const auto endMs = juce::Time::getMillisecondCounterHiRes() + forMs;

    while (const auto result = self != nullptr ? takeNextResult() : nullptr)
    {
        result();

        if (self != nullptr && juce::Time::getMillisecondCounterHiRes() > endMs)
        {
            triggerAsyncUpdate(); // the rest after whatever else has come meanwhile
            return;
        }
    }
}

void JobRunner::post (std::function<void()> call)
{
    {
        const std::scoped_lock lock (resultsMutex);
        results.push_back (std::move (call));
    }

    triggerAsyncUpdate();
}

std::function<void()> JobRunner::takeNextResult()
{
    const std::scoped_lock lock (resultsMutex);

    if (results.empty())
        return nullptr;

    auto next = std::move (results.front());
    results.pop_front();
    return next;
}

void JobRunner::finish()
{
    if (thread.joinable())
        thread.join();

    const auto onEnded = std::exchange (ending, nullptr);
    busy = false;

    if (onEnded != nullptr)
        onEnded (stopRequested);
}
} // namespace quarvel
