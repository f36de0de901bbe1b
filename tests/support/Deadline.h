#pragma once

#include "support/MessageLoop.h"

#include <gtest/gtest.h>
#include <juce_core/juce_core.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace quarvel::test
{

/** Fails the test when it has not been destroyed within the time given, and then calls `stop`, which may end what the
    step waits for: a process, say, that it then sees end. A step that still has not returned a minute later holds
    a thread or state that nobody can join or free, so the program ends there, with that failure printed, rather than
    hang until the test runner gives up on it or crash once the test's state has gone. */
class Deadline
{
public:
    Deadline (std::chrono::milliseconds limit, std::string step, std::function<void()> stop = {})
        : watch (
            [this, limit, what = std::move (step), stop = std::move (stop)]
            {
                std::unique_lock lock (mutex);
                const auto met = [this] { return isMet; };

                if (changed.wait_for (lock, limit, met))
                    return;

                ADD_FAILURE() << what << " took longer than " << limit.count() << " ms";

                if (stop != nullptr)
                    stop();

                if (! changed.wait_for (lock, std::chrono::minutes (1), met))
                {
                    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
                    std::printf ("[  FAILED  ] %s.%s, which ends the program: %s never returned\n",
                                 test != nullptr ? test->test_suite_name() : "", test != nullptr ? test->name() : "",
                                 what.c_str());
                    std::fflush (stdout);
                    std::_Exit (EXIT_FAILURE);
                }
            })
    {
    }

    ~Deadline()
    {
        {
            const std::scoped_lock lock (mutex);
            isMet = true;
        }

        changed.notify_one();
        watch.join();
    }

private:
    std::mutex mutex;
    std::condition_variable changed;
    bool isMet = false;
    std::thread watch; // last, so that it starts once the rest is there
};

/** Joins a thread of the test's, which the test fails when it has not ended within `hangLimit`; see `Deadline`. */
inline void joinInTime (std::thread& thread, const std::string& what)
{
    const Deadline deadline (hangLimit, what);
    thread.join();
}

/** Runs `work` on a thread of its own, as a host's thread calls in, and waits for it to end; see `joinInTime`. */
inline void runOnAnotherThread (const std::function<void()>& work, const std::string& what = "the other thread")
{
    std::thread thread (work);
    joinInTime (thread, what);
}

/** A std::jthread whose end the test waits for within `hangLimit`: when it goes, it asks the thread to stop and
    joins it, as a std::jthread does, but a thread that does not end fails the test; see `Deadline`. */
class JoinedThread
{
public:
    template <typename Work>
    explicit JoinedThread (Work&& work, std::string step = "a thread of the test's")
        : what (std::move (step)), thread (std::forward<Work> (work))
    {
    }

    JoinedThread (JoinedThread&&) noexcept = default;

    ~JoinedThread()
    {
        if (! thread.joinable())
            return;

        thread.request_stop();
        const Deadline deadline (hangLimit, what);
        thread.join();
    }

private:
    std::string what;
    std::jthread thread;
};

/** What a process that the test started writes, once it has closed its output and ended. One that runs past
    `hangLimit` fails the test and is killed, which ends the wait. */
inline juce::String outputOf (juce::ChildProcess& process, const std::string& what)
{
    const Deadline deadline (hangLimit, what, [&process] { process.kill(); });
    auto output = process.readAllProcessOutput();
    EXPECT_TRUE (process.waitForProcessToFinish ((int) std::chrono::milliseconds (hangLimit).count()))
        << what << " closed its output but did not end";
    return output;
}

} // namespace quarvel::test
