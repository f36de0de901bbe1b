#include "engine/loops/LoopPlayerProcessor.h"

#include "core/Context.h"
#include "core/arrangement/ProjectTimeline.h"
#include "engine/HostTransport.h"

// The loop player's work on each block, whether the host or a render asks for it.
namespace quarvel
{
namespace
{
// Some hosts round their position to ticks. However small their blocks, that is no jump; and within a tick or two the
// clock follows the middle of the rounding (Ardour 7 puts its beats up to half a tick of 1920 to the beat either side
// of its samples), where following each block would move a bar line by as much.
constexpr double smallestJumpSeconds = 0.01;
constexpr double roundingSeconds = 0.002;

// Half a tick of 960 to the beat, which covers Ardour's rounding to the nearest of 1920.
constexpr double roundingBeats = 1.0 / 1920.0;
} // namespace

void LoopPlayerProcessor::prepareToPlay (double sampleRate, int blockSize)
{
    const juce::ScopedLock scopedLock (lock);
    clock.setSampleRate (sampleRate);
    preparedBlockSize = blockSize;
}

void LoopPlayerProcessor::followHost (const HostPlayState& host, int numSamples)
{
    // Hosts send empty blocks to pass parameters, and the position in those means nothing.
    if (numSamples == 0)
        return;

    changeAndAnnounce (
        [&]
        {
            // The settings take the host's metre a tick later; its bars hold from its first block.
            clock.setBeatsPerBar (host.isPlaying && host.beatsPerBar
                                      ? *host.beatsPerBar
                                      : context.settings.get (setting::timeSigNumerator));

            if (host.isPlaying)
                followPlayingHost (host, numSamples);
            else if (hostPlaying)
                leaveHost();

            startedOnPreRoll = startedOnPreRoll && host.isPlaying;

            // Where the host is known, at the tempo that the released loops were converted to.
            if (std::exchange (rejoinsAtOnce, false) && hostPlaying)
            {
                clock.applyPendingBpm();
                groups.rejoinReleased();
            }

            const auto ownBpm = isRunning() ? clock.getBpm() : static_cast<int> (context.settings.get (setting::bpm));
            hostTempoMismatch = host.bpm.has_value() && static_cast<int> (*host.bpm) != ownBpm;
            lastBlockSize = numSamples;
        });
}

void LoopPlayerProcessor::followPlayingHost (const HostPlayState& host, int numSamples)
{
    clock.setHostBpm (host.bpm.value_or (0.0));

    // The project has followed the host to a new tempo, and no loop holds on to the old one.
    if (const auto bpm = static_cast<int> (context.settings.get (setting::bpm));
        host.bpm && static_cast<int> (*host.bpm) == bpm && groups.areAllIdle())
        clock.setBpm (bpm);

    // Without latency compensation, everything is heard one block behind the host.
    const auto delay = context.settings.get (setting::latencyCom) ? 0 : preparedBlockSize;
    const auto beat = host.beat ? *host.beat - delay * clock.getBeatsPerSample() : clock.getPosition();

    const auto samplesOff = std::abs (beat - clock.getPosition()) / clock.getBeatsPerSample();
    const auto tolerance = std::max<double> (lastBlockSize, smallestJumpSeconds * clock.getSampleRate());

    // After pre-roll, the host's beat is that of a bar line, which no rounding moves.
    const auto followsPreRoll = std::exchange (startedOnPreRoll, false);

    if (! hostPlaying.exchange (true))
    {
        begin (beat);
        startedOnPreRoll = endsOnBarLine (numSamples);
    }
    else if (samplesOff <= tolerance)
    {
        if (followsPreRoll)
            clock.settle (beat);
        else if (samplesOff > roundingSeconds * clock.getSampleRate())
            clock.meet (beat);
        else
            clock.follow (beat, roundingBeats);

        // Pre-roll can come in more than one block, each at a rounded beat before the start; the last ends on the
        // first bar line, whatever the clock made of the rounding of the first.
        if (beat < 0.0)
            startedOnPreRoll = endsOnBarLine (numSamples);
    }
    else if (timelineActive)
    {
        halt();
        begin (beat);
    }
    else
    {
        clock.locate (beat);
        groups.followJump();
        jumped = true;
    }
}

MusicalSpan LoopPlayerProcessor::scheduleBlock (int startSample, int maxSamples)
{
    MusicalSpan span { .startSample = startSample, .numSamples = maxSamples };

    changeAndAnnounce (
        [&]
        {
            if (isRunning() && clock.isOnBarLine())
                clock.applyPendingBpm();

            if (isRunning())
                groups.joinArrivedAudio();

            const auto nextStepBeat = isRunning() && timelineActive ? followTimeline() : std::nullopt;

            if (isRunning() && clock.isOnBarLine())
            {
                groups.passBarLine();
                clock.passBarLine();
            }

            span.running = isRunning();
            span.jumped = std::exchange (jumped, false);
            span.startBeat = clock.getPosition();
            span.beatsPerSample = clock.getBeatsPerSample();
            span.beatsPerBar = clock.getBeatsPerBar();
            span.nextBarBeat = clock.getNextBarBeat();

            if (span.running)
            {
                const auto nextDueBeat = std::min (span.nextBarBeat, nextStepBeat.value_or (span.nextBarBeat));
                span.numSamples = std::min (maxSamples, std::max (1, clock.samplesUntil (nextDueBeat)));

                // The host's next block places a bar line that the pre-roll's rounded beat puts a little before
                // its end. A pass begun there would run into the next, and all would stay early.
                if (const auto toEnd = lastBlockSize - startSample;
                    startedOnPreRoll && nextDueBeat == span.nextBarBeat && toEnd <= maxSamples)
                    span.numSamples = toEnd;

                clock.advance (span.numSamples);
            }
        });

    return span;
}

/** Whether the host's first block ends on a bar line, within the rounding of its beat to ticks. Ardour's exports
    begin with such a block of pre-roll, at a time before the start, which JUCE reports as 0. */
bool LoopPlayerProcessor::endsOnBarLine (int numSamples) const
{
    const auto samplesOff = std::abs (clock.samplesUntil (clock.getNextBarBeat()) - numSamples);
    return samplesOff <= roundingBeats / clock.getBeatsPerSample();
}

std::optional<double> LoopPlayerProcessor::followTimeline()
{
    // While the arrangement changes hands the clock and the groups go on, and the follower catches up next time.
    const juce::ScopedTryLock timelineLock (context.arrangement.timelineLock);

    if (! timelineLock.isLocked())
        return std::nullopt;

    const auto& timeline = context.arrangement.resolved();

    if (isPastEnd (timeline))
    {
        halt();

        if (! hostPlaying && context.settings.get (setting::timelineLoop))
            beginByItself();

        if (isPastEnd (timeline))
            halt();
    }

    if (! isRunning())
        return std::nullopt;

    const auto& enabledLanes = context.arrangement.enabledLanes();
    const auto progress = follower.follow (timeline, enabledLanes);

    for (int lane = 0; lane < numLoopLanes; ++lane)
        if (progress.lanesStarted[static_cast<size_t> (lane)])
            announce ({ PlayerEvent::LoopQueued, groupOfLane (lane) });

    // The clips that end on the next bar line learn it a bar ahead, in time to fade out before it.
    if (clock.isOnBarLine())
    {
        groups.passBarLine();
        clock.passBarLine();
    }

    follower.endClipsAhead (timeline, enabledLanes, getEndBar (timeline), getCycleStartBar());
    return progress.nextStepBeat;
}

int LoopPlayerProcessor::getEndBar (const ResolvedTimeline& timeline) const
{
    if (isOffline)
        return renderEndBar;

    const auto endMarker = context.settings.get (setting::timelineEnd);
    const auto obeysMarker = ! hostPlaying && context.settings.get (setting::timelineEndActive) && endMarker > startBar;

    return obeysMarker ? std::min (endMarker, timeline.getBarCount()) : timeline.getBarCount();
}

std::optional<int> LoopPlayerProcessor::getCycleStartBar() const
{
    const auto& settings = context.settings;

    if (hostPlaying || isOffline || ! settings.get (setting::timelineLoop))
        return std::nullopt;

    // As beginByItself() will find it, once a pause's one-time start has been taken.
    return settings.get (setting::timelineActive) ? arrangementStartBar (settings) : 0;
}

bool LoopPlayerProcessor::isPastEnd (const ResolvedTimeline& timeline) const
{
    return playing && ! isOffline && clock.getBar() >= getEndBar (timeline);
}

void LoopPlayerProcessor::beginOfflineRender (int fromBar, int toBar)
{
    stopAll();

    const juce::ScopedLock scopedLock (lock);
    isOffline = true;
    renderEndBar = toBar;
    context.samples.silenceAll();
    clock.setBeatsPerBar (context.settings.get (setting::timeSigNumerator));
    begin (clock.beatOfBar (fromBar));
}

void LoopPlayerProcessor::endOfflineRender()
{
    const juce::ScopedLock scopedLock (lock);
    leaveHost();
    context.samples.silenceAll();
    isOffline = false;
}
} // namespace quarvel
