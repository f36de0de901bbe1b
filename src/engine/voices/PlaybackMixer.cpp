#include "engine/voices/PlaybackMixer.h"

namespace quarvel
{
namespace
{
constexpr float rampStep = 1.0f / fadeLength;

float rampGainAt (const Playback& playback, int position) noexcept
{
    return juce::jlimit (0.0f, 1.0f, 1.0f - static_cast<float> (position - playback.rampStart) * rampStep);
}

// The slot may have been replaced by a shorter one since the playback began.
int samplesLeft (const Playback& playback, const SampleSlot& slot) noexcept
{
    // A carry-over reads back from its pass's end, which such a slot may not reach.
    if (playback.mirroredEnd > slot.playableLength())
        return 0;

    return std::max (0, std::min (playback.endPosition, slot.playableLength()) - playback.position);
}

void mixChannel (const Playback& playback, const float* source, float* output, float sideGain, int count) noexcept
{
    const auto gain = sideGain * playback.gain;
    const auto numPlain = juce::jlimit (0, count, playback.rampStart - playback.position);
    juce::FloatVectorOperations::addWithMultiply (output, source, gain, numPlain);

    for (int i = numPlain; i < count; ++i)
        output[i] += source[i] * gain * rampGainAt (playback, playback.position + i);
}
} // namespace

Playback makePlayback (int start, int end, float gain, PlaybackEnd ending) noexcept
{
    const auto rampStart = ending == PlaybackEnd::runsOn ? end : std::max (start, end - fadeLength);
    return { .position = start, .endPosition = end, .rampStart = rampStart, .gain = gain };
}

Playback makeFadeOut (const Playback& playback) noexcept
{
    return makePlayback (playback.position, playback.position + fadeLength,
                         playback.gain * rampGainAt (playback, playback.position));
}

Playback makeFadeTo (const Playback& playback, int end) noexcept
{
    const auto loudness = playback.gain * rampGainAt (playback, playback.position);
    const auto length = end - playback.position;

    if (length >= fadeLength || length <= 0)
        return makePlayback (playback.position, end, loudness);

    // The ramp of a whole fade, begun before the present position, and the gain raised to keep the present loudness.
    return { .position = playback.position,
             .endPosition = end,
             .rampStart = end - fadeLength,
             .gain = loudness * static_cast<float> (fadeLength) / static_cast<float> (length) };
}

Playback makeCarryOver (const Playback& pass) noexcept
{
    const auto length = std::min (pass.carryOn, pass.endPosition);
    return {
        .position = 0, .endPosition = length, .rampStart = length, .gain = pass.gain, .mirroredEnd = pass.endPosition
    };
}

bool isAtPassJoin (const Playback& playback) noexcept
{
    return playback.isCarryOver()
           || (playback.carryOn > 0 && playback.endPosition - playback.position <= playback.carryOn);
}

int mixPlayback (Playback& playback, const SampleSlot& slot, const MixTarget& target, int offset,
                 int numSamples) noexcept
{
    const auto count = std::min (numSamples, samplesLeft (playback, slot));

    if (count <= 0)
        return 0;

    const auto channelOf = [&] (int side) { return (2 * target.outputPair + side) % slot.buffer.getNumChannels(); };

    if (playback.isCarryOver())
    {
        // At full gain, backwards: the carry-over meets the end of its pass without a step.
        for (int side = 0; side < 2; ++side)
        {
            const auto* source = slot.buffer.getReadPointer (channelOf (side));
            auto* output = (side == 0 ? target.left : target.right) + offset;
            const auto gain = (side == 0 ? target.leftGain : target.rightGain) * playback.gain;

            for (int i = 0; i < count; ++i)
                output[i] += source[playback.mirroredEnd - 1 - (playback.position + i)] * gain;
        }
    }
    else
    {
        const auto source = [&] (int side) { return slot.buffer.getReadPointer (channelOf (side), playback.position); };
        mixChannel (playback, source (0), target.left + offset, target.leftGain, count);
        mixChannel (playback, source (1), target.right + offset, target.rightGain, count);
    }

    playback.position += count;
    return count;
}

bool hasEnded (const Playback& playback, const SampleSlot& slot) noexcept
{
    return samplesLeft (playback, slot) == 0;
}
} // namespace quarvel
