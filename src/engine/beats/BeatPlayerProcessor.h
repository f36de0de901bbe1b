#pragma once

#include "core/events/ProcessEvents.h"
#include "core/model/BoxIds.h"
#include "engine/beats/BeatTrack.h"

#include <vector>

namespace quarvel
{
struct MusicalSpan;

/** Holds the beat boxes that play or wait in each group, and turns them into notes in time with the loop player.

    Every group has two tracks, so that one beat can wait for the bar line while another plays up to it. Positions are
    in sixteenth notes. Any thread; the sample lock guards the state, and callers must not hold it across a call that
    publishes.
*/
class BeatPlayerProcessor
{
public:
    static constexpr int numTracks = 2 * numGroups;

    enum class Phase
    {
        idle,
        waiting,
        playing,
        stopping
    };

    struct TrackStatus
    {
        Phase phase = Phase::idle;
        int page = -1;
        int pad = -1;
    };

    explicit BeatPlayerProcessor (const juce::CriticalSection& sampleLock);

    /** What a beat pad does: starts playback if need be, and gives the group over to the beat at the next bar line. */
    void queueBeat (const BeatData&, BeatPad, bool loops);

    /** Ends a group's beat at the next bar line, and drops one that waits. A stop box passes its own pad. */
    void stop (int group, int stopBoxPad = -1);

    /** Drops every beat at once, without telling anybody. */
    void reset();

    bool isPlaying() const;

    /** Tracks 2g - 2 and 2g - 1 belong to group g. */
    TrackStatus getTrackStatus (int index) const;

    /** Audio thread, for every span whether or not anything plays. */
    void collectNotes (const MusicalSpan&, BeatNoteList&);

private:
    void handle (const PlayerEvent&);
    void play();
    void stopPlayback();
    bool markPlaying();
    void followJump (const MusicalSpan&);
    std::span<BeatTrack, 2> tracksOf (int group);
    PlayerEvent eventFor (PlayerEvent::Type, const BeatTrack&) const;

    const juce::CriticalSection& lock;
    std::vector<BeatTrack> tracks;
    bool playing = false;
    bool clockRunning = false;
    bool clockStoodStill = false; ///< In the last span, and no press has asked it to start since.
    double position = 0.0;        ///< Everything before it has been played.
    double nextBarPosition = 0.0;

    Subscription playerEvents;
};
} // namespace quarvel
