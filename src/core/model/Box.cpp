/*
 * Reads a box's settings out of a loosely typed record and can bring the record into line with
 * those readings. The getters hold the rules for ranges and defaults and leave the record
 * unchanged. keepNumbersInReach runs them through the numberFields table and writes back a value
 * only where the record disagrees, so a limit changed in a getter also changes what is written.
 */
#include "core/model/Box.h"

#include "core/Palette.h"
#include "core/beat/BeatData.h"

namespace quarvel
{
namespace
{
/** A number of a box record, and the box's reading of it, which knows its range and what stands in for NaN. Nothing
    where the box reads the key as absent. */
struct NumberField
{
    using Reading = std::optional<double>;

    const juce::Identifier& key;
    Reading (*read) (const Box&);
    // True when the value is compared without its fraction and written back as an int.
    bool whole = true;
};

// A numeric key missing here is not corrected by the loop in keepNumbersInReach. The tempos get a
// fallback of 0, so a stored obpm of 0.5, which is below the lowest tempo, is written back as 0.
const NumberField numberFields[] {
    { boxKey::color, [] (const Box& box) -> NumberField::Reading { return box.color(); } },
    { boxKey::group, [] (const Box& box) -> NumberField::Reading { return box.group(); } },
    { boxKey::no, [] (const Box& box) -> NumberField::Reading { return box.note(); } },
    { boxKey::iconNo, [] (const Box& box) -> NumberField::Reading { return box.noteIcon(); } },
    { boxKey::icon, [] (const Box& box) -> NumberField::Reading { return box.icon(); } },
    { boxKey::vol, [] (const Box& box) -> NumberField::Reading { return box.volume(); } },
    { boxKey::pan, [] (const Box& box) -> NumberField::Reading { return box.pan(); } },
    { boxKey::out, [] (const Box& box) -> NumberField::Reading { return box.outputPair(); } },
    { boxKey::instrument, [] (const Box& box) -> NumberField::Reading { return box.instrument(); } },
    { boxKey::key, [] (const Box& box) -> NumberField::Reading { return box.key(); } },
    { boxKey::lpf, [] (const Box& box) -> NumberField::Reading { return box.lowPass(); } },
    { boxKey::hpf, [] (const Box& box) -> NumberField::Reading { return box.highPass(); } },
    { boxKey::transpose, [] (const Box& box) -> NumberField::Reading { return box.transpose(); }, false },
    { boxKey::tempoRatio, [] (const Box& box) -> NumberField::Reading { return box.tempoRatio(); }, false },
    { boxKey::stretch, [] (const Box& box) -> NumberField::Reading { return box.speed(); }, false },
    { boxKey::bpm, [] (const Box& box) -> NumberField::Reading { return box.bpm (0); } },
    { boxKey::obpm, [] (const Box& box) -> NumberField::Reading { return box.originalBpm (0.0); }, false },
    { boxKey::length, [] (const Box& box) -> NumberField::Reading { return box.lengthBars(); } },
};

/** The choke list as the box reads it, unless every entry already reads as the id in its place. */
void keepChokeInReach (const Box& box, juce::DynamicObject& record)
{
    const auto* stored = box[boxKey::choke].getArray();

    if (stored == nullptr)
        return;

    const auto ids = box.choke();
    const auto readsAsStored = [] (const juce::var& entry, int id)
    {
        const auto number = readNumber (entry);
        return number && std::trunc (*number) == id;
    };

    // Lengths must match too, so a dropped entry shows: with 3 and 5 as valid ids, [3, 3, 5] reads
    // as [3, 5] and is rewritten, while [3.7, 5] stays.
    if (std::ranges::equal (*stored, ids, readsAsStored))
        return;

    juce::Array<juce::var> entries;

    for (const auto id : ids)
        entries.add (id);

    // Not setProperty, which keeps a value that it takes for equal.
    *record.getProperties().getVarPointer (boxKey::choke) = entries;
}
} // namespace

juce::var Box::makeRecord (BoxKind kind)
{
    // Qualified, because the member's own name hides the free function.
    return quarvel::makeRecord ({ { boxKey::type, static_cast<int> (kind) } });
}

juce::var Box::portableRecord() const
{
    // A deep copy, since records are shared by reference and setting the id would otherwise change
    // this box's own record.
    auto copy = properties.clone();

    if (playsAudioFile (kind()))
        copy.getDynamicObject()->setProperty (boxKey::id, position);

    return copy;
}

void Box::keepNumbersInReach (juce::var& record)
{
    const Box box (record, 1);
    auto* properties = record.getDynamicObject();

    // A record of unknown kind keeps all its values, as there is no telling what they mean.
    if (properties == nullptr || box.kind() == BoxKind::unknown)
        return;

    for (const auto& field : numberFields)
    {
        // Absent keys stay absent; defaults are not written into the record.
        if (! box.has (field.key))
            continue;

        const auto read = field.read (box);

        if (! read)
        {
            properties->removeProperty (field.key);
            continue;
        }

        // A whole number's fraction is left as it came: what plays is the same.
        const auto stored = readNumber (box[field.key]);

        // On a loop box, a stored group of 0 reads as 1 and is replaced by 1, but 1.6 also reads
        // as 1 and stays. NaN equals nothing, so it is replaced too.
        if (! stored || (field.whole ? std::trunc (*stored) : *stored) != *read)
            properties->setProperty (field.key, field.whole ? juce::var (static_cast<int> (*read)) : juce::var (*read));
    }

    keepChokeInReach (box, *properties);

    if (box.kind() == BoxKind::beat && box.has (boxKey::data))
        BeatData::keepNumbersInReach (*properties->getProperties().getVarPointer (boxKey::data));
}

BoxKind Box::kind() const
{
    // A record that does not say what it is may still be something: it keeps its pad, as one of an unknown kind.
    if (isRecord (properties) && ! has (boxKey::type))
        return BoxKind::unknown;

    const auto type = readInt (properties[boxKey::type], 0);
    // tempo has to remain the highest kind, because any number above it reads as unknown.
    return type >= 0 && type <= static_cast<int> (BoxKind::tempo) ? static_cast<BoxKind> (type) : BoxKind::unknown;
}

int Box::color() const
{
    const auto index = readInt (properties[boxKey::color], palette::off);
    return isPaletteIndex (index) ? index : palette::off;
}

int Box::group() const
{
    // Serves as both the default and the lower limit, so a loop box never reads as group 0.
    const auto lowest = kind() == BoxKind::loop ? 1 : 0;
    return readInt (properties[boxKey::group], lowest, lowest, numGroups);
}

double Box::tempoRatio() const
{
    // The limits are reciprocal, so a ratio can slow down as far as it can speed up, and the
    // result is never 0.
    return readDouble (properties[boxKey::tempoRatio], 1.0, 1.0 / maxTempoRatio, maxTempoRatio);
}

double Box::speed() const
{
    return readDouble (properties[boxKey::stretch], 1.0, 1.0 / maxSpeed, maxSpeed);
}

std::vector<int> Box::choke() const
{
    std::vector<int> ids;

    // Keeps the first of each repeated id and the stored order, which keepChokeInReach relies on
    // when it compares entry by entry.
    if (const auto* entries = properties[boxKey::choke].getArray())
        for (const auto& entry : *entries)
            if (const auto id = readInt (entry, 0); isBoxId (id) && std::ranges::find (ids, id) == ids.end())
                ids.push_back (id);

    return ids;
}

int Box::bpm (int fallback) const
{
    const auto tempo = readInt (properties[boxKey::bpm], 0, 0, maxBpm);
    // 0 means that no tempo is stored, so a missing value and one below 1 both give the fallback.
    return tempo >= 1 ? tempo : fallback;
}

double Box::originalBpm (double fallback) const
{
    const auto tempo = readDouble (properties[boxKey::obpm], 0.0, 0.0, maxBpm);
    return tempo >= 1.0 ? tempo : fallback;
}

std::optional<int> Box::cutoff (const juce::Identifier& key) const
{
    const auto hertz = readNumber (properties[key]);

    // A value outside the range counts as absent and is not moved to the nearest limit. Truncating
    // first lets maxCutoff plus a half pass as maxCutoff. Comparing as doubles turns away numbers
    // too large for an int before the cast, where converting them would be undefined.
    if (! hertz || std::trunc (*hertz) < minCutoff || std::trunc (*hertz) > maxCutoff)
        return {};

    return static_cast<int> (*hertz);
}

} // namespace quarvel
