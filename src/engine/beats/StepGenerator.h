#pragma once

#include "core/beat/BeatData.h"

#include <cmath>
#include <optional>

namespace quarvel
{
/** A drum stroke, timed in steps from the start of its beat. */
struct StepHit
{
    double time;
    int note;
    int velocity;
};

/** Turns the steps of a beat into hits, with swing, shift and humanisation. Any thread.

    Humanisation is drawn from the seed, the step and the track rather than from a running generator. A hit is
    therefore the same whenever it is asked for, so nothing has to be queued from one audio block to the next.
*/
class StepGenerator
{
public:
    /** How far a hit can stray from its step, in steps. */
    static constexpr double maxOffset = 0.75;

    StepGenerator (const BeatData& beatToPlay, std::uint64_t randomSeed) : beat (beatToPlay), seed (randomSeed) {}

    /** What a track plays on a step. Steps count on from 0 through the repeats of the pattern. */
    std::optional<StepHit> hitAt (std::int64_t step, int trackIndex) const;

    /** Calls back, in no particular order, with the hits from `from` up to but not including `to` that belong to
        steps before `endStep`. */
    template <typename Callback>
    void forEachHit (double from, double to, double endStep, Callback&& callback) const
    {
        const auto firstStep = static_cast<std::int64_t> (std::max (0.0, std::ceil (from - maxOffset)));
        const auto stepLimit = std::min (endStep, to + maxOffset);

        for (auto step = firstStep; static_cast<double> (step) < stepLimit; ++step)
            for (int track = 0; track < beat.numTracks; ++track)
                if (const auto hit = hitAt (step, track); hit && hit->time >= from && hit->time < to)
                    callback (*hit);
    }

private:
    const BeatData& beat;
    std::uint64_t seed;
};
} // namespace quarvel
