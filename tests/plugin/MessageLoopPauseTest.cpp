#include "plugin/MessageLoopPause.h"
#include "support/Deadline.h"
#include "support/MessageLoop.h"

#include <gtest/gtest.h>

#include <atomic>

namespace quarvel
{
namespace
{
/** Whether a pause that a host's thread makes, as it builds an instance, holds the loop while this thread, the message
    thread, is busy with something else. */
bool pausesABusyLoop()
{
    bool paused = false;
    test::runOnAnotherThread ([&paused] { paused = MessageLoopPause().isPaused(); }, "the pause of a busy loop");
    return paused;
}

/** The same, while this thread runs the loop. */
bool pausesARunningLoop()
{
    std::atomic<bool> paused = false, made = false;

    const test::JoinedThread host (
        [&]
        {
            paused = MessageLoopPause().isPaused();
            made = true;
        },
        "the pause of a running loop");

    EXPECT_TRUE (test::waitUntil ([&made] { return made.load(); }));
    return paused;
}
} // namespace

// A message thread that is busy for long, or waits for something that never comes, is not waited for by the host's
// thread that builds an instance, nor by the next one, until it has run again.
TEST (MessageLoopPauseThreads, GivesUpOnALoopThatDoesNotAnswerUntilItHasRun)
{
    EXPECT_TRUE (pausesARunningLoop());
    EXPECT_FALSE (pausesABusyLoop());
    EXPECT_FALSE (pausesABusyLoop());

    test::deliverMessages();
    EXPECT_TRUE (pausesARunningLoop());
}
} // namespace quarvel
