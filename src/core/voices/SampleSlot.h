#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <memory>

namespace quarvel
{
/** One sample in memory, with what its file said about it. */
struct SampleSlot
{
    juce::AudioBuffer<float> buffer;
    double sampleRate = 44100.0;
    double filterRate = 0.0; ///< Of the audio when it was filtered: cutoffs at or above half of it did nothing.
    int length = 0;          ///< Samples per channel in use.
    double seconds = 0.0;
    juce::String sourcePath; ///< With "/" as separator.
    int acidTempo = 0;
    int acidNumerator = 0;
    int acidDenominator = 0;
    int acidBeats = 0;
    int acidRootNote = 0;
    int numChannels = 0;
    juce::String slotKey;       ///< Identifies file and conversion: loads with equal keys share one slot.
    juce::String convertedFile; ///< The cache file that holds this audio, if it was converted.
    bool fromCache = false;
    juce::String metadataJson;
    juce::String keySignature;

    /** How many samples can really be read, whatever `length` claims. */
    int playableLength() const noexcept
    {
        return buffer.getNumChannels() > 0 ? juce::jlimit (0, buffer.getNumSamples(), length) : 0;
    }
};

/** A finished slot never changes, so whoever holds one of these may read it without a lock. The audio is freed with
    its last holder; for that reason the audio thread never keeps a copy.
*/
using SampleSlotPtr = std::shared_ptr<const SampleSlot>;
} // namespace quarvel
