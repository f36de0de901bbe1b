/*
 * Builds sample slots in two steps: makeSlot() fills in the path and metadata, and setSlotAudio()
 * adds the audio with the rate, length and channel count that describe it. readSampleInfo() takes
 * the numbers from the file's header instead, so its slot has a length but no audio.
 * resampleSlot() runs a copy's audio through the second step again.
 */
#include "samples/conversion/SampleSlots.h"

#include "core/files/StoredPaths.h"
#include "samples/audio/AudioFiles.h"
#include "samples/audio/SampleDsp.h"

namespace quarvel
{
SampleSlot readSampleInfo (const juce::File& file)
{
    const auto reader = openAudioFile (file);

    if (reader == nullptr)
        return makeSlot (file, {});

    auto slot = makeSlot (file, readFileMetadata (file, *reader));
    slot.numChannels = (int) reader->numChannels;
    slot.sampleRate = reader->sampleRate;
    // The slot's length is an int, so a longer file is held at 2147483647 frames instead of
    // wrapping round.
    slot.length = (int) std::min<juce::int64> (reader->lengthInSamples, std::numeric_limits<int>::max());
    slot.seconds = durationOf (*reader);
    return slot;
}

SampleSlotPtr resampleSlot (const SampleSlotPtr& slot, double sampleRate)
{
    if (slot == nullptr || slot->sampleRate == sampleRate)
        return slot;

    // Others may share the slot and it is const, so the buffer is moved out of a copy.
    auto copy = std::make_shared<SampleSlot> (*slot);
    AudioClip clip { std::move (copy->buffer), copy->sampleRate };

    if (! resampleBuffer (sampleRate, clip))
        return nullptr;

    setSlotAudio (*copy, std::move (clip));
    return copy;
}

SampleSlot makeSlot (const juce::File& sourceFile, const FileMetadata& metadata)
{
    return { .sourcePath = toStoredPath (sourceFile),
             .acidTempo = metadata.tempo,
             .acidNumerator = metadata.numerator,
             .acidDenominator = metadata.denominator,
             .acidBeats = metadata.beats,
             .acidRootNote = metadata.rootNote,
             .metadataJson = metadata.json,
             .keySignature = metadata.keySignature };
}

void setSlotAudio (SampleSlot& slot, AudioClip&& clip)
{
    // Every slot's audio comes through here, whatever steps it went through on its way.
    boundLevel (clip);
    slot.sampleRate = clip.sampleRate;
    slot.length = clip.length();
    slot.seconds = clip.seconds();
    slot.numChannels = clip.numChannels();
    // Moved last, because the lines above still measure the clip.
    slot.buffer = std::move (clip.buffer);
}
} // namespace quarvel
