/*
 * Edits a stored beat through the shared objects inside its var, so a const reference is enough to
 * change it. Edits of a single track end in setTrackValue(), which looks the track up by index,
 * while adding and removing work on the list itself. StepClicks keeps its own state and touches no
 * beat.
 */
#include "box-editors/beat/BeatEdits.h"

#include "core/Values.h"
#include "core/beat/BeatKeys.h"

namespace quarvel
{
namespace
{
constexpr int quickClickMs = 500;

BeatTrackData readTrack (const juce::var& beat, int track)
{
    return BeatTrackData::fromVar (elementAt (beat[beatKeys::tracks], track));
}

/** The list of tracks, if it has this one. */
juce::Array<juce::var>* tracksHolding (const juce::var& beat, int track)
{
    auto* tracks = beat[beatKeys::tracks].getArray();
    return tracks != nullptr && juce::isPositiveAndBelow (track, tracks->size()) ? tracks : nullptr;
}
} // namespace

void beatEdits::setTrackValue (const juce::var& beat, int track, const juce::Identifier& key, const juce::var& value)
{
    if (auto* record = elementAt (beat[beatKeys::tracks], track).getDynamicObject())
        record->setProperty (key, value);
}

void beatEdits::setStep (const juce::var& beat, int track, int step, int velocity)
{
    const auto& stored = elementAt (beat[beatKeys::tracks], track)[beatKeys::stepList];
    setTrackValue (beat, track, beatKeys::stepList, StepList::withVelocity (stored, step, velocity));
}

void beatEdits::toggleMute (const juce::var& beat, int track)
{
    // Solo is cleared whichever way mute flips, so unmuting does not bring it back.
    setTrackValue (beat, track, beatKeys::muted, ! readTrack (beat, track).muted);
    setTrackValue (beat, track, beatKeys::solo, false);
}

void beatEdits::toggleSolo (const juce::var& beat, int track)
{
    setTrackValue (beat, track, beatKeys::solo, ! readTrack (beat, track).solo);
    setTrackValue (beat, track, beatKeys::muted, false);
}

void beatEdits::clearTrack (const juce::var& beat, int track)
{
    setTrackValue (beat, track, beatKeys::stepList, StepList().toRunLength());
}

bool beatEdits::addTrack (const juce::var& beat, int track)
{
    auto* tracks = tracksHolding (beat, track);

    if (tracks == nullptr || tracks->size() >= BeatData::maxTracks)
        return false;

    tracks->insert (track + 1, makeRecord());
    // Finds the new record by its index, so it has to follow the insertion.
    clearTrack (beat, track + 1);

    // A note equal to the default is left out of the new record.
    if (const auto note = readTrack (beat, track).note; note != BeatTrackData().note)
        setTrackValue (beat, track + 1, beatKeys::note, note);

    return true;
}

void beatEdits::removeTrack (const juce::var& beat, int track)
{
    if (auto* tracks = tracksHolding (beat, track); tracks != nullptr && tracks->size() > 1)
        tracks->remove (track);
}

// On an empty step quick clicks give 1, 2, 3, 0 and then 1 again; on a set step they begin with 0.
// Only the first click of a run looks at isSet, and the 500 ms count from the previous click, not
// from the first.
int StepClicks::count (int track, int step, bool isSet, juce::int64 timeMs)
{
    const auto continues = track == lastTrack && step == lastStep && timeMs - lastTimeMs <= quickClickMs;
    clicks = continues ? (clicks + 1) % (numVelocities + 1) : (isSet ? 0 : 1);

    lastTrack = track;
    lastStep = step;
    lastTimeMs = timeMs;
    return clicks;
}
} // namespace quarvel
