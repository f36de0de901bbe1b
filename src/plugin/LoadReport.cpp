/*
 * Passes a report between threads: it is stored under the lock before the async update is
 * triggered, so onAdded can take it.
 */
#include "plugin/LoadReport.h"

namespace quarvel
{

void LoadReport::keep (const juce::String& report)
{
    {
        const juce::ScopedLock guard (lock);
        kept = report;
    }

    if (report.isNotEmpty())
        triggerAsyncUpdate();
}

juce::String LoadReport::take()
{
    const juce::ScopedLock guard (lock);
    return std::exchange (kept, {});
}

void LoadReport::handleAsyncUpdate()
{
    if (onAdded != nullptr)
        onAdded();
}

} // namespace quarvel
