#pragma once

#include "samples/conversion/ConversionSettings.h"

#include <map>
#include <mutex>

namespace quarvel
{
/** What each sample in memory was made from, by its slot key: enough to make it again at another rate, as a first load
    would. Any thread. */
class SlotSources
{
public:
    void remember (const juce::String& slotKey, const SampleSource& source)
    {
        const std::scoped_lock lock (mutex);
        sources.insert_or_assign (slotKey, source);
    }

    std::optional<SampleSource> find (const juce::String& slotKey) const
    {
        const std::scoped_lock lock (mutex);
        const auto found = sources.find (slotKey);
        return found != sources.end() ? std::optional (found->second) : std::nullopt;
    }

    /** Forgets the samples that are no longer in memory. */
    template <typename Keys>
    void keepOnly (const Keys& slotKeys)
    {
        const std::scoped_lock lock (mutex);
        std::erase_if (sources, [&] (const auto& entry) { return ! slotKeys.contains (entry.first); });
    }

private:
    mutable std::mutex mutex;
    std::map<juce::String, SampleSource> sources;
};
} // namespace quarvel
