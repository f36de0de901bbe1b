#include "core/model/Box.h"

#include "core/Palette.h"

namespace quarvel
{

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
