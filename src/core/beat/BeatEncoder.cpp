/*
 * Pairs a stored beat with its decoded form and writes a compact copy of it. The copy is made from
 * the stored object, not from the decoded one, because the name, the category and other
 * descriptive keys are not part of BeatData. A CompactWriter reads one key at a time and leaves
 * out values equal to the default that a reader would assume. Tracks go through a writer of their
 * own and are then added to the beat as an array.
 */
#include "core/beat/BeatEncoder.h"

#include "core/Values.h"
#include "core/beat/BeatKeys.h"

namespace quarvel
{
namespace
{
/** Copies keys from one object to a new one, each in its proper type and only when it says something. */
class CompactWriter
{
public:
    // Keeps a reference, so the source has to outlive the writer.
    explicit CompactWriter (const juce::var& sourceObject) : source (sourceObject) {}

    void text (const juce::Identifier& key, const char* fallback)
    {
        // Compares the text itself, as a juce::String does with a character pointer.
        if (const auto value = readText (source[key], fallback); value != fallback)
            set (key, value);
    }

    void number (const juce::Identifier& key, int fallback) { number (key, fallback, fallback); }

    // Leaves out a second value besides the default. For `humanVelocity` both 0 and -1 are
    // dropped, and the absent key then reads as 0.
    void number (const juce::Identifier& key, int fallback, int alsoOmitted)
    {
        if (const auto value = readInt (source[key], fallback); value != fallback && value != alsoOmitted)
            set (key, value);
    }

    void flag (const juce::Identifier& key)
    {
        // A false flag and an absent one read alike, so false is not written.
        if (source[key])
            set (key, true);
    }

    // Writes without comparing with a default, which the step list and the tracks rely on.
    void set (const juce::Identifier& key, const juce::var& value) { written->setProperty (key, value); }

    juce::var result() const { return written.get(); }

private:
    const juce::var& source;
    juce::DynamicObject::Ptr written { new juce::DynamicObject };
};

juce::var compactTrack (const juce::var& track)
{
    // The defaults come from the struct that fromVar fills, so a key left out here reads back as
    // the same number.
    constexpr BeatTrackData defaults;
    CompactWriter writer (track);
    writer.number (beatKeys::note, defaults.note);
    writer.number (beatKeys::velocity, defaults.velocity);
    writer.number (beatKeys::humanVelocity, 0, -1);
    writer.number (beatKeys::humanTime, 0, -1);
    writer.number (beatKeys::swing, 0, -1);
    writer.number (beatKeys::shift, defaults.shift);
    writer.flag (beatKeys::muted);
    writer.flag (beatKeys::solo);
    writer.number (beatKeys::colour, defaults.colour);
    // Copying a var that holds an array would share the array with the stored beat; the clone
    // keeps later edits of one out of the other.
    writer.set (beatKeys::stepList, track[beatKeys::stepList].clone());
    return writer.result();
}
} // namespace

void BeatEncoder::decodeTracks (const juce::var& beat)
{
    // The object is shared but the decoded form is a snapshot, so after a change to the stored
    // beat this method has to run again to bring `decoded` up to date.
    stored = beat;
    decoded = BeatData::fromVar (stored);
}

juce::var BeatEncoder::toBeatJson() const
{
    constexpr BeatData defaults;
    CompactWriter writer (stored);
    writer.text (beatKeys::name, beatDefaults::name);
    writer.text (beatKeys::category, beatDefaults::category);
    writer.text (beatKeys::variant, beatDefaults::variant);
    writer.text (beatKeys::collection, beatDefaults::collection);
    writer.flag (beatKeys::readOnly);
    writer.flag (beatKeys::isDefault);
    writer.text (beatKeys::keyMap, beatDefaults::keyMap);
    writer.number (beatKeys::timeSigNumerator, beatDefaults::timeSigNumerator);
    writer.number (beatKeys::timeSigDenominator, beatDefaults::timeSigDenominator);
    // A tempo of 100 is left out, while 120 is written.
    writer.number (beatKeys::tempo, beatDefaults::tempo);
    writer.number (beatKeys::steps, defaults.steps);
    writer.number (beatKeys::quantization, defaults.quantization);
    writer.number (beatKeys::velocity, defaults.velocity);
    writer.number (beatKeys::swing, defaults.swing);
    writer.number (beatKeys::swingStep, defaults.swingStep);
    writer.number (beatKeys::swingVelocity, defaults.swingVelocity);

    juce::Array<juce::var> compactTracks;

    // Goes through all stored tracks, including those past the limit of BeatData, so a copy does
    // not lose them.
    if (const auto* tracks = stored[beatKeys::tracks].getArray())
        for (const auto& track : *tracks)
            compactTracks.add (compactTrack (track));

    // Written even when there are no tracks, as an empty array.
    writer.set (beatKeys::tracks, compactTracks);
    return writer.result();
}
} // namespace quarvel
