#pragma once

#include <juce_events/juce_events.h>

namespace quarvel
{
/** Holds the message loop still while it lives, as far as the loop answers.

    On Linux the loop may run on a thread other than the host's, where it would fire the timers of an instance that a
    host's thread is still building. A loop that has not answered within a few seconds is not waited for: its thread
    may be waiting for an X display that never answers, which is then hung up on (see `hangUpUnansweredDisplay`), and
    the loop answers soon after; one that still does not is given up on, and no pause waits for it again until it has
    run. Made and destroyed on one thread.
*/
class MessageLoopPause
{
public:
    MessageLoopPause();

    /** Whether the loop is held. */
    bool isPaused() const { return paused; }

private:
    juce::MessageManager::Lock lock;
    bool paused = false;
};
} // namespace quarvel
