#pragma once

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
} // namespace quarvel
