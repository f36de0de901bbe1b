#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

namespace quarvel::test
{

/** Fails the test when it has not been destroyed within the time given. A step that never returns leaves a thread
    that nobody can join, so when it is still there a minute later, the program ends with that failure rather than
    hanging until the test runner gives up on it. */
class Deadline
{
public:
    Deadline (std::chrono::milliseconds limit, std::string step)
        : watch (
            [this, limit, what = std::move (step)]
            {
                std::unique_lock lock (mutex);
                const auto met = [this] { return isMet; };

                if (changed.wait_for (lock, limit, met))
                    return;

                ADD_FAILURE() << what << " took longer than " << limit.count() << " ms";

                if (! changed.wait_for (lock, std::chrono::minutes (1), met))
                {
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

} // namespace quarvel::test
