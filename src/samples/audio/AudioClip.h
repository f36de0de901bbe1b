#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <functional>
#include <optional>

namespace quarvel
{
/** Asked between the blocks of a long step; true abandons the step. */
using StopCheck = std::function<bool()>;

inline bool neverStop()
{
    return false;
}

/** Decoded audio on its way through a conversion. It belongs to the thread that works on it. */
struct AudioClip
{
    juce::AudioBuffer<float> buffer;
    double sampleRate = 44100.0;

    int length() const { return buffer.getNumSamples(); }
    int numChannels() const { return buffer.getNumChannels(); }
    double seconds() const { return length() / sampleRate; }
};

/** Truncates a length that came from a file or a ratio; nothing when it is empty, not a number or too large to hold. */
inline std::optional<int> toClipLength (double length, int numChannels)
{
    constexpr double maxTotalSamples = 1 << 28; // one gigabyte of floats

    if (numChannels >= 1 && length >= 1.0 && length * numChannels <= maxTotalSamples)
        return (int) length;

    return std::nullopt;
}
} // namespace quarvel
