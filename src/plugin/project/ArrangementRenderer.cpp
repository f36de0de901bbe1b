#include "plugin/project/ArrangementRenderer.h"

#include "core/arrangement/ProjectTimeline.h"
#include "plugin/OrvAudioProcessor.h"

namespace quarvel
{
namespace
{
constexpr int numRenderedChannels = 2;
constexpr int fallbackBlockSize = 512;

/** Two gigabytes in memory, and within what a 24-bit WAV or AIFF file can hold: an hour and a half at 48 kHz. */
constexpr double maxRenderedFrames = 1 << 28;

/** For as long as it lives, the players belong to the render instead of the audio callback. */
class OfflinePlayback
{
public:
    OfflinePlayback (OrvAudioProcessor& owner, juce::Range<int> bars) : processor (owner)
    {
        {
            // Hosts hold this lock during a block, so taking it waits for one that has already begun.
            const juce::ScopedLock runningBlock (processor.getCallbackLock());
            processor.context.engineBusy = true;
        }

        processor.loopPlayer.beginOfflineRender (bars.getStart(), bars.getEnd());
    }

    ~OfflinePlayback()
    {
        processor.loopPlayer.endOfflineRender();
        processor.context.engineBusy = false;
    }

private:
    OrvAudioProcessor& processor;

    JUCE_DECLARE_NON_COPYABLE (OfflinePlayback)
};

juce::Range<int> barsToRender (const Settings& settings, const ResolvedTimeline& timeline)
{
    return { arrangementStartBar (settings),
             settings.get (setting::timelineEndActive) ? settings.get (setting::timelineEnd) : timeline.getBarCount() };
}

/** Loops bring their own tempo, so the exact length is known only afterwards. It cannot be more than this. */
double framesAtSlowestTempo (const OrvAudioProcessor& processor, const ResolvedTimeline& timeline,
                             juce::Range<int> bars)
{
    auto slowest = processor.loopPlayer.getCurrentBpm();

    for (const auto& clip : timeline.clips (bars.getStart(), bars.getEnd() - 1, 0, numLoopLanes - 1))
        if (clip.bpm > 0)
            slowest = std::min (slowest, clip.bpm);

    const auto framesPerBeat = processor.samplePlayer.getSampleRate() * 60.0 / slowest;
    return std::ceil (framesPerBeat * processor.settings.get (setting::timeSigNumerator)) * bars.getLength();
}

/** Returns the number of frames played. */
int playInto (juce::AudioBuffer<float>& buffer, OrvAudioProcessor& processor, int endBar)
{
    const juce::ScopedNoDenormals noDenormals;
    const auto blockSize = processor.getBlockSize() > 0 ? processor.getBlockSize() : fallbackBlockSize;
    int frames = 0;

    while (frames < buffer.getNumSamples())
    {
        // No span crosses a bar line, so one of them starts exactly where the render ends.
        const auto span =
            processor.loopPlayer.scheduleBlock (frames, std::min (blockSize, buffer.getNumSamples() - frames));

        if (span.startBeat + span.beatsPerSample / 2.0 >= endBar * span.beatsPerBar)
            break;

        processor.samplePlayer.processBlock (buffer, span.startSample, span.numSamples);
        frames += span.numSamples;
    }

    return frames;
}
} // namespace

std::optional<AudioClip> renderArrangement (OrvAudioProcessor& processor)
{
    processor.context.rebuildTimeline();

    const auto timeline = processor.context.arrangement.snapshot();
    const auto bars = barsToRender (processor.settings, *timeline);
    AudioClip clip { {}, processor.samplePlayer.getSampleRate() };

    if (bars.isEmpty())
        return clip;

    const OfflinePlayback playback (processor, bars);
    const auto capacity = framesAtSlowestTempo (processor, *timeline, bars);

    if (capacity > maxRenderedFrames)
        return {};

    try
    {
        clip.buffer.setSize (numRenderedChannels, static_cast<int> (capacity), false, true);
    }
    catch (const std::bad_alloc&)
    {
        return {};
    }

    clip.buffer.setSize (numRenderedChannels, playInto (clip.buffer, processor, bars.getEnd()), true, false, true);
    return clip;
}

} // namespace quarvel
