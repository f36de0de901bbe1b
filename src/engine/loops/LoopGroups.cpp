#include "engine/loops/LoopGroups.h"

#include "engine/loops/LoopClock.h"
#include "engine/voices/SamplePlayerProcessor.h"

namespace quarvel
{
using State = LoopGroupState::State;

namespace
{
// How far, in seconds, a pass's audio may end from its bar line and still run into the next pass.
constexpr double joinTolerance = 0.001;
} // namespace

LoopGroups::LoopGroups (LoopClock& clockToUse, SamplePlayerProcessor& player)
    : clock (clockToUse), samplePlayer (player)
{
}

LoopGroup* LoopGroups::find (int group)
{
    return isGroup (group) ? &groups[static_cast<size_t> (group - 1)] : nullptr;
}

LoopGroup LoopGroups::get (int group) const
{
    return isGroup (group) ? groups[static_cast<size_t> (group - 1)] : LoopGroup {};
}

void LoopGroups::queue (int group, const Loop& loop)
{
    if (auto* found = find (group))
        setNext (*found, { State::active, loop });
}

int LoopGroups::maxSamplesOff() const
{
    return juce::roundToInt (joinTolerance * clock.getSampleRate());
}

double LoopGroups::now() const
{
    // The host can report a bar line a few samples late. Skipping those would blunt a loop's first hit.
    return clock.isOnBarLine() ? clock.getNextBarBeat() : clock.getPosition();
}

void LoopGroups::startNow (int group, const Loop& loop, double startBeat)
{
    if (auto* found = find (group))
        startPass (*found, loop, startBeat, now() - startBeat);
}

void LoopGroups::endAtBarLine (int group)
{
    if (auto* found = find (group))
        setNext (*found, { found->current.isActive() ? State::ending : State::idle });
}

void LoopGroups::endPassAtBarLine (int group, int voiceId)
{
    auto* found = find (group);

    if (found == nullptr || ! found->current.isActive() || found->current.loop.voiceId != voiceId
        || found->next.isActive())
        return;

    // The group still shows as playing: only the sound knows, so that it can fade out before the line.
    found->current.isLastPass = true;

    if (! found->current.muted)
        samplePlayer.endIn (voiceId, clock.samplesUntil (clock.getNextBarBeat()));
}

void LoopGroups::endNow (int group)
{
    if (auto* found = find (group))
        end (*found);
}

void LoopGroups::endAllNow()
{
    for (auto& group : groups)
        end (group);
}

void LoopGroups::forget (int voiceId)
{
    for (auto& group : groups)
    {
        if (group.current.isActive() && group.current.loop.voiceId == voiceId)
            end (group);
        else if (group.next.isActive() && group.next.loop.voiceId == voiceId)
            group.next = { group.current.isActive() ? State::ending : State::idle };
    }
}

void LoopGroups::retime (int bpm)
{
    if (bpm <= 0)
        return;

    clock.requestBpm (bpm);

    for (auto& group : groups)
        if (group.current.isActive() && group.current.loop.bpm > 0 && group.current.loop.bpm != bpm)
            setNext (group, { State::ending });
}

void LoopGroups::hold (int bpm)
{
    heldBpm = bpm;

    for (auto& group : groups)
    {
        if (group.current.isActive() && ! group.current.muted && isHeld (group.current.loop))
        {
            samplePlayer.stop (group.current.loop.voiceId);
            group.current.muted = true;
        }
    }
}

void LoopGroups::release (int bpm)
{
    const auto wasHeld = heldBpm;
    heldBpm = 0;

    if (wasHeld == 0)
        return;

    // The converted loops are at the new tempo now, even where a group still holds the record it was given.
    for (auto& group : groups)
        for (auto* state : { &group.current, &group.next })
            if (state->loop.bpm > 0 && state->loop.bpm != bpm)
                state->loop.bpm = bpm;
}

void LoopGroups::rejoinReleased()
{
    for (auto& group : groups)
        if (group.current.muted && ! isHeld (group.current.loop))
            followJump (group, true);
}

void LoopGroups::joinArrivedAudio()
{
    if (const auto changes = samplePlayer.countVoiceChanges(); std::exchange (voiceChangesSeen, changes) != changes)
        for (auto& group : groups)
            if (group.current.awaitsAudio)
                followJump (group);
}

bool LoopGroups::isHeld (const Loop& loop) const
{
    return heldBpm > 0 && loop.bpm > 0 && loop.bpm != heldBpm;
}

void LoopGroups::followJump()
{
    for (auto& group : groups)
        followJump (group);
}

void LoopGroups::followJump (LoopGroup& group, bool rejoinsMuted)
{
    const auto [current, next] = group;
    const auto changesNext = next.state != State::idle;

    if (! current.isActive() || (current.muted && ! rejoinsMuted))
        return;

    // What plays belongs to bars that have not come yet: it falls silent, and begins again on the bar line of its pass
    // as the host's bars go, or, if that is not the next one, ends there.
    if (current.startBeat > now())
    {
        if (! current.muted)
            samplePlayer.stop (current.loop.voiceId);

        group.current.waitsForBarLine = true;
        return;
    }

    if (changesNext && clock.isOnBarLine())
        return;

    const auto length = clock.beatOfBar (current.loop.lengthBars);
    const auto passesSkipped = current.loop.loops ? std::floor ((now() - current.startBeat) / length) : 0.0;
    const auto startBeat = current.startBeat + passesSkipped * length;
    startPass (group, current.loop, startBeat, now() - startBeat);

    // A loop that comes back from its conversion between lines meets what it played before in another shape: the
    // two cross-fade.
    if (rejoinsMuted && ! clock.isOnBarLine() && group.current.isActive() && ! group.current.muted)
        samplePlayer.riseIn (current.loop.voiceId);

    if (changesNext)
        setNext (group, next);
}

bool LoopGroups::areAllIdle() const
{
    return std::ranges::none_of (groups, [] (const LoopGroup& group)
                                 { return group.current.isActive() || group.next.isActive(); });
}

void LoopGroups::passBarLine()
{
    for (auto& group : groups)
        passBarLine (group);
}

void LoopGroups::passBarLine (LoopGroup& group)
{
    const auto barLine = clock.getNextBarBeat();
    const auto [current, next] = group;

    if (next.isActive())
        return startPass (group, next.loop, barLine, 0.0);

    if (! current.isActive())
        return;

    const auto hostWentBackBeforeIt = current.startBeat > barLine;
    const auto passIsOver = current.startBeat + clock.beatOfBar (current.loop.lengthBars) <= barLine;

    // Every pass begins on its own bar line, however its audio ended: never on the end of the pass before it.
    if (next.isEnding() || current.isLastPass || hostWentBackBeforeIt || (passIsOver && ! current.loop.loops))
        end (group);
    else if (passIsOver || current.waitsForBarLine)
        startPass (group, current.loop, barLine, 0.0);
    else if (current.muted && ! isHeld (current.loop))
        startPass (group, current.loop, current.startBeat, barLine - current.startBeat); // rejoins where it would be
}

void LoopGroups::startPass (LoopGroup& group, const Loop& loop, double startBeat, double beatsIn)
{
    end (group);
    group.current = { State::active, loop, startBeat, isHeld (loop) };

    if (group.current.muted)
        return;

    // A pass of a loop that repeats runs into the next one at full gain, where its audio lasts as long as the bars do;
    // setNext() fades it where nothing follows. Audio that ends well before the bar line, or a host that plays at
    // another tempo, leaves a gap, which a fade keeps from clicking; the next pass still waits for its bar line.
    const auto passEnd = clock.audioLength (clock.beatOfBar (loop.lengthBars));
    const auto from = clock.audioLength (beatsIn);
    const auto to = std::min (passEnd, samplePlayer.getBoxSampleLength (loop.voiceId));
    const auto barSamples = (clock.beatOfBar (loop.lengthBars) - beatsIn) / clock.getBeatsPerSample();
    const auto joinsNext = loop.loops && to > from && std::abs (barSamples - (to - from)) <= maxSamplesOff();

    // A host that runs faster than real time can reach the bar line before the loop's sample has been loaded.
    group.current.awaitsAudio = ! (joinsNext ? samplePlayer.playPass (loop.voiceId, from, to, maxSamplesOff())
                                             : samplePlayer.play (loop.voiceId, maxVelocity, from, passEnd));
}

void LoopGroups::setNext (LoopGroup& group, const LoopGroupState& next)
{
    group.next = next;

    // Fading before the bar line, rather than after it, keeps the old loop out of the new one's first beat.
    if (group.current.isActive() && ! group.current.muted)
        samplePlayer.endIn (group.current.loop.voiceId, clock.samplesUntil (clock.getNextBarBeat()));
}

void LoopGroups::end (LoopGroup& group)
{
    // On its bar line a pass that has reached its join ends there, as the next pass would end it; anywhere short of the
    // line it fades, however near its end.
    if (group.current.isActive() && ! group.current.muted)
        clock.isOnBarLine() ? samplePlayer.endPass (group.current.loop.voiceId)
                            : samplePlayer.stop (group.current.loop.voiceId);

    group = {};
}
} // namespace quarvel
