#pragma once

#include <juce_events/juce_events.h>

#include <deque>
#include <mutex>
#include <thread>

namespace quarvel
{
/** Runs one job at a time on a thread of its own, and hands what the job posts to the message thread, in order and
    20 ms' worth at a time, so that a long job does not hold up the thread's other messages.

    Used on the message thread; only isBusy() may be called elsewhere. Destroying it stops and joins the job, and
    nothing the job posted runs afterwards.
*/
class JobRunner : private juce::AsyncUpdater
{
public:
    /** The running job's side of the runner. */
    struct Worker
    {
        std::function<bool()> shouldStop;

        /** Queues a call for the message thread. */
        std::function<void (std::function<void()>)> post;
    };

    using Work = std::function<void (const Worker&)>;
    using Ending = std::function<void (bool wasStopped)>;

    explicit JobRunner (juce::String threadName);
    ~JobRunner() override;

    /** False, with nothing started, while busy. onEnded follows everything the job posted, and may start the next job.
     */
    bool start (Work, Ending onEnded);

    /** Stops and joins the job, then delivers what it had posted, and its ending, before returning. */
    void stop();

    /** The same, but results that have not been delivered yet are thrown away. */
    void abandon();

    /** True from start() until the thread has ended and its results have been delivered. */
    bool isBusy() const noexcept { return busy; }

private:
    void run (const Work&);
    void stopAndJoin();
    void handleAsyncUpdate() override;
    void deliver (double forMs);
    void post (std::function<void()>);
    std::function<void()> takeNextResult();
    void finish();

    const juce::String name;
    std::thread thread;
    Ending ending;
    std::atomic<bool> busy = false, stopRequested = false;

    std::mutex resultsMutex;
    std::deque<std::function<void()>> results;

    JUCE_DECLARE_WEAK_REFERENCEABLE (JobRunner)
};
} // namespace quarvel
