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

Playback makeCarryOver (const Playback& pass) noexcept
{
    return {
        .position = 0, .endPosition = pass.carryOn, .rampStart = pass.carryOn, .gain = pass.gain, .isCarryOver = true
    };
}

bool isAtPassJoin (const Playback& playback) noexcept
{
    return playback.isCarryOver
           || (playback.carryOn > 0 && playback.endPosition - playback.position <= playback.carryOn);
}

int mixPlayback (Playback& playback, const SampleSlot& slot, const MixTarget& target, int offset,
                 int numSamples) noexcept
{
    const auto count = std::min (numSamples, samplesLeft (playback, slot));

    if (count <= 0)
        return 0;

    const auto source = [&] (int side)
    {
        return slot.buffer.getReadPointer ((2 * target.outputPair + side) % slot.buffer.getNumChannels(),
                                           playback.position);
    };

    mixChannel (playback, source (0), target.left + offset, target.leftGain, count);
    mixChannel (playback, source (1), target.right + offset, target.rightGain, count);
    playback.position += count;
    return count;
}

bool hasEnded (const Playback& playback, const SampleSlot& slot) noexcept
{
    return samplesLeft (playback, slot) == 0;
}
} // namespace quarvel
