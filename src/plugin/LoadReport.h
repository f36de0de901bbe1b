#pragma once

#include <juce_events/juce_events.h>

#include <functional>

namespace quarvel
{

/** What a project's text could not give, kept from whichever thread read it until the window shows it. `keep` may be
    called on any thread; `take` and `onAdded` belong to the message thread. */
class LoadReport : private juce::AsyncUpdater
{
public:
    /** Replaces what was kept: only the last project's report is of use, and an empty one clears it. */
    void keep (const juce::String& report);

    /** What was kept, once. */
    juce::String take();

    /** Called on the message thread after a report has been kept. */
    std::function<void()> onAdded;

private:
    void handleAsyncUpdate() override;

    juce::CriticalSection lock;
    juce::String kept;
};

} // namespace quarvel
