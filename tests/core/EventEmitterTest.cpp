/*
 * Checks the guarantees that EventEmitter and Published give to listeners and readers. The first
 * two tests change the list of listeners, or publish again, from within a callback. The last two
 * run a second thread against the main one, to show that removing a listener waits for its running
 * call and that a reader's version stays whole while newer ones replace it.
 */
#include "core/events/EventEmitter.h"
#include "core/Published.h"
#include "support/Deadline.h"

#include <gtest/gtest.h>

namespace quarvel
{

TEST (EventEmitter, TheListMayChangeDuringAPublish)
{
    EventEmitter<int> emitter;
    std::string calls;
    Subscription first, second, third, late;

    // The callback goes on using its captures after unsubscribing itself, so it has to stay alive
    // until it returns. The second listener is removed before its turn and is skipped, and the
    // late one waits for the next publish: "13", then "3L".
    first = emitter.subscribe (
        [&] (int)
        {
            first.unsubscribe();
            second.unsubscribe();
            late = emitter.subscribe ([&] (int) { calls += "L"; });
            calls += "1";
        });
    second = emitter.subscribe ([&] (int) { calls += "2"; });
    third = emitter.subscribe ([&] (int) { calls += "3"; });

    emitter.publish (0);
    EXPECT_EQ (calls, "13");

    emitter.publish (0);
    EXPECT_EQ (calls, "133L");
}

TEST (EventEmitter, ANestedPublishFinishesBeforeTheOuterOneGoesOn)
{
    EventEmitter<char> emitter;
    std::string calls;

    const auto forwarder = emitter.subscribe (
        [&] (char event)
        {
            // Only 'o' is forwarded, which ends the recursion after one level. The recorder comes
            // later in the list and so sees 'i' before 'o'.
            if (event == 'o')
                emitter.publish ('i');
        });
    const auto recorder = emitter.subscribe ([&] (char event) { calls += event; });

    emitter.publish ('o');
    EXPECT_EQ (calls, "io");
}

TEST (EventEmitterThreads, AListenerIsNeverCalledAfterItsOwnerHasGone)
{
    EventEmitter<> emitter;
    const test::JoinedThread publisher (
        [&] (std::stop_token stop)
        {
            while (! stop.stop_requested())
                emitter.publish();
        });

    for (int round = 0; round < 200; ++round)
    {
        // The counter dies at the end of each round while the publisher keeps running. A call that
        // was still under way after unsubscribing would write to freed memory.
        const auto calls = std::make_unique<std::atomic<int>> (0);
        auto subscription = emitter.subscribe ([counter = calls.get()] { ++*counter; });

        // Makes sure the publisher is already calling this listener, so that the removal meets a
        // live stream of calls.
        ASSERT_TRUE (test::waitOffTheLoop ([&] { return *calls > 0; }));

        subscription.unsubscribe();
        const int callsAtRemoval = *calls;
        std::this_thread::yield();
        EXPECT_EQ (*calls, callsAtRemoval);
    }
}

TEST (PublishedThreads, AReaderKeepsItsVersionWhileNewOnesArrive)
{
    Published<std::vector<int>> published;
    const test::JoinedThread reader (
        [&] (std::stop_token stop)
        {
            while (! stop.stop_requested())
            {
                const auto values = published.read();
                // Every version is 64 equal numbers. Two unequal neighbours would mean that the
                // reader saw a mix of versions or one already released.
                EXPECT_EQ (std::ranges::adjacent_find (*values, std::not_equal_to()), values->end());
            }
        });

    for (int version = 0; version < 5000; ++version)
        published.publish (std::make_unique<std::vector<int>> (64, version));
}

} // namespace quarvel
