#pragma once

#include "core/model/BoxIds.h"
#include "engine/loops/LoopGroupState.h"

#include <array>

namespace quarvel
{
class LoopClock;
class SamplePlayerProcessor;

/** Starts, repeats and ends the loops of the eight groups, one at a time in each and on bar lines.

    Groups count from 1; any other number does nothing. Guarded by the sample lock.
*/
class LoopGroups
{
public:
    LoopGroups (LoopClock&, SamplePlayerProcessor&);

    /** On the next bar line the loop takes the place of the one that plays. */
    void queue (int group, const Loop&);

    /** Starts the loop now, as far into its audio as it would be had it begun on `startBeat`. */
    void startNow (int group, const Loop&, double startBeat);

    /** Ends the group's loop on the next bar line, and forgets one that was queued. */
    void endAtBarLine (int group);

    /** Lets the pass of this voice fade out by the next bar line and end there, if that is what the group plays and
        nothing is queued to follow it: for a clip that ends there. Unlike endAtBarLine(), the group still shows as
        playing until then. */
    void endPassAtBarLine (int group, int voiceId);

    /** Fades the group's loop out now. */
    void endNow (int group);
    void endAllNow();

    /** Takes a voice out of any group that plays it or waits for it. */
    void forget (int voiceId);

    /** Changes the tempo on the next bar line, and ends there the loops that were made for another. */
    void retime (int bpm);

    /** Silences now, and keeps silent, the loops made for a tempo other than this one, while they are converted to
        it. Their groups go on in time, and so does everything else. */
    void hold (int bpm);

    /** Ends the hold: the loops it silenced, now made for this tempo, are heard again from the next bar line. */
    void release (int bpm);

    /** Brings back now, rather than on the next bar line, the released loops that are still silent: each as far into
        its audio as the clock is into its pass. */
    void rejoinReleased();

    /** Brings in the loops whose passes began before their voices had audio, as far into it as they would be, once
        some voice has been given a sample since the last call. Cheap enough for every span. */
    void joinArrivedAudio();

    /** After the clock has jumped: moves each loop's audio to where it now belongs. A loop whose pass began later
        than that falls silent at once; it begins again on the next bar line if that is where its pass begins, and
        ends there otherwise. */
    void followJump();

    bool areAllIdle() const;

    /** Does what is due on the bar line that the clock has reached. */
    void passBarLine();

    /** Idle records for a number that is no group. */
    LoopGroup get (int group) const;

private:
    LoopGroup* find (int group);
    double now() const;
    int maxSamplesOff() const; // between a pass's audio and its bar line, for the pass to run into the next
    void followJump (LoopGroup&, bool rejoinsMuted = false);
    void passBarLine (LoopGroup&);
    void startPass (LoopGroup&, const Loop&, double startBeat, double beatsIn);
    void setNext (LoopGroup&, const LoopGroupState&);
    void end (LoopGroup&);
    bool isHeld (const Loop&) const;

    LoopClock& clock;
    SamplePlayerProcessor& samplePlayer;
    std::array<LoopGroup, numGroups> groups;
    int heldBpm = 0; // 0 while nothing is held.
    unsigned voiceChangesSeen = 0;
};
} // namespace quarvel
