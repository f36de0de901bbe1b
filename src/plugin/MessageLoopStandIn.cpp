#include "plugin/MessageLoopStandIn.h"

namespace quarvel
{
namespace
{
thread_local bool servingHere = false;
} // namespace

JUCE_IMPLEMENT_SINGLETON (MessageLoopStandIn)

bool MessageLoopStandIn::serve()
{
    auto* standIn = getInstance();
    return standIn != nullptr && standIn->start();
}

bool MessageLoopStandIn::isServingHere() noexcept
{
    return servingHere;
}

MessageLoopStandIn::~MessageLoopStandIn()
{
    stopRequested = true;

    if (thread.joinable())
        thread.join();

    clearSingletonInstance();
}

bool MessageLoopStandIn::start()
{
    const std::scoped_lock lock (mutex);

    if (serving || stopRequested || juce::MessageManager::getInstanceWithoutCreating() == nullptr)
        return false;

    // The last turn has ended: another thread took the loop back.
    if (thread.joinable())
        thread.join();

    serving = true;
    thread = std::thread ([this] { run(); });
    return true;
}

void MessageLoopStandIn::run()
{
    juce::Thread::setCurrentThreadName ("QUARVEL message loop");
    servingHere = true;
    auto* messages = juce::MessageManager::getInstance();
    messages->setCurrentThreadAsMessageThread();

    // A host's thread that runs the loop again makes itself the message thread, and the stand-in gives way. It looks
    // before every message, or sleeps for a millisecond when there is none, so that the two hardly ever overlap.
    while (! stopRequested && messages->isThisTheMessageThread())
        if (! messages->runDispatchLoopUntil (0))
            break;

    servingHere = false;
    serving = false;
}
} // namespace quarvel
