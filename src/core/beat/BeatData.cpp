#include "core/beat/BeatData.h"

#include "core/Values.h"
#include "core/beat/BeatKeys.h"

namespace quarvel
{
namespace
{
constexpr int maxPercent = 200;
constexpr int finestQuantization = 128;

/** Leaves `field` at its default when the key is absent. */
void read (const juce::var& object, const juce::Identifier& key, int& field, int lowest, int highest)
{
    field = readInt (object[key], field, lowest, highest);
}
} // namespace

BeatTrackData BeatTrackData::fromVar (const juce::var& stored)
{
    BeatTrackData track;
    read (stored, beatKeys::note, track.note, 0, 127);
    read (stored, beatKeys::velocity, track.velocity, -1, maxPercent);
    read (stored, beatKeys::humanVelocity, track.humanVelocity, 0, 100);
    read (stored, beatKeys::humanTime, track.humanTime, 0, 100);
    read (stored, beatKeys::swing, track.swing, followBeat, 100);
    read (stored, beatKeys::swingStep, track.swingStep, followBeat, StepList::maxSteps);
    read (stored, beatKeys::swingVelocity, track.swingVelocity, 0, maxPercent);
    read (stored, beatKeys::shift, track.shift, -100, 100);
    read (stored, beatKeys::colour, track.colour, colourFromNote, std::numeric_limits<int>::max());

    if (track.swingStep == 0)
        track.swingStep = 1;

    track.muted = stored[beatKeys::muted];
    track.solo = stored[beatKeys::solo];
    track.steps = StepList::fromRunLength (stored[beatKeys::stepList]);
    return track;
}

BeatData BeatData::fromVar (const juce::var& stored)
{
    BeatData beat;
    read (stored, beatKeys::steps, beat.steps, 1, StepList::maxSteps);
    read (stored, beatKeys::quantization, beat.quantization, 0, finestQuantization);
    read (stored, beatKeys::velocity, beat.velocity, 0, maxPercent);
    read (stored, beatKeys::swing, beat.swing, 0, 100);
    read (stored, beatKeys::swingStep, beat.swingStep, 1, StepList::maxSteps);
    read (stored, beatKeys::swingVelocity, beat.swingVelocity, 0, maxPercent);

    if (beat.quantization == 0)
        beat.quantization = BeatData().quantization;

    if (const auto* tracks = stored[beatKeys::tracks].getArray())
    {
        beat.numTracks = std::min (tracks->size(), maxTracks);
        std::transform (tracks->begin(), tracks->begin() + beat.numTracks, beat.trackSlots.begin(),
                        BeatTrackData::fromVar);
    }

    return beat;
}

bool BeatData::hasSolo() const
{
    return std::ranges::any_of (tracks(), &BeatTrackData::solo);
}
} // namespace quarvel
