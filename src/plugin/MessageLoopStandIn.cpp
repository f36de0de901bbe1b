/*
 * Starts JUCE's message thread on demand through a singleton; the mutex makes the check and the
 * start one step, so two simultaneous callers cannot both start it.
 */
#include "plugin/MessageLoopStandIn.h"

namespace quarvel
{
JUCE_IMPLEMENT_SINGLETON (MessageLoopStandIn)

bool MessageLoopStandIn::serve()
{
    auto* standIn = getInstance();
    return standIn != nullptr && standIn->start();
}

MessageLoopStandIn::~MessageLoopStandIn()
{
    clearSingletonInstance();
}

bool MessageLoopStandIn::start()
{
    const std::scoped_lock lock (mutex);

    if (thread.isRunning() || juce::MessageManager::getInstanceWithoutCreating() == nullptr)
        return false;

    thread.start();
    return true;
}
} // namespace quarvel
