#include "engine/beats/BeatPlayerProcessor.h"

#include "engine/MusicalSpan.h"

namespace quarvel
{
namespace
{
constexpr double sixteenthsPerBeat = 4.0;
} // namespace

BeatPlayerProcessor::BeatPlayerProcessor (const juce::CriticalSection& sampleLock)
    : lock (sampleLock), tracks (numTracks)
{
    // Keeps the tracks, and the instances, from humanising in unison.
    for (auto& track : tracks)
        track.seed = static_cast<std::uint64_t> (juce::Random().nextInt64());

    playerEvents = subscribePlayerEvent ([this] (const PlayerEvent& event) { handle (event); });
}

void BeatPlayerProcessor::handle (const PlayerEvent& event)
{
    if (event.type == PlayerEvent::Start)
        play();
    else if (event.type == PlayerEvent::Stop)
        stopPlayback();
    else if (event.type == PlayerEvent::LoopQueued)
        stop (event.value);
}

/** True when this call was the one that started the player. The flag is set before the start is announced, because
    the announcement comes straight back to our own listener. */
bool BeatPlayerProcessor::markPlaying()
{
    const juce::ScopedLock guard (lock);
    return ! std::exchange (playing, true);
}

void BeatPlayerProcessor::play()
{
    if (markPlaying())
        publishPlayerEvent ({ PlayerEvent::Started });
}

void BeatPlayerProcessor::stopPlayback()
{
    {
        const juce::ScopedLock guard (lock);

        if (! std::exchange (playing, false))
            return;

        reset();
    }

    publishPlayerEvent ({ PlayerEvent::Stopped });
}

void BeatPlayerProcessor::reset()
{
    const juce::ScopedLock guard (lock);
    std::ranges::for_each (tracks, &BeatTrack::unload);
}

void BeatPlayerProcessor::queueBeat (const BeatData& beat, BeatPad box, bool loops)
{
    if (! isGroup (box.group))
        return;

    std::optional<PlayerEvent> replaced;
    PlayerEvent queued;
    bool started = false;

    // The beat is in its track before the transport hears of it, or the first bar line could slip by in between.
    {
        const juce::ScopedLock guard (lock);
        const auto pair = tracksOf (box.group);
        auto& target = pair[pair[0].running ? 1 : 0];
        auto& outgoing = pair[pair[0].running ? 0 : 1];

        if (target.loaded)
            replaced = eventFor (PlayerEvent::BeatReplaced, target);

        target.newBeat (beat, box, nextBarPosition, loops);
        outgoing.stopAt (nextBarPosition);
        queued = eventFor (PlayerEvent::BeatStarted, target);

        // A start and a stop that cross between two instances can leave us playing on a clock that stands still.
        const auto clockNeedsStart = std::exchange (clockStoodStill, false);
        started = markPlaying() || clockNeedsStart;
    }

    if (started)
    {
        publishPlayerEvent ({ PlayerEvent::Start });
        publishPlayerEvent ({ PlayerEvent::Started });
    }

    if (replaced)
        publishPlayerEvent (*replaced);

    publishPlayerEvent (queued);
    publishPlayerEvent ({ PlayerEvent::StopGroup, box.group });
}

void BeatPlayerProcessor::stop (int group, int stopBoxPad)
{
    if (! isGroup (group))
        return;

    const auto fromStopBox = stopBoxPad >= 0;
    std::optional<PlayerEvent> stopping;

    {
        const juce::ScopedLock guard (lock);

        for (auto& track : tracksOf (group))
        {
            if (track.running || (track.loaded && ! stopping && ! fromStopBox))
                stopping = eventFor (PlayerEvent::BeatStopping, track);

            track.stopAt (nextBarPosition);
        }
    }

    if (! stopping)
        return;

    if (fromStopBox)
        stopping->pad = stopBoxPad;

    publishPlayerEvent (*stopping);
}

bool BeatPlayerProcessor::isPlaying() const
{
    const juce::ScopedLock guard (lock);
    return playing;
}

BeatPlayerProcessor::TrackStatus BeatPlayerProcessor::getTrackStatus (int index) const
{
    const juce::ScopedLock guard (lock);
    const auto& track = tracks[static_cast<size_t> (index)];

    if (! track.loaded)
        return {};

    const auto phase = ! track.running                          ? Phase::waiting
                       : track.stopPosition == BeatTrack::never ? Phase::playing
                                                                : Phase::stopping;
    return { phase, track.box.page, track.box.pad };
}

void BeatPlayerProcessor::collectNotes (const MusicalSpan& span, BeatNoteList& notes)
{
    const juce::ScopedLock guard (lock);
    const auto wasRunning = std::exchange (clockRunning, span.running);
    clockStoodStill = ! span.running;

    if (! span.running)
        return;

    if (span.jumped || ! wasRunning)
        followJump (span);

    nextBarPosition = span.nextBarBeat * sixteenthsPerBeat;

    // A hit belongs to the span that holds its nearest sample. A bar line that the loop player has yet to pass is
    // never crossed, so that beats and loops change over on the same sample.
    const auto spanEnd = (span.endBeat() - span.beatsPerSample / 2.0) * sixteenthsPerBeat;

    const BeatWindow window { .from = position,
                              .to = std::max (position, std::min (spanEnd, nextBarPosition)),
                              .firstSample = span.startBeat * sixteenthsPerBeat,
                              .samplesPerSixteenth = 1.0 / (span.beatsPerSample * sixteenthsPerBeat),
                              .numSamples = span.numSamples };

    for (auto& track : tracks)
        track.play (window, notes);

    position = window.to;
}

/** Moves the beats along with the bar line they were heading for. A beat thus plays on through the host's cycle, and
    one that waits or ends still does so on the next bar line. */
void BeatPlayerProcessor::followJump (const MusicalSpan& span)
{
    const auto firstDueBeat = span.startBeat - span.beatsPerSample / 2.0;
    const auto barLine = std::ceil (firstDueBeat / span.beatsPerBar) * span.beatsPerBar * sixteenthsPerBeat;

    for (auto& track : tracks)
    {
        track.startPosition += barLine - nextBarPosition;
        track.stopPosition += barLine - nextBarPosition;
    }

    position = firstDueBeat * sixteenthsPerBeat;
}

std::span<BeatTrack, 2> BeatPlayerProcessor::tracksOf (int group)
{
    return std::span (tracks).subspan (2 * static_cast<size_t> (group - 1)).first<2>();
}

PlayerEvent BeatPlayerProcessor::eventFor (PlayerEvent::Type type, const BeatTrack& track) const
{
    return { type, track.box.group, track.box.pad, static_cast<int> (&track - tracks.data()), track.box.page };
}
} // namespace quarvel
