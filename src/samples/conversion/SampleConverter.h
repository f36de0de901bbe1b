#pragma once

#include "core/voices/SampleSlot.h"
#include "samples/conversion/ConvertedFileCache.h"
#include "samples/conversion/SlotSources.h"

#include <map>
#include <mutex>

namespace quarvel
{
class LoadProgress;
class SampleBank;

/** Turns files into samples at the engine's rate, converted as their boxes ask.

    It changes neither boxes nor voices, so it can work on any thread; each thread uses a converter of its own. Copies
    share what they have made, so that the workers of one job find each other's samples.
*/
class SampleConverter
{
public:
    /** Progress may be null. It and the bank must outlive the converter. What it makes is noted in `sources`, if
        given. */
    SampleConverter (const SampleBank&, ConvertedFileCache, double engineRate, LoadProgress* = nullptr,
                     std::shared_ptr<SlotSources> sources = {});

    /** A sample at the engine's rate that is already in memory when there is one, else a new one; null on failure and
        when stopped. With reloadFromSource, neither memory nor the cache is trusted.
    */
    SampleSlotPtr load (const SampleSource&, bool reloadFromSource = false, const StopCheck& = neverStop);

    void setEngineRate (double rate) { engineRate = rate; }

private:
    SampleSlotPtr findLoaded (const juce::String& slotKey) const;
    std::optional<SampleSlot> convertFile (const SampleSource&, bool reloadFromSource, const StopCheck&);
    bool stretchAndCache (const SampleSource&, const juce::File& convertedFile, AudioClip&, const StopCheck&);

    /** What earlier versions cached for the same conversion goes once this version's entry has replaced it. */
    void removeOldEntries (const SampleSource&) const;
    bool applyCheapSteps (const ConversionSettings&, AudioClip&, const StopCheck&);
    void announce (const char* title);

    const SampleBank& bank;
    ConvertedFileCache cache;
    double engineRate;
    LoadProgress* progress;
    std::shared_ptr<SlotSources> sources;

    // What this converter made may still be on its way to a voice, where the bank cannot see it.
    struct MadeSlots
    {
        std::mutex mutex;
        std::map<juce::String, std::weak_ptr<const SampleSlot>> slots;
    };

    std::shared_ptr<MadeSlots> made = std::make_shared<MadeSlots>();
};
} // namespace quarvel
