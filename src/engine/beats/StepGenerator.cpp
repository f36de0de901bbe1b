/*
 * Works out what one track plays on one step, purely from the beat, the seed, the step and the
 * track. Velocity is settled first and can silence the step; only then is the timing worked out
 * from shift, swing and a random part.
 */
#include "engine/beats/StepGenerator.h"

namespace quarvel
{
namespace
{
/** Shifts and swing are stored in 1/200 of a step. */
constexpr double shiftUnitsPerStep = 200.0;

constexpr double percent (int value)
{
    return value / 100.0;
}

/** The SplitMix64 finaliser: neighbouring inputs give unrelated outputs. */
constexpr std::uint64_t scramble (std::uint64_t x)
{
    x += 0x9e3779b97f4a7c15;
    x = (x ^ x >> 30) * 0xbf58476d1ce4e5b9;
    x = (x ^ x >> 27) * 0x94d049bb133111eb;
    return x ^ x >> 31;
}

/** Uniform from -1 up to 1. */
constexpr double spread (std::uint64_t randomBits)
{
    // The shift leaves 53 bits, which a double holds exactly; scaling gives 0 up to 2, and the
    // subtraction centres it.
    return static_cast<double> (randomBits >> 11) * 0x1p-52 - 1.0;
}

constexpr int ownOrBeats (int trackValue, int beatValue)
{
    return trackValue == BeatTrackData::followBeat ? beatValue : trackValue;
}
} // namespace

std::optional<StepHit> StepGenerator::hitAt (std::int64_t step, int trackIndex) const
{
    const auto& track = beat.tracks()[static_cast<size_t> (trackIndex)];
    // Only the pattern lookup wraps. The draws below use the unwrapped step, so repeats are
    // humanised differently.
    const auto column = static_cast<int> (step % beat.steps);
    const auto written = track.steps.velocityAt (column);

    if (written <= 0 || ! beat.isAudible (track))
        return {};

    // Multiplying by the track limit gives every pair of step and track its own number.
    const auto velocityDraw =
        scramble (scramble (seed) + static_cast<std::uint64_t> (step * BeatData::maxTracks + trackIndex));
    const auto timeDraw = scramble (velocityDraw);
    // With a swing step of 1, columns 0, 2 and 4 are strong, and 1, 3 and 5 are weak.
    const auto offBeat = column % (2 * ownOrBeats (track.swingStep, beat.swingStep)) != 0;

    const auto swingGain = offBeat ? percent (track.swingVelocity) * percent (beat.swingVelocity) : 1.0;
    const auto humanGain = 1.0 + percent (track.humanVelocity) * spread (velocityDraw);
    const auto velocity =
        std::lround (written * percent (track.velocity) * percent (beat.velocity) * swingGain * humanGain);

    // A MIDI note-on with velocity 0 means note-off, so a hit that rounds to 0 is dropped.
    if (velocity < 1)
        return {};

    // Swing pulls the strong steps forward as far as it holds the weak ones back.
    const auto swing = ownOrBeats (track.swing, beat.swing) * (offBeat ? 1 : -1);
    // A swing of 50 alone moves a weak step 0.25 steps later and a strong one 0.25 earlier.
    const auto offset = (track.steps.shiftAt (column) + track.shift + swing) / shiftUnitsPerStep
                        + percent (track.humanTime) * spread (timeDraw);

    // forEachHit searches only this far around its window, so a hit that strayed further could be
    // missed.
    return StepHit { .time = static_cast<double> (step) + std::clamp (offset, -maxOffset, maxOffset),
                     .note = track.note,
                     .velocity = std::min (static_cast<int> (velocity), StepList::maxVelocity) };
}
} // namespace quarvel
