/*
 * Waits for conditions with or without running the message loop, and counts on each thread how
 * deep it is in the loop, so that a failure handler can tell when it must not throw.
 */
#include "support/MessageLoop.h"

#include <gtest/gtest.h>
#include <juce_events/juce_events.h>

#include <thread>

namespace quarvel::test
{

namespace
{
// A count and not a flag: a message may itself wait, and leaving that inner wait must not mark the
// outer one as over.
thread_local int loopDepth = 0;
}

bool waitUntil (const std::function<bool()>& condition)
{
    const auto giveUp = std::chrono::steady_clock::now() + hangLimit;

    while (! condition())
    {
        if (std::chrono::steady_clock::now() > giveUp)
            return false;

        const struct InTheLoop
        {
            InTheLoop() { ++loopDepth; }
            ~InTheLoop() { --loopDepth; }
        } inTheLoop;

        juce::MessageManager::getInstance()->runDispatchLoopUntil (2);
    }

    return true;
}

bool waitOffTheLoop (const std::function<bool()>& condition)
{
    const auto giveUp = std::chrono::steady_clock::now() + hangLimit;

    while (! condition())
    {
        if (std::chrono::steady_clock::now() > giveUp)
            return false;

        std::this_thread::yield();
    }

    return true;
}

bool isDeliveringMessages()
{
    return loopDepth > 0;
}

void deliverMessages()
{
    // Shared with the message, which may still run after a wait that gave up.
    const auto delivered = std::make_shared<bool> (false);
    juce::MessageManager::callAsync ([delivered] { *delivered = true; });
    EXPECT_TRUE (waitUntil ([&] { return *delivered; }));
}

} // namespace quarvel::test
