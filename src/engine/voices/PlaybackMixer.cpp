#include "engine/voices/PlaybackMixer.h"

namespace quarvel
{
namespace
{
constexpr float rampStep = 1.0f / fadeLength;

float rampGainAt (const Playback& playback, int position) noexcept
{
    const auto falling =
        juce::jlimit (0.0f, 1.0f, 1.0f - static_cast<float> (position - playback.rampStart) * rampStep);
    return playback.riseEnd > position
               ? falling * juce::jlimit (0.0f, 1.0f, 1.0f - static_cast<float> (playback.riseEnd - position) * rampStep)
               : falling;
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
    const auto numRising = juce::jlimit (0, count, playback.riseEnd - playback.position);
    const auto plainEnd = juce::jlimit (numRising, count, playback.rampStart - playback.position);

    for (int i = 0; i < numRising; ++i)
        output[i] += source[i] * gain * rampGainAt (playback, playback.position + i);

    juce::FloatVectorOperations::addWithMultiply (output + numRising, source + numRising, gain, plainEnd - numRising);

    for (int i = plainEnd; i < count; ++i)
        output[i] += source[i] * gain * rampGainAt (playback, playback.position + i);
}
} // namespace

Playback makePlayback (int start, int end, float gain, PlaybackEnd ending) noexcept
{
    const auto rampStart = ending == PlaybackEnd::runsOn ? end : std::max (start, end - fadeLength);
    return { .position = start, .endPosition = end, .rampStart = rampStart, .gain = gain };
}

bool isPass (const Playback& playback) noexcept
{
    return playback.isCarryOver() || playback.fadesPastEnd || playback.rampStart >= playback.endPosition;
}

Playback makeFadeOut (const Playback& playback) noexcept
{
    // A ramp that already runs, within the playback or beyond its end, is kept where it reaches silence sooner.
    const auto ownSilence = playback.isCarryOver() || playback.rampStart < playback.endPosition || playback.fadesPastEnd
                                ? playback.rampStart + fadeLength
                                : std::numeric_limits<int>::max();
    const auto end = isPass (playback) ? std::min (playback.position + fadeLength, ownSilence)
                                       : std::min (playback.position + fadeLength, playback.endPosition);
    return makeFadeTo (playback, end);
}

Playback makeFadeTo (const Playback& playback, int end) noexcept
{
    const auto loudness = playback.gain * rampGainAt (playback, playback.position);
    const auto length = end - playback.position;

    // The ramp of a whole fade, begun before the present position where it is shorter, and the gain raised to keep the
    // present loudness.
    auto fade = length >= fadeLength || length <= 0
                    ? makePlayback (playback.position, end, loudness)
                    : Playback { .position = playback.position,
                                 .endPosition = end,
                                 .rampStart = end - fadeLength,
                                 .gain = loudness * static_cast<float> (fadeLength) / static_cast<float> (length) };

    if (playback.isCarryOver())
    {
        fade.mirroredEnd = playback.mirroredEnd;
        fade.endPosition = std::min (end, playback.mirroredEnd);
    }
    else if (isPass (playback) && end > playback.endPosition)
    {
        fade.endPosition = playback.endPosition;
        fade.fadesPastEnd = true;
    }

    return fade;
}

Playback makeFadeTail (const Playback& fade, const SampleSlot& slot) noexcept
{
    const auto reached = std::min (fade.endPosition, slot.playableLength());
    const auto length = std::clamp (fade.rampStart + fadeLength - reached, 0, reached);
    return { .position = 0,
             .endPosition = length,
             .rampStart = fade.rampStart - reached,
             .gain = fade.gain,
             .mirroredEnd = reached };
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
    // The tail of a fade reads as a carry-over does, but falls silent of its own accord.
    return (playback.isCarryOver() && playback.rampStart >= playback.endPosition)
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
        // Backwards, at full gain unless it fades: the carry-over meets the end of its pass without a step.
        for (int side = 0; side < 2; ++side)
        {
            const auto* source = slot.buffer.getReadPointer (channelOf (side));
            auto* output = (side == 0 ? target.left : target.right) + offset;
            const auto gain = (side == 0 ? target.leftGain : target.rightGain) * playback.gain;

            // A carry-over's ramp lies beyond its end; a fade's falls within it.
            for (int i = 0; i < count; ++i)
                output[i] += source[playback.mirroredEnd - 1 - (playback.position + i)] * gain
                             * rampGainAt (playback, playback.position + i);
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
