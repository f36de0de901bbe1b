#include "samples/audio/SampleDsp.h"

#include <juce_dsp/juce_dsp.h>

namespace quarvel
{
namespace
{
using Coefficients = juce::dsp::IIR::Coefficients<float>;

constexpr double fadeSeconds = 0.01;

/** A project file can ask for any speed, and each box that it slows down takes that much more memory. */
constexpr double minSpeed = 1.0 / 16.0;

bool interpolate (AudioClip& clip, double speedRatio, double wantedLength)
{
    const auto length = toClipLength (wantedLength, clip.numChannels());

    if (! length)
        return false;

    juce::AudioBuffer<float> result (clip.numChannels(), *length);

    for (int channel = 0; channel < clip.numChannels(); ++channel)
        juce::LagrangeInterpolator().process (speedRatio, clip.buffer.getReadPointer (channel),
                                              result.getWritePointer (channel), *length, clip.length(), 0);

    clip.buffer = std::move (result);
    return true;
}

void applyFilter (const Coefficients::Ptr& coefficients, AudioClip& clip)
{
    const juce::dsp::AudioBlock<float> block (clip.buffer);

    for (size_t channel = 0; channel < block.getNumChannels(); ++channel)
    {
        auto samples = block.getSingleChannelBlock (channel);
        juce::dsp::IIR::Filter<float> (coefficients).process (juce::dsp::ProcessContextReplacing<float> (samples));
    }
}

int fadeLengthFor (double engineRate, const AudioClip& clip)
{
    const auto length = (int) (engineRate * fadeSeconds);
    return clip.length() >= 3 * length ? length : 0;
}
} // namespace

bool isCutoffInSpectrum (double cutoff, double sampleRate)
{
    return cutoff > 0.0 && cutoff < sampleRate * 0.5;
}

bool changeSpeed (double factor, AudioClip& clip)
{
    return factor >= minSpeed && interpolate (clip, factor, clip.length() / factor);
}

bool resampleBuffer (double targetRate, AudioClip& clip)
{
    if (clip.sampleRate == targetRate)
        return true;

    if (! interpolate (clip, clip.sampleRate / targetRate, clip.length() * targetRate / clip.sampleRate))
        return false;

    clip.sampleRate = targetRate;
    return true;
}

void applyLowPass (float cutoff, AudioClip& clip)
{
    if (isCutoffInSpectrum (cutoff, clip.sampleRate))
        applyFilter (Coefficients::makeLowPass (clip.sampleRate, cutoff), clip);
}

void applyHighPass (float cutoff, AudioClip& clip)
{
    if (isCutoffInSpectrum (cutoff, clip.sampleRate))
        applyFilter (Coefficients::makeHighPass (clip.sampleRate, cutoff), clip);
}

void applyBandStop (float lowPassCutoff, float highPassCutoff, AudioClip& clip)
{
    auto highs = clip;
    applyLowPass (lowPassCutoff, clip);
    applyHighPass (highPassCutoff, highs);

    for (int channel = 0; channel < clip.numChannels(); ++channel)
        clip.buffer.addFrom (channel, 0, highs.buffer, channel, 0, clip.length());
}

void applyFadeIn (double engineRate, AudioClip& clip)
{
    if (const auto length = fadeLengthFor (engineRate, clip); length > 0)
        clip.buffer.applyGainRamp (0, length, 0.0f, 1.0f);
}

void applyFadeOut (double engineRate, AudioClip& clip)
{
    if (const auto length = fadeLengthFor (engineRate, clip); length > 0)
        clip.buffer.applyGainRamp (clip.length() - length, length, 1.0f, 0.0f);
}
} // namespace quarvel
