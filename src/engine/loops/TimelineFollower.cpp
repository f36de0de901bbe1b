/*
 * Turns the arrangement into starts and stops by comparing it with what each lane last held. When
 * the clock enters another bar, follow() starts or ends the lanes whose clip has changed or was
 * marked to end, then plays the steps between playedUpTo and the clock. endClipsAhead() looks past
 * the coming bar line and leaves those marks in endsPlanned, which enterBar() uses up. restart()
 * clears this memory, so the next follow() joins what is already under way.
 */
#include "engine/loops/TimelineFollower.h"

#include "core/voices/VoiceIds.h"
#include "engine/loops/LoopClock.h"
#include "engine/loops/LoopGroups.h"
#include "engine/voices/SamplePlayerProcessor.h"

#include <ranges>

namespace quarvel
{
namespace
{
// A cell with an error still counts as a clip in clipIn(), so its lane remembers it, but it is not
// started.
bool canPlay (const TimelineSlot& cell)
{
    return cell.voiceId > 0 && ! cell.hasError();
}

auto firstStepAfter (const ResolvedTimeline& timeline, double beat)
{
    // Needs steps sorted by beat. A step exactly at `beat` is left out, so one that playedUpTo
    // stands on is not played twice.
    return std::ranges::upper_bound (timeline.steps, beat, {}, &TimelineStep::beat);
}
} // namespace

TimelineFollower::Clip TimelineFollower::clipIn (const TimelineSlot& cell)
{
    return cell.voiceId > 0 ? Clip { cell.voiceId, cell.startBar, cell.group, cell.lengthBars } : Clip {};
}

TimelineFollower::TimelineFollower (LoopClock& clockToUse, LoopGroups& groupsToUse, SamplePlayerProcessor& player)
    : clock (clockToUse), groups (groupsToUse), samplePlayer (player)
{
}

void TimelineFollower::restart()
{
    laneClips = {};
    enteredBar.reset();
    barEndsPlanned.reset();
    endsPlanned.reset();
    // Half a sample back, so that a step right at the clock's position is still to be played, not
    // already past. The clock must therefore be placed before this call.
    playedUpTo = clock.getPosition() - clock.getBeatsPerSample() / 2.0;
}

TimelineFollower::Progress TimelineFollower::follow (const ResolvedTimeline& timeline, const LaneFlags& enabledLanes)
{
    Progress progress;
    // Read before enteredBar is set below, as only an empty one tells that this is the first call
    // since restart().
    const auto isJoining = ! enteredBar.has_value();

    if (const auto bar = clock.getBar(); enteredBar != bar)
    {
        enteredBar = bar;
        progress.lanesStarted = enterBar (timeline, enabledLanes, bar);
    }

    // Has to come before playSteps(), which moves playedUpTo up to the clock.
    if (isJoining)
        joinSampleClips (timeline);

    progress.nextStepBeat = playSteps (timeline);
    return progress;
}

std::bitset<numLoopLanes> TimelineFollower::enterBar (const ResolvedTimeline& timeline, const LaneFlags& enabledLanes,
                                                      int bar)
{
    std::bitset<numLoopLanes> started;

    for (size_t lane = 0; lane < laneClips.size(); ++lane)
    {
        const auto& cell = timeline.slotAt (bar, static_cast<int> (lane));
        const auto clip = clipIn (cell);
        const auto wasEnded = endsPlanned[lane];
        // A disabled lane loses its mark too, but keeps its recorded clip, because the test below
        // stops before the exchange.
        endsPlanned.reset (lane);

        // A clip that was to end here but goes on after all, the arrangement having changed, comes in again.
        if (! enabledLanes[lane] || (std::exchange (laneClips[lane], clip) == clip && ! wasEnded))
            continue;

        if (! canPlay (cell))
        {
            groups.endNow (groupOfLane (static_cast<int> (lane)));
            continue;
        }

        // The first lane to start in this bar decides the tempo for the others.
        if (started.none())
            takeTempo (cell.bpm);

        startLoopClip (cell, bar);
        started.set (lane);
    }

    return started;
}

void TimelineFollower::endClipsAhead (const ResolvedTimeline& timeline, const LaneFlags& enabledLanes, int endBar,
                                      std::optional<int> cycleStartBar)
{
    const auto bar = clock.getBar();

    // The bar line is tested first, so that a call on it does not use up the bar's single
    // planning.
    if (clock.isOnBarLine() || std::exchange (barEndsPlanned, bar) == bar)
        return;

    // With an `endBar` of 8, bar 6 looks at bar 7, but bar 7 looks at the cycle's start, or at
    // nothing.
    const auto nextBar = bar + 1 < endBar ? std::optional (bar + 1) : cycleStartBar;

    for (size_t lane = 0; lane < laneClips.size(); ++lane)
    {
        const auto& clip = laneClips[lane];

        if (! enabledLanes[lane] || clip.voiceId <= 0)
            continue;

        const auto& cell = nextBar ? timeline.slotAt (*nextBar, static_cast<int> (lane)) : TimelineSlot {};
        const auto next = clipIn (cell);

        // A pass of the same loop that begins from its start where this one ends runs on from it.
        const auto passEnds = (bar + 1 - clip.startBar) % std::max (1, clip.lengthBars) == 0;
        // With a start at bar 4 and passes of 2 bars, a pass ends after bar 5, as (6 - 4) % 2 is
        // 0, but not after bar 4.
        const auto passBegins = nextBar && (*nextBar - next.startBar) % std::max (1, next.lengthBars) == 0;
        const auto sameLoop = next.voiceId == clip.voiceId && next.group == clip.group;
        // An equal clip is not enough when cycling back, since the jump could land in the middle
        // of a pass. Without a next bar, both alternatives fail and the clip ends.
        const auto goesOn =
            canPlay (cell) && ((next == clip && nextBar == bar + 1) || (sameLoop && passEnds && passBegins));

        if (! goesOn)
        {
            groups.endPassAtBarLine (clip.group, clip.voiceId);
            endsPlanned.set (lane);
        }
    }
}

void TimelineFollower::takeTempo (int bpm)
{
    if (bpm == clock.getPendingBpm())
        return;

    groups.retime (bpm);
    clock.applyPendingBpm();
}

void TimelineFollower::startLoopClip (const TimelineSlot& cell, int bar)
{
    // A clip from bar 4 with 4-bar passes, joined at bar 10, is (10 - 4) % 4 = 2 bars in, so its
    // pass counts from bar 8.
    const auto barsIntoPass = (bar - cell.startBar) % cell.lengthBars;
    const Loop loop { .voiceId = cell.voiceId, .lengthBars = cell.lengthBars, .loops = cell.loop, .bpm = cell.bpm };

    // The resolution gives the group: in strict mode the box's own, otherwise the lane's.
    groups.startNow (cell.group, loop, clock.beatOfBar (bar - barsIntoPass));
}

void TimelineFollower::joinSampleClips (const ResolvedTimeline& timeline)
{
    // Only the latest step of a voice says whether it would still be heard.
    std::bitset<previewVoiceId + 1> seen;
    const std::ranges::subrange past (timeline.steps.begin(), firstStepAfter (timeline, playedUpTo));

    // Backwards, so the first step met for a voice is its latest; if that is a stop, earlier hits
    // stay silent.
    for (const auto& step : past | std::views::reverse)
    {
        if (! isVoiceId (step.voiceId) || seen[static_cast<size_t> (step.voiceId)])
            continue;

        seen.set (static_cast<size_t> (step.voiceId));
        const auto start = clock.audioLength (clock.getPosition() - step.beat);

        if (! step.isStop() && start < samplePlayer.getBoxSampleLength (step.voiceId)
            && ! samplePlayer.isBoxPlaying (step.voiceId))
            samplePlayer.play (step.voiceId, step.velocity, start);
    }
}

std::optional<double> TimelineFollower::playSteps (const ResolvedTimeline& timeline)
{
    auto step = firstStepAfter (timeline, playedUpTo);

    for (; step != timeline.steps.end() && clock.hasReached (step->beat); ++step)
    {
        if (step->isStop())
            samplePlayer.stop (step->voiceId);
        else
            samplePlayer.play (step->voiceId, step->velocity);

        playedUpTo = step->beat;
    }

    // Keeps the later of the two, so a step taken slightly ahead of the clock's position would not
    // play again.
    playedUpTo = std::max (playedUpTo, clock.getPosition());
    return step != timeline.steps.end() ? std::optional (step->beat) : std::nullopt;
}
} // namespace quarvel
