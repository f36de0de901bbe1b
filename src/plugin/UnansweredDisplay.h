#pragma once

#include <memory>

namespace quarvel
{
/** Ends the wait of JUCE's message thread for an X display that never answers as JUCE opens it.

    JUCE's window system connects to the display on the message thread, which in a plug-in is one that JUCE has started
    for it, and waits there for the display's every answer without bound: for its greeting, and for the replies of the
    questions that JUCE asks as it sets itself up. A display that has stopped answering, or whose forwarding has
    stalled, would hold that thread for ever, and with it every host's thread that waits for the message loop. This
    hangs up the connection that the thread is waiting on: a display that has not greeted yet then fails to open, and
    JUCE goes on without one; one that has is lost, as a display that breaks is (see `surviveLossOfDisplay`). Nothing
    is done once JUCE's window system is set up, nor to a connection that is not to a server, such as the end of a
    socket pair that JUCE's own message queue is. True when it has hung one up. Any thread but the message thread.
*/
bool hangUpUnansweredDisplay();

/** Hangs up, while it lives, every X display that leaves JUCE's message thread waiting on it for more than a second
    as JUCE opens it, as `hangUpUnansweredDisplay` does.

    The thread that JUCE's VST3 wrapper starts for the message loop opens the display as the host first asks for the
    wrapper's factory, before any code of the plug-in's runs. Where the host offers a run loop, as JUCE 8's hosts do,
    the wrapper then stops that thread as the host makes an instance, before it makes the plug-in's processor: it waits
    for the thread to end without bound, and the thread ends only once the display has answered. This looks at the
    message thread once a second, on a thread of its own, and hangs up a connection that the thread was found waiting
    on at two looks in a row. Its looks end once JUCE's window system is there, with a display or without one: a
    window system that JUCE sets up anew, after every instance and factory has gone, is not watched over, and only
    the plug-in's own pauses hang up its display (see `MessageLoopPause`). Made when the plug-in is loaded, and
    destroyed, with its thread ended, when it is unloaded.
*/
class UnansweredDisplayWatch
{
public:
    UnansweredDisplayWatch();
    ~UnansweredDisplayWatch();

private:
    struct Looks;
    std::unique_ptr<Looks> looks;
};
} // namespace quarvel
