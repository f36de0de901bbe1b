#pragma once

#include "plugin/JuceMessageThread.h"

#include <juce_events/juce_events.h>

#include <mutex>

namespace quarvel
{
/** A message loop for the plug-in when the host that holds it runs none.

    A host that hands the plug-in its own loop, as JUCE 8 lets it do for every instance, and then never runs it, as a
    headless export does, would leave every timer and posted call waiting for ever, and with them the project that the
    export needs. The stand-in then starts JUCE's own message thread again, which the host stopped as it took the loop.
    A host's thread that comes back to the loop stops that thread as before and waits for the messages that it is
    running, so the two never run messages at the same time. One stand-in serves the process; it lets go of JUCE's
    thread at JUCE's shutdown, and is made again should JUCE start anew. Any thread.
*/
class MessageLoopStandIn : private juce::DeletedAtShutdown
{
public:
    /** Starts serving the loop, unless JUCE's thread serves it already. True when it has started now. */
    static bool serve();

    ~MessageLoopStandIn() override;

    JUCE_DECLARE_SINGLETON (MessageLoopStandIn, false)

private:
    MessageLoopStandIn() = default;
    bool start();

    std::mutex mutex;
    JuceMessageThread thread;
};
} // namespace quarvel
