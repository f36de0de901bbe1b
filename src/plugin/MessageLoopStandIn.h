#pragma once

#include <juce_events/juce_events.h>

#include <mutex>
#include <thread>

namespace quarvel
{
/** A message loop for the plug-in when the host that holds it runs none.

    A host that hands the plug-in its own loop, as JUCE 8 lets it do for every instance, and then never runs it, as a
    headless export does, would leave every timer and posted call waiting for ever, and with them the project that the
    export needs. The stand-in's thread then becomes JUCE's message thread, as a host's thread does whenever it runs the
    loop, and serves it until another thread takes it back. One stand-in serves the process; it is stopped and joined at
    JUCE's shutdown, before the message manager goes, and made again should JUCE start anew. Any thread.
*/
class MessageLoopStandIn : private juce::DeletedAtShutdown
{
public:
    /** Starts serving the loop, unless the stand-in does so already. True when it has started now. */
    static bool serve();

    /** True on the stand-in's thread. */
    static bool isServingHere() noexcept;

    ~MessageLoopStandIn() override;

    JUCE_DECLARE_SINGLETON (MessageLoopStandIn, false)

private:
    MessageLoopStandIn() = default;
    bool start();
    void run();

    std::mutex mutex;
    std::atomic<bool> serving { false }, stopRequested { false };
    std::thread thread;
};
} // namespace quarvel
