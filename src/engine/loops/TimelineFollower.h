#pragma once

#include "core/arrangement/ResolvedTimeline.h"

#include <bitset>
#include <optional>

namespace quarvel
{
class LoopClock;
class LoopGroups;
class SamplePlayerProcessor;

/** Plays the resolved arrangement along the clock: loop clips through the groups, sample clips as single hits.

    It remembers how far it has played as a musical position, so the arrangement may be replaced between any two calls,
    and a call that had to be left out is made up for by the next. Guarded by the sample lock.
*/
class TimelineFollower
{
public:
    TimelineFollower (LoopClock&, LoopGroups&, SamplePlayerProcessor&);

    /** Forgets what has played. The next follow() joins the clips that are under way at the clock's position. */
    void restart();

    struct Progress
    {
        std::bitset<numLoopLanes> lanesStarted;
        std::optional<double> nextStepBeat;
    };

    /** Starts and ends what is due at the clock's position. */
    Progress follow (const ResolvedTimeline&, const LaneFlags& enabledLanes);

    /** Once the clock is inside a bar: fades out, by the next bar line, each loop clip that does not go on past it,
        whether another clip follows, the lane falls empty, or the arrangement ends there (`endBar`), unless it cycles
        back to `cycleStartBar`. A clip of the same loop that follows where a pass ends, a pass from its start, takes
        over without a fade, as the next pass would. */
    void endClipsAhead (const ResolvedTimeline&, const LaneFlags& enabledLanes, int endBar,
                        std::optional<int> cycleStartBar);

private:
    struct Clip
    {
        int voiceId = 0;
        int startBar = 0;
        int group = 0;
        int lengthBars = 1;

        bool operator== (const Clip&) const = default;
    };

    static Clip clipIn (const TimelineSlot&);
    std::bitset<numLoopLanes> enterBar (const ResolvedTimeline&, const LaneFlags& enabledLanes, int bar);
    void takeTempo (int bpm);
    void startLoopClip (const TimelineSlot&, int bar);
    void joinSampleClips (const ResolvedTimeline&);
    std::optional<double> playSteps (const ResolvedTimeline&);

    LoopClock& clock;
    LoopGroups& groups;
    SamplePlayerProcessor& samplePlayer;

    std::array<Clip, numLoopLanes> laneClips;
    std::optional<int> enteredBar;
    std::optional<int> barEndsPlanned;
    std::bitset<numLoopLanes> endsPlanned; // The lane's clip is to fall silent on the bar line ahead.
    double playedUpTo = 0.0;
};
} // namespace quarvel
