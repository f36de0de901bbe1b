/*
 * Starts and stops playback, whether the player runs by itself or along with a host. Commands and
 * player events meet in begin() and halt(), which set the clock, the groups and the playing flag
 * together and report through announce(). A start by itself first settles tempo, bar length and
 * start beat, because begin() and the clock build on them.
 */
#include "engine/loops/LoopPlayerProcessor.h"

#include "core/Context.h"
#include "core/arrangement/ProjectTimeline.h"
#include "engine/voices/SamplePlayerProcessor.h"

// Starting and stopping. The work on each block is in LoopPlayerScheduling.cpp.
namespace quarvel
{
LoopPlayerProcessor::LoopPlayerProcessor (Context& owner, SamplePlayerProcessor& player)
    : context (owner),
      lock (owner.samples.sampleLock),
      samplePlayer (player),
      playerEvents (subscribePlayerEvent ([this] (const PlayerEvent& event) { onPlayerEvent (event); }))
{
}

void LoopPlayerProcessor::onPlayerEvent (const PlayerEvent& event)
{
    // Our own events come back late: obeying the Stop of a restart would stop what has just begun.
    if (outbox.isFlushingOnThisThread())
        return;

    changeAndAnnounce (
        [&]
        {
            if (isOffline)
                return;

            // While this is set, announce() drops Start and Stop, so that answering a command does
            // not send it out again. Started and Stopped still go out.
            const juce::ScopedValueSetter answering (isAnswering, true);

            // A Start that finds the player running does not begin again: it only asks for the
            // project's tempo from the next bar line. While the host plays, neither that nor a
            // Stop has an effect.
            if (event.type == PlayerEvent::StopGroup)
                groups.endAtBarLine (event.value);
            else if (event.type == PlayerEvent::Start && ! isRunning())
                beginByItself();
            else if (event.type == PlayerEvent::Start && ! hostPlaying && getBpm() != clock.getBpm())
                groups.retime (getBpm());
            else if (event.type == PlayerEvent::Stop && ! hostPlaying)
                halt();
        });
}

void LoopPlayerProcessor::announce (const PlayerEvent& event)
{
    const auto isCommand = event.type == PlayerEvent::Start || event.type == PlayerEvent::Stop;

    if (! isOffline && ! (isAnswering && isCommand))
        outbox.post (event);
}

void LoopPlayerProcessor::start()
{
    changeAndAnnounce ([&] { hostPlaying ? begin (clock.getPosition()) : beginByItself(); });
}

void LoopPlayerProcessor::stop()
{
    changeAndAnnounce ([&] { halt(); });
}

void LoopPlayerProcessor::stopAll()
{
    changeAndAnnounce ([&] { leaveHost(); });
}

void LoopPlayerProcessor::rewind()
{
    const juce::ScopedLock scopedLock (lock);

    // Moving the clock while it runs would pull it away from the loops that sound.
    if (! isRunning())
        clock.locate (0.0);
}

void LoopPlayerProcessor::rejoinTimeline()
{
    const juce::ScopedLock scopedLock (lock);

    if (! isRunning() || ! timelineActive)
        return;

    // The clock keeps its position; only what sounds is cleared before the follower starts afresh.
    groups.endAllNow();
    samplePlayer.stopAllBoxes();
    follower.restart();
}

void LoopPlayerProcessor::changeTempo (int bpm)
{
    changeAndAnnounce (
        [&]
        {
            if (hostPlaying)
                return;

            if (! playing)
                beginByItself (bpm);

            // Needed after a fresh start too: with the timeline active, begin() takes the tempo of
            // the arrangement's first loop, say 100, and a request for 140 then follows on the
            // next bar line.
            groups.retime (bpm);
        });
}

void LoopPlayerProcessor::holdLoopsNotAt (int bpm)
{
    const juce::ScopedLock scopedLock (lock);
    groups.hold (bpm);
}

void LoopPlayerProcessor::releaseLoops (int bpm, bool atOnce)
{
    const juce::ScopedLock scopedLock (lock);
    groups.release (bpm);
    // release() changes the tempo in the loops' records but leaves the clock alone, so the clock
    // is asked separately.
    clock.requestBpm (bpm);
    rejoinsAtOnce = atOnce;
}

void LoopPlayerProcessor::begin (double beat)
{
    // The groups end before the clock moves, since a voice ends differently on a bar line than
    // between two. The tempo comes before locate(), which uses it to find the next bar line, and
    // startBar is read only after that.
    groups.endAllNow();
    clock.setBpm (getBpm());
    clock.locate (beat);
    follower.restart();

    timelineActive = isOffline || context.settings.get (setting::timelineActive);
    startBar = clock.getBar();
    playing = true;
    jumped = true;
    announce ({ PlayerEvent::Start });
}

void LoopPlayerProcessor::beginByItself (int bpm)
{
    // Stored before begin() runs, which reads the tempo back through getBpm(). A bpm of 0 or less
    // keeps the project's.
    if (bpm > 0 && bpm != static_cast<int> (context.settings.get (setting::bpm)))
        context.settings.setFromAudioThread (setting::bpm, bpm);

    // Set before the start beat is worked out from bars: bar 8 is beat 32 in 4/4, but 24 in 3/4.
    clock.setBeatsPerBar (context.settings.get (setting::timeSigNumerator));
    begin (takeStartBeat());
    announce ({ PlayerEvent::Started });
}

double LoopPlayerProcessor::takeStartBeat()
{
    auto& settings = context.settings;

    if (! settings.get (setting::timelineActive))
        return 0.0;

    if (! settings.get (setting::timelineTempStartActive))
        return clock.beatOfBar (arrangementStartBar (settings));

    // Where a pause left off counts only once.
    settings.setFromAudioThread (setting::timelineTempStartActive, false);
    return clock.beatOfBar (std::clamp<double> (settings.get (setting::timelineTempStart), 0.0, maxTimelineBars));
}

void LoopPlayerProcessor::halt()
{
    // The exchange lets only the first of several halts through, so Stop and Stopped go out once
    // for each run.
    if (! playing.exchange (false))
        return;

    groups.endAllNow();
    samplePlayer.stopAllBoxes();
    announce ({ PlayerEvent::Stop });
    announce ({ PlayerEvent::Stopped });
}

void LoopPlayerProcessor::leaveHost()
{
    // What was started after the arrangement had ended must stop with the host as well.
    if (hostPlaying.exchange (false))
        playing = true;

    // Has to follow the line above, as halt() does nothing unless `playing` is set.
    halt();
    clock.setHostBpm (0.0);
    clock.locate (0.0);
}

double LoopPlayerProcessor::getPosition() const
{
    const juce::ScopedLock scopedLock (lock);
    return clock.getPosition();
}

int LoopPlayerProcessor::getCurrentBpm() const
{
    const juce::ScopedLock scopedLock (lock);
    // getBpm() takes the same lock again, which relies on the lock being re-entrant. When stopped,
    // the answer is the tempo that a start would take.
    return isRunning() ? clock.getBpm() : getBpm();
}

int LoopPlayerProcessor::getBpm() const
{
    const auto& settings = context.settings;
    const auto projectBpm = static_cast<int> (settings.get (setting::bpm));
    const juce::ScopedLock scopedLock (lock);

    // Bars ahead of the first loop already keep its time, whether or not a marker says where the arrangement starts.
    if (! (isOffline || settings.get (setting::timelineActive)))
        return projectBpm;

    // Should the arrangement be changing hands just now, its first loop still brings its tempo when it starts.
    const juce::ScopedTryLock timelineLock (context.arrangement.timelineLock);

    // Waiting here would keep the sample lock held for as long as the arrangement is busy.
    if (! timelineLock.isLocked())
        return projectBpm;

    return context.arrangement.resolved().firstLoopTempo (arrangementStartBar (settings)).value_or (projectBpm);
}
} // namespace quarvel
