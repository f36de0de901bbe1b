#include "samples/audio/SampleDsp.h"

#include "core/model/Box.h"

#include <juce_dsp/juce_dsp.h>

#include <array>

namespace quarvel
{
namespace
{
using Coefficients = juce::dsp::IIR::Coefficients<float>;

constexpr double fadeSeconds = 0.01;

/** Each box that a speed slows down takes that much more memory; a box reads its speed within this. */
constexpr double minSpeed = 1.0 / Box::maxSpeed;

/** Samples of one channel between two looks at the stop check: about a millisecond of work. */
constexpr int blockLength = 1 << 16;

/** One channel that is not empty, read at speedRatio input samples per output sample; false when stopped. */
bool interpolate (double speedRatio, const float* input, int inputLength, float* output, int outputLength,
                  const StopCheck& shouldStop)
{
    juce::LagrangeInterpolator interpolator;

    // The interpolator's output lags its input by its latency, in input samples. It is shown that many samples ahead
    // of the first output, so that output sample n is the input's own at n × speedRatio: a hit on the file's first
    // sample stays on the first sample, at any rate.
    constexpr auto latency = (int) juce::LagrangeInterpolator::getBaseLatency();
    static_assert (latency == juce::LagrangeInterpolator::getBaseLatency());
    std::array<float, latency> ahead {};
    jassert (inputLength > 0);
    int used = interpolator.process (1.0, input, ahead.data(), latency, inputLength, 0);

    return forEachBlock (outputLength, blockLength, shouldStop,
                         [&] (int start, int count)
                         {
                             // Once the input is used up, the interpolator reads silence; it only has to be shown one
                             // sample of it.
                             static constexpr float silence = 0.0f;

                             if (used < inputLength)
                                 used += interpolator.process (speedRatio, input + used, output + start, count,
                                                               inputLength - used, 0);
                             else
                                 interpolator.process (speedRatio, &silence, output + start, count, 1, 0);
                         });
}

bool interpolate (AudioClip& clip, double speedRatio, double wantedLength, const StopCheck& shouldStop)
{
    const juce::ScopedNoDenormals noDenormals;
    const auto length = toClipLength (wantedLength, clip.numChannels());

    if (! length)
        return false;

    juce::AudioBuffer<float> result (clip.numChannels(), *length);

    for (int channel = 0; channel < clip.numChannels(); ++channel)
        if (! interpolate (speedRatio, clip.buffer.getReadPointer (channel), clip.length(),
                           result.getWritePointer (channel), *length, shouldStop))
            return false;

    clip.buffer = std::move (result);
    return true;
}

bool applyFilter (const Coefficients::Ptr& coefficients, AudioClip& clip, const StopCheck& shouldStop)
{
    const juce::ScopedNoDenormals noDenormals;

    for (int channel = 0; channel < clip.numChannels(); ++channel)
    {
        juce::dsp::IIR::Filter<float> filter (coefficients);
        auto* samples = clip.buffer.getWritePointer (channel);

        const auto completed =
            forEachBlock (clip.length(), blockLength, shouldStop,
                          [&] (int start, int count)
                          {
                              juce::dsp::AudioBlock<float> block (&samples, 1, (size_t) start, (size_t) count);
                              filter.process (juce::dsp::ProcessContextReplacing<float> (block));
                          });
        if (! completed)
            return false;
    }

    return true;
}

int fadeLengthFor (const AudioClip& clip)
{
    const auto length = (int) (clip.sampleRate * fadeSeconds);
    return clip.length() >= 3 * length ? length : 0;
}
} // namespace

bool isCutoffInSpectrum (double cutoff, double sampleRate)
{
    return cutoff > 0.0 && cutoff < sampleRate * 0.5;
}

bool changeSpeed (double factor, AudioClip& clip, const StopCheck& shouldStop)
{
    return factor >= minSpeed && interpolate (clip, factor, clip.length() / factor, shouldStop);
}

bool resampleBuffer (double targetRate, AudioClip& clip, const StopCheck& shouldStop)
{
    if (clip.sampleRate == targetRate)
        return true;

    if (! interpolate (clip, clip.sampleRate / targetRate, clip.length() * targetRate / clip.sampleRate, shouldStop))
        return false;

    clip.sampleRate = targetRate;
    return true;
}

bool applyLowPass (float cutoff, AudioClip& clip, const StopCheck& shouldStop)
{
    return ! isCutoffInSpectrum (cutoff, clip.sampleRate)
           || applyFilter (Coefficients::makeLowPass (clip.sampleRate, cutoff), clip, shouldStop);
}

bool applyHighPass (float cutoff, AudioClip& clip, const StopCheck& shouldStop)
{
    return ! isCutoffInSpectrum (cutoff, clip.sampleRate)
           || applyFilter (Coefficients::makeHighPass (clip.sampleRate, cutoff), clip, shouldStop);
}

bool applyBandStop (float lowPassCutoff, float highPassCutoff, AudioClip& clip, const StopCheck& shouldStop)
{
    const juce::ScopedNoDenormals noDenormals;
    auto highs = clip;

    if (! applyLowPass (lowPassCutoff, clip, shouldStop) || ! applyHighPass (highPassCutoff, highs, shouldStop))
        return false;

    for (int channel = 0; channel < clip.numChannels(); ++channel)
        clip.buffer.addFrom (channel, 0, highs.buffer, channel, 0, clip.length());

    return true;
}

void applyFadeIn (AudioClip& clip)
{
    if (const auto length = fadeLengthFor (clip); length > 0)
        clip.buffer.applyGainRamp (0, length, 0.0f, 1.0f);
}

void applyFadeOut (AudioClip& clip)
{
    if (const auto length = fadeLengthFor (clip); length > 0)
        clip.buffer.applyGainRamp (clip.length() - length, length, 1.0f, 0.0f);
}
} // namespace quarvel
