/*
 * Decodes a stored beat into plain structs and can bring the stored numbers into line with what
 * was decoded. Two tables pair each key with a member and its range, and both the reading and the
 * rewriting run through them, so the two cannot disagree on a limit. The rewriting decodes the
 * beat first and compares each stored number with the result.
 */
#include "core/beat/BeatData.h"

#include "core/Values.h"
#include "core/beat/BeatKeys.h"

namespace quarvel
{
namespace
{
constexpr int maxPercent = 200;
// At this value a step lasts 16 / 128 = 0.125 sixteenths.
constexpr int finestQuantization = 128;

/** A whole number of a stored beat or of one of its tracks, the range it is read within, and where it goes. */
template <typename Data>
struct BeatField
{
    const juce::Identifier& key;
    // A pointer to a member, so that one loop can read or compare all the fields of a table.
    int Data::*field;
    int lowest, highest;
};

// A quantization of 0 is within this range, but BeatData::fromVar replaces it.
const BeatField<BeatData> beatFields[] {
    { beatKeys::steps, &BeatData::steps, 1, StepList::maxSteps },
    { beatKeys::quantization, &BeatData::quantization, 0, finestQuantization },
    { beatKeys::velocity, &BeatData::velocity, 0, maxPercent },
    { beatKeys::swing, &BeatData::swing, 0, 100 },
    { beatKeys::swingStep, &BeatData::swingStep, 1, StepList::maxSteps },
    { beatKeys::swingVelocity, &BeatData::swingVelocity, 0, maxPercent },
};

// Where the lower limit is `followBeat` or `colourFromNote`, the marker -1 itself has to pass as a
// valid value.
const BeatField<BeatTrackData> trackFields[] {
    { beatKeys::note, &BeatTrackData::note, 0, 127 },
    { beatKeys::velocity, &BeatTrackData::velocity, -1, maxPercent },
    { beatKeys::humanVelocity, &BeatTrackData::humanVelocity, 0, 100 },
    { beatKeys::humanTime, &BeatTrackData::humanTime, 0, 100 },
    { beatKeys::swing, &BeatTrackData::swing, BeatTrackData::followBeat, 100 },
    { beatKeys::swingStep, &BeatTrackData::swingStep, BeatTrackData::followBeat, StepList::maxSteps },
    { beatKeys::swingVelocity, &BeatTrackData::swingVelocity, 0, maxPercent },
    { beatKeys::shift, &BeatTrackData::shift, -100, 100 },
    { beatKeys::colour, &BeatTrackData::colour, BeatTrackData::colourFromNote, std::numeric_limits<int>::max() },
};

/** Leaves a field at its default when its key is absent. */
template <typename Data, size_t size>
void readFields (const juce::var& stored, Data& data, const BeatField<Data> (&fields)[size])
{
    // The member's present value serves as the fallback, so `data` has to come in freshly
    // constructed to give the defaults.
    for (const auto& [key, field, lowest, highest] : fields)
        data.*field = readInt (stored[key], data.*field, lowest, highest);
}

/** Rewrites every stored number that was read as another as the one it was read as. A whole number's fraction is
    left as it came: what plays is the same. */
template <typename Data, size_t size>
void keepFieldsInReach (juce::var& stored, const Data& read, const BeatField<Data> (&fields)[size])
{
    auto* object = stored.getDynamicObject();

    if (object == nullptr)
        return;

    for (const auto& [key, field, lowest, highest] : fields)
    {
        // An absent key stays absent instead of being filled with its default.
        if (stored[key].isVoid())
            continue;

        // A stored swing of 12.7 is read as 12 and stays. A quantization of 0 is read as 16, so 16
        // is written over it.
        if (const auto number = readNumber (stored[key]); ! number || std::trunc (*number) != read.*field)
            object->setProperty (key, read.*field);
    }
}
} // namespace

BeatTrackData BeatTrackData::fromVar (const juce::var& stored)
{
    BeatTrackData track;
    readFields (stored, track, trackFields);

    // The range from -1 upwards lets 0 through, which is neither `followBeat` nor a step number,
    // as those start at 1.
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
    readFields (stored, beat, beatFields);

    // sixteenthsPerStep divides by this value, so it must not stay 0.
    if (beat.quantization == 0)
        beat.quantization = BeatData().quantization;

    if (const auto* tracks = stored[beatKeys::tracks].getArray())
    {
        // Of 40 stored tracks the first 32 are decoded. The slots past `numTracks` keep their
        // defaults, which matters because comparing two beats compares all slots.
        beat.numTracks = std::min (tracks->size(), maxTracks);
        std::transform (tracks->begin(), tracks->begin() + beat.numTracks, beat.trackSlots.begin(),
                        BeatTrackData::fromVar);
    }

    return beat;
}

void BeatData::keepNumbersInReach (juce::var& stored)
{
    const auto beat = fromVar (stored);
    keepFieldsInReach (stored, beat, beatFields);

    // Goes up to the decoded track count, so tracks past the limit are not touched. The reference
    // to the array's element lets the change reach the stored beat.
    if (auto* tracks = stored[beatKeys::tracks].getArray())
        for (int track = 0; track < beat.numTracks; ++track)
            keepFieldsInReach (tracks->getReference (track), beat.trackSlots[static_cast<size_t> (track)], trackFields);
}

bool BeatData::hasSolo() const
{
    // Looks at the tracks in use, not at all slots.
    return std::ranges::any_of (tracks(), &BeatTrackData::solo);
}
} // namespace quarvel
