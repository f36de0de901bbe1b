#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <span>

namespace quarvel
{
/** Asked between the blocks of a long step; true abandons the step. */
using StopCheck = std::function<bool()>;

inline bool neverStop()
{
    return false;
}

/** Calls `process (start, count)` for consecutive blocks of `length` samples, asking the stop check before each one;
    false when stopped before the end. */
template <typename Process>
bool forEachBlock (int length, int blockLength, const StopCheck& shouldStop, Process&& process)
{
    for (int start = 0; start < length; start += blockLength)
    {
        if (shouldStop())
            return false;

        process (start, std::min (blockLength, length - start));
    }

    return true;
}

/** 12 dB over full scale: more headroom than any mastered or recorded file uses, and little enough that a few pads of
    a hostile file stay far from deafening anyone. */
inline constexpr float maxLevel = 4.0f;

/** Replaces what is no number with silence, and holds the rest within maxLevel. A number too small to be normal, far
    below anything audible, becomes zero: every filter and interpolator would otherwise slow down on it many times
    over. */
inline void boundLevel (std::span<float> samples)
{
    for (auto& sample : samples)
        sample = std::isfinite (sample) && std::abs (sample) >= std::numeric_limits<float>::min()
                     ? std::clamp (sample, -maxLevel, maxLevel)
                     : 0.0f;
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

/** For the end of a conversion: filters, resampling and stretching can each take a bounded signal past its bound. */
inline void boundLevel (AudioClip& clip)
{
    for (int channel = 0; channel < clip.numChannels(); ++channel)
        boundLevel ({ clip.buffer.getWritePointer (channel), static_cast<size_t> (clip.length()) });
}

/** Truncates a length that came from a file or a ratio; nothing when it is empty, not a number or too large to hold. */
inline std::optional<int> toClipLength (double length, int numChannels)
{
    constexpr double maxTotalSamples = 1 << 28; // one gigabyte of floats

    if (numChannels >= 1 && length >= 1.0 && length * numChannels <= maxTotalSamples)
        return (int) length;

    return std::nullopt;
}
} // namespace quarvel
