#include "plugin/MessageLoopStandIn.h"
#include "plugin/JuceMessageThread.h"
#include "support/MessageLoop.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace quarvel
{
namespace
{
/** What JUCE's VST3 wrapper does on a host's thread that hands the plug-in its run loop, and whenever that thread calls
    in to run it: JUCE's thread is stopped, and the host's thread becomes the message thread. */
void takeTheLoopAsAHostDoes (JuceMessageThread& juceThread)
{
    if (juceThread.isRunning())
        juceThread.stop();

    juce::MessageManager::getInstance()->setCurrentThreadAsMessageThread();
}
} // namespace

TEST (MessageLoopThreads, AHostThreadThatTakesTheLoopBackRunsNoMessageUntilTheStandInsHasEnded)
{
    // The wrapper starts JUCE's thread with the first instance. The host takes the loop and then leaves it, as a
    // headless export does, until an offline block finds it stalled.
    JuceMessageThread juceThread;
    takeTheLoopAsAHostDoes (juceThread);
    ASSERT_TRUE (MessageLoopStandIn::serve());

    std::atomic<bool> standInRunning { false }, hostRan { false }, overlapped { false };
    int touchedByBoth = 0; // Unguarded, so that ThreadSanitizer tells of an overlap however it falls.

    // The stand-in's message runs until the host's begins, or until the host asks the stand-in to end.
    juce::MessageManager::callAsync (
        [&]
        {
            standInRunning = true;
            ++touchedByBoth;

            while (! hostRan && ! juce::Thread::currentThreadShouldExit())
                std::this_thread::yield();

            standInRunning = false;
        });

    ASSERT_TRUE (test::waitOffTheLoop ([&] { return standInRunning.load(); }));

    takeTheLoopAsAHostDoes (juceThread);
    juce::MessageManager::callAsync (
        [&]
        {
            overlapped = standInRunning.load();
            ++touchedByBoth;
            hostRan = true;
        });

    ASSERT_TRUE (test::waitUntil ([&] { return hostRan.load(); }));
    EXPECT_FALSE (overlapped);
    EXPECT_EQ (touchedByBoth, 2);
}

} // namespace quarvel
