/*
 * Carries a box's file through to its voice in three steps: plan() copies what the box asks for, a
 * converter turns that into a slot, and apply() puts the slot and the outcome into the box.
 * makeWork() converts on workers and posts each result back, while loadNow() runs the same steps
 * in the calling thread. Because a box can change in between, apply() drops a result whose plan no
 * longer matches it. The engine's rate can change as well, so slots pass through atEngineRate()
 * before they become voices. Callers finish with settle(), which apply() does not call.
 */
#include "samples/boxes/BoxLoader.h"

#include "core/Context.h"
#include "core/files/StoredPaths.h"
#include "music-tools/Tools.h"
#include "samples/audio/AudioFiles.h"
#include "samples/conversion/LoadProgress.h"
#include "samples/conversion/SampleSlots.h"
#include "samples/jobs/ConversionPool.h"

#include <set>

namespace quarvel
{
namespace
{
// The ratio is output length over input length: a file recorded at 120 and wanted at 60 gets 2,
// twice as long. Equal tempos give no ratio at all, which spares the file the stretcher.
std::optional<double> ratioForTempo (const Box& box, int bpm)
{
    const auto recordedAt = box.originalBpm (box.bpm (Tools::defaultBpm));
    return recordedAt == bpm ? std::nullopt : std::optional (recordedAt / bpm);
}

// A void value takes the key away instead of storing it, since ConversionSettings::fromBox() asks
// whether the key is there.
void setOrRemove (juce::DynamicObject& record, const juce::Identifier& key, const juce::var& value)
{
    if (value.isVoid())
        record.removeProperty (key);
    else
        record.setProperty (key, value);
}

// The tempo is written even when the load failed; the error flag alone depends on `loaded`.
void writeOutcome (juce::DynamicObject& record, const BoxLoader::Load& load, bool loaded)
{
    setOrRemove (record, boxKey::error, loaded ? juce::var() : juce::var (true));

    if (load.newBpm)
    {
        // With this ratio stored, sourceOf() gives for the box what the load had as `wanted`.
        const auto& ratio = load.wanted.settings.tempoRatio;
        setOrRemove (record, boxKey::tempoRatio, ratio ? juce::var (*ratio) : juce::var());
        record.setProperty (boxKey::bpm, *load.newBpm);

        // The tempo it was taken to be recorded at is kept, or its next conversion would stretch the file from the
        // tempo that this one made.
        if (load.assumedObpm && ! record.hasProperty (boxKey::obpm))
            record.setProperty (boxKey::obpm, *load.assumedObpm);
    }
}
} // namespace

SampleSource sourceOf (const Context& context, const Box& box)
{
    return { context.fileOf (box), ConversionSettings::fromBox (box) };
}

VoiceMix mixOf (const Box& box)
{
    return VoiceMix::fromBox (box.volume(), box.pan(), box.outputPair());
}

void BoxLoader::prepare (double engineRate)
{
    const std::scoped_lock lock (rateMutex);

    // A rate of zero or less keeps the earlier one, 44100 at first, but the engine still counts as
    // ready.
    if (engineRate > 0.0)
        sampleRate = engineRate;

    engineReady = true;
}

void BoxLoader::remakeAtEngineRate()
{
    const auto rate = sampleRate.load();
    const auto slots = context.samples.getSlots();

    // Also returns when there are no slots, and then `sources` is left as it is.
    if (std::ranges::all_of (slots, [rate] (const auto& slot) { return slot->sampleRate == rate; }))
        return;

    std::set<juce::String> keys;

    for (const auto& slot : slots)
    {
        keys.insert (slot->slotKey);

        // atEngineRate() hands back the same pointer when the rate already fits, so a different
        // one means a new slot.
        if (const auto remade = atEngineRate (slot); remade != slot)
            context.samples.replaceSlot (slot, remade);
    }

    // What no voice plays any more need not be made again at the next rate.
    sources->keepOnly (keys);
}

// Everything a worker needs is copied here, because the boxes themselves may be read on the
// message thread only.
std::vector<BoxLoader::Load> BoxLoader::plan (const std::vector<int>& boxIds, std::optional<int> newBpm) const
{
    std::vector<Load> loads;

    for (const auto id : boxIds)
    {
        if (const auto box = context.boxes.box (id); box.hasFile())
        {
            const auto source = sourceOf (context, box);
            auto& load = loads.emplace_back (Load { id, source, source, newBpm });

            if (newBpm)
            {
                // An empty ratio matters too: it clears an older one when the new tempo is the
                // recorded one.
                load.wanted.settings.tempoRatio = ratioForTempo (box, *newBpm);

                if (box.kind() == BoxKind::loop && ! box.has (boxKey::obpm))
                    load.assumedObpm = box.bpm (Tools::defaultBpm);
            }
        }
    }

    return loads;
}

// The converter is built in the capture, so the cache folder's setting is read in the calling
// thread and not on a worker. `progress` is a bare pointer and must outlive the work.
JobRunner::Work BoxLoader::makeWork (std::vector<Load> loads, bool reloadFromSource, LoadProgress* progress)
{
    return [this, loads = std::move (loads), reloadFromSource, progress,
            converter = makeConverter (progress)] (const JobRunner::Worker& worker)
    {
        // Kept in the order of `loads`, since the pool's index is used below to find the load
        // again.
        std::vector<SampleSource> sources;

        for (const auto& load : loads)
            sources.push_back (load.wanted);

        ConversionPool pool (std::move (sources), reloadFromSource, conversionWorkers);
        const auto total = (int) loads.size();
        int finished = 0;

        // The rate is passed as a function, so the pool can read the current one and not just that
        // of the start.
        pool.run (
            converter, [this] { return sampleRate.load(); }, worker.shouldStop,
            [&] (size_t index, const SampleSlotPtr& slot)
            {
                // Failed loads count as finished too.
                if (progress != nullptr)
                    progress->setFinished (++finished, total);

                // The reason is found here, as the file is, and not on the message thread.
                worker.post ([this, load = loads[index], slot,
                              reason = slot == nullptr ? whyNotAudio (loads[index].wanted.file) : juce::String()]
                             { apply (load, slot, reason); });
            });
    };
}

bool BoxLoader::loadNow (const Load& load)
{
    const auto slot = makeConverter().load (load.wanted);
    return apply (load, slot, slot == nullptr ? whyNotAudio (load.wanted.file) : juce::String());
}

// Each converter is handed the same `sources`, the store in which atEngineRate() looks up a slot's
// file and settings.
SampleConverter BoxLoader::makeConverter (LoadProgress* progress) const
{
    return { context.samples, ConvertedFileCache (context.config.values().cacheFolder), sampleRate, progress, sources };
}

// Resampling is the fallback, for a slot whose source is not known or whose file no longer loads.
SampleSlotPtr BoxLoader::atEngineRate (const SampleSlotPtr& slot) const
{
    if (slot == nullptr || slot->sampleRate == sampleRate)
        return slot;

    const auto source = sources->find (slot->slotKey);
    auto remade = source ? makeConverter().load (*source) : nullptr;
    return remade != nullptr ? remade : resampleSlot (slot, sampleRate);
}

bool BoxLoader::setVoice (int voiceId, const SampleSlotPtr& slot, VoiceMix mix)
{
    // The host may have changed the rate while the sample was being made.
    const std::scoped_lock lock (rateMutex);
    // This runs with rateMutex held, so atEngineRate() must not lock it. prepare() waits until the
    // voice is set, and so cannot slip a new rate in between.
    const auto playable = atEngineRate (slot);

    if (playable != nullptr)
        context.samples.setBoxVoice (voiceId, playable, mix);

    return playable != nullptr;
}

void BoxLoader::settle()
{
    context.releaseUnusedSamples();
    context.samples.syncMirrorVoices();
    context.rebuildTimeline();
}

// Compares with `original` and not `wanted`, because the box gets the new ratio only in
// writeOutcome(). False means either a failure or a dropped result; the latter leaves no error
// line.
bool BoxLoader::apply (const Load& load, const SampleSlotPtr& slot, const juce::String& reason)
{
    const auto box = context.boxes.box (load.boxId);

    // Whoever changed the box meanwhile also sees to its audio.
    if (! box.hasFile() || sourceOf (context, box) != load.original)
        return false;

    // The mix comes from the box as it is now: volume, pan and output are not part of a
    // SampleSource, so changing them during the load does not make it stale.
    const auto loaded = setVoice (load.boxId, slot, mixOf (box));

    if (! loaded)
        reportFailure (box, reason);

    // Without a new tempo, the box is edited only if its error flag must change: loaded with the
    // flag set, or failed without it.
    if (load.newBpm || loaded == box.hasError())
        context.boxes.editBox (load.boxId, [&] (juce::DynamicObject& record) { writeOutcome (record, load, loaded); });

    return loaded;
}

juce::String BoxLoader::takeLoadErrors()
{
    juce::String lines;

    // The exchange empties the map, so no line is handed out twice.
    for (const auto& [place, forBox] : std::exchange (loadErrors, {}))
        lines << forBox.joinIntoString ({});

    return lines;
}

void BoxLoader::reportFailure (const Box& box, const juce::String& reason)
{
    const auto file = context.fileOf (box);
    // Written in the stored form, because it is compared with the old slot's sourcePath below.
    const auto path = file != juce::File() ? toStoredPath (file) : box.filePath().replaceCharacter ('\\', '/');
    const auto why = reason.isNotEmpty() ? reason : "Cannot be converted as the box asks: " + path;
    // Pages and pads count from 0 but are shown from 1: page 0, pad 4 reads "Page: 1, box: 5".
    loadErrors[box.page() * padsPerPage + box.pad()].addIfNotAlreadyThere (
        "Page: " + juce::String (box.page() + 1) + ", box: " + juce::String (box.pad() + 1) + ": " + why + "\n");

    // The box keeps the last good audio of its own file, but not that of a box that was here before.
    if (const auto old = context.samples.getBoxSlot (box.id()); old != nullptr && old->sourcePath != path)
        context.samples.removeBoxVoice (box.id());
}
} // namespace quarvel
