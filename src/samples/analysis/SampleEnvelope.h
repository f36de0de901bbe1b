#pragma once

#include "samples/audio/AudioClip.h"

#include <array>

namespace juce
{
class AudioFormatReader;
}

namespace quarvel
{
/** A sample's loudness in 128 equal segments, each curve scaled so that its largest value is 1. */
struct SampleEnvelope
{
    static constexpr int size = 128;
    using Curve = std::array<float, size>;

    Curve peak {};
    Curve rms {};
    bool valid = false;
};

/** The envelope of the mean of all channels; not valid for an empty buffer. */
SampleEnvelope measureEnvelope (const juce::AudioBuffer<float>&);

/** The envelope of a file's first two channels, read block by block; not valid when stopped. */
SampleEnvelope measureEnvelope (juce::AudioFormatReader&, const StopCheck& = neverStop);
} // namespace quarvel
