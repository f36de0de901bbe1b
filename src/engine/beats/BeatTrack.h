#pragma once

#include "core/beat/BeatData.h"

#include <limits>

namespace quarvel
{
class BeatNoteList;

/** Where a beat box lies, and the group it plays in. */
struct BeatPad
{
    int group = 1;
    int page = -1;
    int pad = -1;
};

/** The part of the music that one span of audio plays. Positions are in sixteenth notes. */
struct BeatWindow
{
    double from, to;    ///< Hits in this range are due. One window begins where the last one ended.
    double firstSample; ///< The position of the span's first sample.
    double samplesPerSixteenth;
    int numSamples;
};

/** One of the two places in a group where a beat waits and then plays. Guarded by the sample lock. */
struct BeatTrack
{
    static constexpr double never = std::numeric_limits<double>::infinity();
    static constexpr double noteLength = 0.25; ///< sixteenths

    void newBeat (const BeatData&, BeatPad, double start, bool loops);

    /** A running beat ends at the position; one that is still waiting is dropped. */
    void stopAt (double position);

    void unload() { loaded = running = false; }

    /** Adds the notes that are due, and starts or ends the beat when the window gets there. */
    void play (const BeatWindow&, BeatNoteList&);

    BeatData beat;
    BeatPad box;
    std::uint64_t seed = 0;
    double startPosition = 0.0;
    double stopPosition = never;
    bool loaded = false;
    bool running = false;
    bool caughtUp = false;
};
} // namespace quarvel
