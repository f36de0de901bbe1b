#include "core/model/Box.h"

#include "core/Palette.h"

namespace quarvel
{
namespace
{
/** A number of a box record, and the box's reading of it, which knows its range and what stands in for NaN. */
struct NumberField
{
    const juce::Identifier& key;
    double (*read) (const Box&);
    bool whole = true;
};

const NumberField numberFields[] {
    { boxKey::color, [] (const Box& box) -> double { return box.color(); } },
    { boxKey::group, [] (const Box& box) -> double { return box.group(); } },
    { boxKey::no, [] (const Box& box) -> double { return box.note(); } },
    { boxKey::iconNo, [] (const Box& box) -> double { return box.noteIcon(); } },
    { boxKey::icon, [] (const Box& box) -> double { return box.icon(); } },
    { boxKey::vol, [] (const Box& box) -> double { return box.volume(); } },
    { boxKey::pan, [] (const Box& box) -> double { return box.pan(); } },
    { boxKey::out, [] (const Box& box) -> double { return box.outputPair(); } },
    { boxKey::instrument, [] (const Box& box) -> double { return box.instrument(); } },
    { boxKey::key, [] (const Box& box) -> double { return box.key(); } },
    { boxKey::lpf, [] (const Box& box) -> double { return box.lowPass().value_or (0); } },
    { boxKey::hpf, [] (const Box& box) -> double { return box.highPass().value_or (0); } },
    { boxKey::transpose, [] (const Box& box) { return box.transpose(); }, false },
    { boxKey::tempoRatio, [] (const Box& box) { return box.tempoRatio(); }, false },
    { boxKey::bpm, [] (const Box& box) -> double { return box.bpm (0); } },
    { boxKey::obpm, [] (const Box& box) { return box.originalBpm (0.0); }, false },
    { boxKey::length, [] (const Box& box) -> double { return box.lengthBars(); } },
};
} // namespace

juce::var Box::makeRecord (BoxKind kind)
{
    return quarvel::makeRecord ({ { boxKey::type, static_cast<int> (kind) } });
}

juce::var Box::portableRecord() const
{
    auto copy = properties.clone();

    if (playsAudioFile (kind()))
        copy.getDynamicObject()->setProperty (boxKey::id, position);

    return copy;
}

void Box::keepNumbersInReach (juce::var& record)
{
    const Box box (record, 1);
    auto* properties = record.getDynamicObject();

    if (properties == nullptr || box.kind() == BoxKind::unknown)
        return;

    for (const auto& field : numberFields)
    {
        if (! box.has (field.key))
            continue;

        // A whole number's fraction is left as it came: what plays is the same.
        const auto read = field.read (box);
        const auto stored = readNumber (box[field.key]);

        if (! stored || (field.whole ? std::trunc (*stored) : *stored) != read)
            properties->setProperty (field.key, field.whole ? juce::var (static_cast<int> (read)) : juce::var (read));
    }
}

BoxKind Box::kind() const
{
    // A record that does not say what it is may still be something: it keeps its pad, as one of an unknown kind.
    if (isRecord (properties) && ! has (boxKey::type))
        return BoxKind::unknown;

    const auto type = readInt (properties[boxKey::type], 0);
    return type >= 0 && type <= static_cast<int> (BoxKind::tempo) ? static_cast<BoxKind> (type) : BoxKind::unknown;
}

int Box::color() const
{
    const auto index = readInt (properties[boxKey::color], palette::off);
    return isPaletteIndex (index) ? index : palette::off;
}

std::vector<int> Box::choke() const
{
    std::vector<int> ids;

    if (const auto* entries = properties[boxKey::choke].getArray())
        for (const auto& entry : *entries)
            if (const auto id = readInt (entry, 0); isBoxId (id) && std::ranges::find (ids, id) == ids.end())
                ids.push_back (id);

    return ids;
}

int Box::bpm (int fallback) const
{
    const auto tempo = readInt (properties[boxKey::bpm], 0, 0, maxBpm);
    return tempo >= 1 ? tempo : fallback;
}

double Box::originalBpm (double fallback) const
{
    const auto tempo = readDouble (properties[boxKey::obpm], 0.0, 0.0, maxBpm);
    return tempo >= 1.0 ? tempo : fallback;
}

std::optional<int> Box::cutoff (const juce::Identifier& key) const
{
    if (! has (key))
        return {};

    return readInt (properties[key], 0);
}

} // namespace quarvel
