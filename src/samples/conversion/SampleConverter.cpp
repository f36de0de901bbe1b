#include "samples/conversion/SampleConverter.h"

#include "core/voices/SampleBank.h"
#include "samples/audio/AudioFiles.h"
#include "samples/audio/SampleDsp.h"
#include "samples/audio/TimeStretch.h"
#include "samples/conversion/LoadProgress.h"
#include "samples/conversion/SampleSlots.h"

namespace quarvel
{
namespace
{
constexpr auto loadingTitle = "Loading file";
constexpr auto convertingTitle = "Converting sample";
constexpr auto resamplingTitle = "Resample file";

bool applyFilters (ConversionSettings settings, AudioClip& clip, const StopCheck& shouldStop)
{
    // A cutoff that cannot filter at this rate is no filter, also as one side of a band: a band-stop would otherwise
    // add the whole sound to what the other side lets through.
    for (auto* cutoff : { &settings.lpf, &settings.hpf })
        if (*cutoff && ! isCutoffInSpectrum (**cutoff, clip.sampleRate))
            cutoff->reset();

    // A missing cutoff reads as 0, which the filters ignore.
    const auto lpf = (float) settings.lpf.value_or (0), hpf = (float) settings.hpf.value_or (0);

    switch (settings.getFilterMode())
    {
        case FilterMode::none: return true;
        case FilterMode::bandStop: return applyBandStop (lpf, hpf, clip, shouldStop);
        default: return applyLowPass (lpf, clip, shouldStop) && applyHighPass (hpf, clip, shouldStop);
    }
}
} // namespace

SampleConverter::SampleConverter (const SampleBank& b, ConvertedFileCache c, double rate, LoadProgress* p,
                                  std::shared_ptr<SlotSources> s)
    : bank (b), cache (std::move (c)), engineRate (rate), progress (p), sources (std::move (s))
{
}

SampleSlotPtr SampleConverter::load (const SampleSource& source, bool reloadFromSource, const StopCheck& shouldStop)
{
    if (shouldStop() || ! source.file.existsAsFile())
        return nullptr;

    const auto key = makeSlotKey (source);

    if (auto loaded = reloadFromSource ? nullptr : findLoaded (key))
        return loaded;

    try
    {
        auto converted = convertFile (source, reloadFromSource, shouldStop);

        if (! converted)
            return nullptr;

        converted->slotKey = key;
        auto slot = std::make_shared<const SampleSlot> (std::move (*converted));

        if (sources != nullptr)
            sources->remember (key, source);

        const std::scoped_lock lock (made->mutex);
        made->slots[key] = slot;
        return slot;
    }
    catch (const std::bad_alloc&)
    {
        return nullptr; // One sample too large for memory must not take the host down.
    }
}

SampleSlotPtr SampleConverter::findLoaded (const juce::String& slotKey) const
{
    // A sample made at another rate would have to be resampled, and so would differ from what a first load makes.
    const auto atEngineRate = [this] (SampleSlotPtr slot)
    { return slot != nullptr && slot->sampleRate == engineRate ? slot : nullptr; };

    {
        const std::scoped_lock lock (made->mutex);

        if (const auto own = made->slots.find (slotKey); own != made->slots.end())
            if (auto slot = atEngineRate (own->second.lock()))
                return slot;
    }

    return atEngineRate (bank.findSlot (slotKey));
}

std::optional<SampleSlot> SampleConverter::convertFile (const SampleSource& source, bool reloadFromSource,
                                                        const StopCheck& shouldStop)
{
    if (progress != nullptr)
        progress->setFile (source.file.getFileName());

    announce (loadingTitle);

    const auto reader = openAudioFile (source.file, shouldStop);

    if (reader == nullptr)
        return std::nullopt;

    const auto& settings = source.settings;
    const auto convertedFile = settings.needsStretcher() ? cache.makeConvertedFileName (source) : juce::File();

    if (reloadFromSource)
        convertedFile.deleteFile();

    auto clip = ConvertedFileCache::read (convertedFile, *reader, shouldStop);
    auto slot = makeSlot (source.file, readFileMetadata (source.file, *reader));
    slot.convertedFile = convertedFile.getFullPathName();
    slot.fromCache = clip.has_value();

    if (slot.fromCache)
    {
        removeOldEntries (source);
    }
    else
    {
        clip = decodeAudio (*reader, shouldStop);

        if (! clip || (settings.needsStretcher() && ! stretchAndCache (source, convertedFile, *clip, shouldStop)))
            return std::nullopt;
    }

    slot.filterRate = clip->sampleRate;

    if (! applyCheapSteps (settings, *clip, shouldStop))
        return std::nullopt;

    setSlotAudio (slot, std::move (*clip));
    return slot;
}

bool SampleConverter::stretchAndCache (const SampleSource& source, const juce::File& convertedFile, AudioClip& clip,
                                       const StopCheck& shouldStop)
{
    const auto& settings = source.settings;
    announce (convertingTitle);

    if (! stretchBuffer (settings.tempoRatio.value_or (1.0), settings.transpose.value_or (0.0f), clip, shouldStop,
                         conversionWindow, settings.repeats ? ClipEnds::repeat : ClipEnds::silence))
        return false;

    // A cache that cannot be written only costs time: the next load stretches again.
    if (! ConvertedFileCache::writeWavFile (convertedFile, clip, shouldStop))
        return true;

    if (progress != nullptr)
        progress->addWrittenFile (convertedFile);

    removeOldEntries (source);
    return true;
}

void SampleConverter::removeOldEntries (const SampleSource& source) const
{
    // Only once this version's entry is whole. No box of this version reads the old names, and a reader of an older
    // version that has one open reads on; one that opens it later makes its own again.
    for (const auto& entry : cache.findOldEntries (source))
        entry.deleteFile();
}

bool SampleConverter::applyCheapSteps (const ConversionSettings& settings, AudioClip& clip, const StopCheck& shouldStop)
{
    if (settings.stretch || settings.getFilterMode() != FilterMode::none)
        announce (convertingTitle);

    if ((settings.stretch && ! changeSpeed (*settings.stretch, clip, shouldStop))
        || ! applyFilters (settings, clip, shouldStop))
        return false;

    if (clip.sampleRate != engineRate)
        announce (resamplingTitle);

    return resampleBuffer (engineRate, clip, shouldStop) && ! shouldStop();
}

void SampleConverter::announce (const char* title)
{
    if (progress != nullptr)
        progress->setTitle (title);
}
} // namespace quarvel
