#include "engine/beats/BeatTrack.h"

#include "engine/beats/BeatNote.h"
#include "engine/beats/StepGenerator.h"

namespace quarvel
{
void BeatTrack::newBeat (const BeatData& newBeat, BeatPad newBox, double start, bool loops)
{
    beat = newBeat;
    box = newBox;
    ++seed;
    startPosition = start;
    stopPosition = loops ? never : start + beat.steps * beat.sixteenthsPerStep();
    loaded = true;
    running = caughtUp = false;
}

void BeatTrack::stopAt (double position)
{
    if (running)
        stopPosition = std::min (stopPosition, position);
    else
        unload();
}

void BeatTrack::play (const BeatWindow& window, BeatNoteList& notes)
{
    if (! loaded)
        return;

    const auto stepLength = beat.sixteenthsPerStep();
    const auto toSteps = [&] (double position) { return (position - startPosition) / stepLength; };

    // Swing or a shift can put the first hits ahead of the bar line, and so ahead of the press. They play late
    // rather than not at all.
    const auto from = std::exchange (caughtUp, true) ? toSteps (window.from) : -StepGenerator::maxOffset;

    // Keeps a rounding error from admitting the step on which the beat ends.
    constexpr double tolerance = 1.0e-6;

    StepGenerator (beat, seed)
        .forEachHit (from, toSteps (window.to), toSteps (stopPosition) - tolerance,
                     [&] (const StepHit& hit)
                     {
                         const auto position = startPosition + hit.time * stepLength;
                         notes.add (
                             { .offset = nearestOffset ((position - window.firstSample) * window.samplesPerSixteenth,
                                                        window.numSamples),
                               .length = noteLengthInSamples (noteLength * window.samplesPerSixteenth),
                               .group = box.group,
                               .note = hit.note,
                               .velocity = hit.velocity });
                     });

    running = running || startPosition < window.to;

    if (stopPosition < window.to)
        unload();
}
} // namespace quarvel
