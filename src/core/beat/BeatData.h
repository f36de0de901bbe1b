#pragma once

#include "core/beat/StepList.h"

#include <span>

namespace quarvel
{
/** One row of a beat: a note, its steps and what shapes them. */
struct BeatTrackData
{
    /** In `swing` and `swingStep`: the beat's value applies. */
    static constexpr int followBeat = -1;
    static constexpr int colourFromNote = -1;

    static BeatTrackData fromVar (const juce::var& track);

    /** The palette position the track is drawn in while it plays `soundingNote`. It may lie outside the palette. */
    int paletteIndex (int soundingNote) const { return colour != colourFromNote ? colour : soundingNote % 16 + 1; }

    bool operator== (const BeatTrackData&) const = default;

    int note = 36;
    int velocity = 100;    ///< percent
    int humanVelocity = 0; ///< percent either way
    int humanTime = 0;     ///< hundredths of a step either way
    int swing = followBeat;
    int swingStep = followBeat;
    int swingVelocity = 100; ///< percent
    int shift = 0;           ///< 1/200 of a step
    int colour = colourFromNote;
    bool muted = false;
    bool solo = false;
    StepList steps;
};

/** The playable part of a stored beat, with every value within its range. It owns no memory, so the audio thread may
    copy it. */
struct BeatData
{
    static constexpr int maxTracks = 32;

    /** The one reader of stored beats: absent keys take the defaults below, and anything but an object has no tracks.
     */
    static BeatData fromVar (const juce::var& beat);

    /** For a beat from outside: rewrites every number of the beat and of the tracks that it plays that is read as
        another as the one it is read as, so that no value outside its field is saved again. Steps, and tracks beyond
        those it plays, are kept as they came. */
    static void keepNumbersInReach (juce::var& beat);

    std::span<const BeatTrackData> tracks() const { return { trackSlots.data(), static_cast<size_t> (numTracks) }; }

    bool hasSolo() const;

    /** False for a muted track, and for one that is not soloed while another is. */
    bool isAudible (const BeatTrackData& track) const { return ! track.muted && (track.solo || ! hasSolo()); }

    double sixteenthsPerStep() const { return 16.0 / quantization; }

    bool operator== (const BeatData&) const = default;

    int steps = StepList::maxSteps;
    int quantization = 16; ///< steps to a whole note
    int velocity = 100;    ///< percent
    int swing = 0;
    int swingStep = 1;
    int swingVelocity = 100; ///< percent
    int numTracks = 0;
    std::array<BeatTrackData, maxTracks> trackSlots {};
};

static_assert (std::is_trivially_copyable_v<BeatData>);
} // namespace quarvel
