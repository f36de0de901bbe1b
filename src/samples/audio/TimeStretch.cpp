#include "samples/audio/TimeStretch.h"

#include "core/model/Box.h"

#include "samples/audio/KeptAttacks.h"
#include "samples/audio/SampleDsp.h"

#include <rubberband/RubberBandStretcher.h>

namespace quarvel
{
namespace
{
using Stretcher = RubberBand::RubberBandStretcher;

// The finer engine keeps drum onsets within a millisecond of where the tempo puts them when it speeds a loop up, and
// within about two when it slows one down by a third; the faster engine smears them by up to nine. Its short window is
// four times as fast, but moves them by up to three and a half (scripts/bench weighs the two). Sharp attacks are put
// back afterwards either way (keepAttacks), or where the pitch moves too, what is smeared ahead of them turned down.
constexpr Stretcher::Options stretcherOptions = Stretcher::OptionProcessOffline | Stretcher::OptionEngineFiner
                                                | Stretcher::OptionChannelsTogether | Stretcher::OptionThreadingNever;

Stretcher::Options optionsFor (StretchWindow window)
{
    return stretcherOptions
           | (window == StretchWindow::shortOnly ? Stretcher::OptionWindowShort : Stretcher::OptionWindowStandard);
}

constexpr int blockLength = 4096;

// Of a repeating clip, this much of its end goes before it and of its start after it, so that the stretcher sees at
// both ends what plays there. It is longer than the stretcher's longest window.
constexpr double repeatContextSeconds = 0.25;

// The stretcher has limits, and a box reads its settings within them.
constexpr double maxRatio = Box::maxTempoRatio;
constexpr auto maxSemitones = static_cast<float> (Box::maxTranspose);
constexpr double minSampleRate = 4000.0, maxSampleRate = 768000.0;

bool isWithinReach (double tempoRatio, float semitones, double sampleRate)
{
    return tempoRatio >= 1.0 / maxRatio && tempoRatio <= maxRatio && std::abs (semitones) <= maxSemitones
           && sampleRate >= minSampleRate && sampleRate <= maxSampleRate;
}

/** Moves what the stretcher has ready into the output, dropping anything beyond its end. Returns the new fill. */
int drain (Stretcher& stretcher, juce::AudioBuffer<float>& scratch, juce::AudioBuffer<float>& output, int filled)
{
    while (stretcher.available() > 0)
    {
        const auto wanted = (size_t) std::min (stretcher.available(), scratch.getNumSamples());
        const auto retrieved = (int) stretcher.retrieve (scratch.getArrayOfWritePointers(), wanted);
        const auto kept = std::min (retrieved, output.getNumSamples() - filled);

        for (int channel = 0; channel < output.getNumChannels(); ++channel)
            output.copyFrom (channel, filled, scratch, channel, 0, kept);

        filled += kept;
    }

    return filled;
}

/** Hands the clip to `give (isLast, block)` in blocks of blockLength; false when stopped before the end. */
template <typename Give>
bool inBlocks (AudioClip& clip, const StopCheck& shouldStop, Give&& give)
{
    return forEachBlock (
        clip.length(), blockLength, shouldStop,
        [&] (int start, int count)
        {
            give (start + count == clip.length(),
                  juce::AudioBuffer<float> (clip.buffer.getArrayOfWritePointers(), clip.numChannels(), start, count));
        });
}

/** False when stopped. */
bool runStretcher (double tempoRatio, float semitones, AudioClip& clip, juce::AudioBuffer<float>& output,
                   const StopCheck& shouldStop, StretchWindow window, const std::vector<int>& downbeats = {})
{
    Stretcher stretcher ((size_t) clip.sampleRate, (size_t) clip.numChannels(), optionsFor (window), tempoRatio,
                         std::exp2 (semitones / 12.0));
    stretcher.setMaxProcessSize (blockLength);

    const auto studied =
        inBlocks (clip, shouldStop,
                  [&] (bool isLast, const juce::AudioBuffer<float>& block)
                  { stretcher.study (block.getArrayOfReadPointers(), (size_t) block.getNumSamples(), isLast); });

    juce::AudioBuffer<float> scratch (clip.numChannels(), blockLength);
    int filled = 0;

    const auto stretched =
        studied
        && inBlocks (clip, shouldStop,
                     [&] (bool isLast, const juce::AudioBuffer<float>& block)
                     {
                         stretcher.process (block.getArrayOfReadPointers(), (size_t) block.getNumSamples(), isLast);
                         filled = drain (stretcher, scratch, output, filled);
                     });
    if (! stretched)
        return false;

    output.clear (filled, output.getNumSamples() - filled);

    if (semitones == 0.0f)
        keepAttacks (clip, tempoRatio, output, downbeats);
    else
        quietenAheadOfAttacks (clip, tempoRatio, semitones, output, downbeats);

    return true;
}

/** The clip with as much of its end before it, and of its start after it, as `context` says. */
AudioClip withRepeatedEnds (const AudioClip& clip, int context)
{
    AudioClip padded { { clip.numChannels(), clip.length() + 2 * context }, clip.sampleRate };

    for (int channel = 0; channel < clip.numChannels(); ++channel)
    {
        padded.buffer.copyFrom (channel, 0, clip.buffer, channel, clip.length() - context, context);
        padded.buffer.copyFrom (channel, context, clip.buffer, channel, 0, clip.length());
        padded.buffer.copyFrom (channel, context + clip.length(), clip.buffer, channel, 0, context);
    }

    return padded;
}

bool stretchInto (double tempoRatio, float semitones, int outputLength, AudioClip& clip, const StopCheck& shouldStop,
                  StretchWindow window, ClipEnds ends)
{
    juce::AudioBuffer<float> output (clip.numChannels(), outputLength);

    if (ends == ClipEnds::silence)
    {
        if (! runStretcher (tempoRatio, semitones, clip, output, shouldStop, window))
            return false;
    }
    else
    {
        // The pass is cut out of the middle of three, where the stretcher has heard what comes before and after it.
        const auto context = std::min (clip.length(), juce::roundToInt (repeatContextSeconds * clip.sampleRate));
        auto padded = withRepeatedEnds (clip, context);
        const auto start = juce::roundToInt (context * tempoRatio);
        juce::AudioBuffer<float> stretched (clip.numChannels(),
                                            start + outputLength + juce::roundToInt (context * tempoRatio));
        // The pass's own downbeat, and the next one's, which the stretch would smear into the pass's end.
        if (! runStretcher (tempoRatio, semitones, padded, stretched, shouldStop, window,
                            { context, context + clip.length() }))
            return false;

        for (int channel = 0; channel < clip.numChannels(); ++channel)
            output.copyFrom (channel, 0, stretched, channel, start, outputLength);
    }

    clip.buffer = std::move (output);
    return true;
}
} // namespace

bool stretchBuffer (double tempoRatio, float semitones, AudioClip& clip, const StopCheck& shouldStop,
                    StretchWindow window, ClipEnds ends)
{
    // The stretcher makes no threads of its own (OptionThreadingNever), so this covers all of its work.
    const juce::ScopedNoDenormals noDenormals;
    const auto length = toClipLength (clip.length() * tempoRatio, clip.numChannels());

    if (! length || ! isWithinReach (tempoRatio, semitones, clip.sampleRate))
        return false;

    const auto changesNothing = tempoRatio == 1.0 && semitones == 0.0f;

    if (! changesNothing && ! stretchInto (tempoRatio, semitones, *length, clip, shouldStop, window, ends))
        return false;

    // What is cached is bounded as what is read back from the cache is.
    boundLevel (clip);

    if (ends == ClipEnds::silence)
    {
        applyFadeIn (clip);
        applyFadeOut (clip);
    }

    return true;
}
} // namespace quarvel
