// How the library's packed presets become beats that a box can hold.

#include "engine/beats/BeatLibrary.h"

#include "core/beat/BeatData.h"
#include "core/beat/BeatKeys.h"

namespace quarvel
{
namespace
{
// A track can be packed into one text: two hexadecimal digits for its note, then eight for its steps.
constexpr int noteDigits = 2;
constexpr int stepDigits = 8;

// Copies just the listed keys that the source has, so absent ones stay absent. A track packed as
// text has no properties and gives an empty object.
juce::DynamicObject::Ptr copyKeys (const juce::var& source, std::initializer_list<juce::Identifier> keys)
{
    juce::DynamicObject::Ptr copy = new juce::DynamicObject;

    for (const auto& key : keys)
        if (source.hasProperty (key))
            copy->setProperty (key, source[key]);

    return copy;
}

juce::var hexToRunLength (const juce::String& digits)
{
    return StepList::fromHex (digits).toRunLength();
}

// Steps come in three forms: inside a packed track, as hexadecimal text under their key, or
// already as a list, which is cloned so that edits to the beat do not reach the library.
juce::var compactSteps (const juce::var& track)
{
    if (track.isString())
        return hexToRunLength (track.toString().substring (noteDigits, noteDigits + stepDigits));

    const auto& steps = track[beatKeys::stepList];
    return steps.isString() ? hexToRunLength (steps) : steps.clone();
}

// For the packed track "24F0F0F0F0" this gives 0x24, which is 36, and compactSteps reads
// "F0F0F0F0".
int noteOf (const juce::var& track)
{
    return track.isString() ? track.toString().substring (0, noteDigits).getHexValue32()
                            : BeatTrackData::fromVar (track).note;
}

juce::var decodeTrack (const juce::var& track)
{
    using namespace beatKeys;

    const auto copy = copyKeys (track, { velocity, humanVelocity, humanTime, swing, shift, muted, solo, colour });
    copy->setProperty (note, noteOf (track));
    copy->setProperty (stepList, compactSteps (track));
    return copy.get();
}
} // namespace

// Keys not listed here are dropped, the preset's id among them.
juce::var BeatLibrary::decodeTracks (const juce::var& preset)
{
    using namespace beatKeys;

    const auto copy =
        copyKeys (preset, { name, category, variant, collection, isDefault, keyMap, humanVelocity, humanTime, swing,
                            steps, quantization, velocity, tempo, timeSigNumerator, timeSigDenominator });
    juce::Array<juce::var> decoded;

    if (const auto* packed = preset[tracks].getArray())
        for (const auto& track : *packed)
            decoded.add (decodeTrack (track));

    // Set even when the preset has no track array, so a beat always has a list of tracks, if an
    // empty one.
    copy->setProperty (tracks, decoded);
    return copy.get();
}
} // namespace quarvel
