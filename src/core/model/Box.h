#pragma once

#include "core/Values.h"
#include "core/model/BoxIds.h"
#include "core/model/BoxKeys.h"
#include "core/model/BoxKind.h"

#include <vector>

namespace quarvel
{

/** The typed reader of a box record: whatever the record holds, every value comes back within its range.

    It shares the record it was made from. A Box of the live model belongs to the message thread, and should not be
    kept across edits; workers get a `clone()`.
*/
class Box
{
public:
    static constexpr int maxVolume = 200;
    /** What the volume knob and the templates give: a volume that is no number reads as this, where a missing one is
        silence, as it always was. */
    static constexpr int defaultVolume = 100;
    static constexpr int maxPan = 100;
    static constexpr int maxBpm = 999;
    static constexpr int maxBars = 999;
    /** What the filter knobs reach. */
    static constexpr int minCutoff = 20;
    static constexpr int maxCutoff = 20000;
    /** What a conversion can do: far beyond what the editors offer, as a project may say anything. A tempo ratio and
        a speed lie between the reciprocal of their largest value and it. */
    static constexpr double maxTempoRatio = 16.0;
    static constexpr double maxTranspose = 36.0;
    static constexpr double maxSpeed = 16.0;

    Box() = default;
    Box (juce::var boxRecord, int boxId) : properties (std::move (boxRecord)), position (boxId) {}

    /** A record with nothing but its kind. */
    static juce::var makeRecord (BoxKind kind = BoxKind::empty);

    Box clone() const { return { properties.clone(), position }; }
    const juce::var& record() const { return properties; }

    /** A deep copy of the record for use away from the grid: that of a sample or loop box has the box's "id". */
    juce::var portableRecord() const;

    const juce::var& operator[] (const juce::Identifier& key) const { return properties[key]; }

    /** False for a key that is missing or null. */
    bool has (const juce::Identifier& key) const { return ! properties[key].isVoid(); }

    /** Where the box lies, whatever "id" its record claims. It is also the id of the box's voice. */
    int id() const { return position; }
    int page() const { return pageOfBox (position); }
    int pad() const { return padOfBox (position); }

    /** A type outside those this version knows is `unknown`: such a box takes its pad, but nothing plays or edits it,
        and it is saved as it came. So is a record without a type; no record at all reads as empty. */
    BoxKind kind() const;
    bool isEmpty() const { return kind() == BoxKind::empty; }
    bool hasError() const { return readBool (properties[boxKey::error], false); }
    juce::String name() const { return readText (properties[boxKey::name]); }

    /** A position in the controller palette; one outside it reads as 0. */
    int color() const;

    /** 1 to 8, or for any kind but a loop 0, which means every group to a stop box and none of its own to the others:
        test it with `isGroup`. A loop without one is in group 1. */
    int group() const;

    int note() const { return readInt (properties[boxKey::no], 0, 0, 127); }
    bool hasNoteIcon() const { return readBool (properties[boxKey::iconPresent], false); }
    int noteIcon() const { return readInt (properties[boxKey::iconNo], 0, 0); }

    /** True for a sample or loop box that names a file. */
    bool hasFile() const { return playsAudioFile (kind()) && filePath().isNotEmpty(); }

    /** As stored; `Context::fileOf` resolves it. */
    juce::String filePath() const { return readText (properties[boxKey::filePath]); }

    int icon() const { return readInt (properties[boxKey::icon], 0, 0); }
    int volume() const
    {
        return has (boxKey::vol) ? readInt (properties[boxKey::vol], defaultVolume, 0, maxVolume) : 0;
    }
    int pan() const { return readInt (properties[boxKey::pan], 0, -maxPan, maxPan); }
    int outputPair() const { return readInt (properties[boxKey::out], 0, 0, numOutputPairs - 1); }
    bool stopsOnRelease() const { return readBool (properties[boxKey::off], false); }
    bool followsVelocity() const { return readBool (properties[boxKey::enableVel], true); }
    int instrument() const { return readInt (properties[boxKey::instrument], 0, 0); }
    int key() const { return readInt (properties[boxKey::key], 0, 0); }

    /** The boxes that this one silences when it starts, without any entry that is no box id. */
    std::vector<int> choke() const;

    /** Nothing for no filter. A cutoff outside what the knobs reach, or that is no number, is none: below 20 Hz or
        above 20 kHz a filter would only silence the box or change nothing that anyone hears. */
    std::optional<int> lowPass() const { return cutoff (boxKey::lpf); }
    std::optional<int> highPass() const { return cutoff (boxKey::hpf); }

    /** Within what a conversion can do, so that a value beyond it is converted at the nearest end, not refused. */
    double transpose() const { return readDouble (properties[boxKey::transpose], 0.0, -maxTranspose, maxTranspose); }
    double tempoRatio() const;

    /** A speed factor that moves the pitch with it, carried over from the sample template. */
    double speed() const;

    /** The fallback stands in for a tempo that is missing or below 1. */
    int bpm (int fallback) const;
    double originalBpm (double fallback) const;

    int lengthBars() const { return readInt (properties[boxKey::length], 0, 0, maxBars); }
    bool loops() const { return readBool (properties[boxKey::loop], true); }

    /** For a record from outside: rewrites every number that its box would read as another as the one it reads, and
        leaves out one that it reads as absent, so that no value outside its field is saved again. A box of unknown
        kind is kept as it came. */
    static void keepNumbersInReach (juce::var& record);

private:
    std::optional<int> cutoff (const juce::Identifier& key) const;

    juce::var properties;
    int position = 0;
};

} // namespace quarvel
