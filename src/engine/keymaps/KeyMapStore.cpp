#include "engine/keymaps/KeyMapStore.h"

#include "assets/EmbeddedJson.h"
#include "core/beat/BeatKeys.h"

namespace quarvel
{
namespace
{
const juce::Identifier groupKeyMapsKey { "groupKeyMaps" };
const juce::Identifier keyMapsKey { "keyMaps" };

juce::var findKeyMap (const juce::var& keyMaps, const juce::String& id)
{
    const auto* maps = keyMaps.getArray();

    if (maps == nullptr)
        return {};

    const auto found = std::ranges::find (*maps, id, [] (const juce::var& map) { return map["id"].toString(); });
    return found != maps->end() ? *found : maps->getFirst();
}
} // namespace

KeyMapStore::KeyMapStore (juce::ValueTree settingsTree) : settings (std::move (settingsTree)) {}

void KeyMapStore::loadDefaults()
{
    const auto defaults = getEmbeddedJson ("key-maps.json");

    for (const auto& [key, value] : defaults.getDynamicObject()->getProperties())
        settings.setProperty (key, value, nullptr);

    parseKeyMaps();
}

void KeyMapStore::parseKeyMaps()
{
    groupMaps.clear();

    if (const auto* ids = settings[groupKeyMapsKey].getArray())
        for (const auto& id : *ids)
            groupMaps.push_back (KeyMap::fromVar (findKeyMap (settings[keyMapsKey], id.toString())));
}

const KeyMap& KeyMapStore::getGroupKeyMap (int group) const
{
    return juce::isPositiveAndBelow (group - 1, groupMaps.size()) ? groupMaps[static_cast<size_t> (group - 1)] : noMap;
}

juce::String KeyMapStore::getGroupKeyMapName (int group) const
{
    const auto ownName = settings[juce::Identifier ("group" + juce::String (group) + "name")].toString();
    return ownName.isNotEmpty() ? ownName : getGroupKeyMap (group).name;
}

std::optional<NoteTable> KeyMapStore::findMidiMapping (const juce::var& beat, int group) const
{
    const auto& mappings = getGroupKeyMap (group).midiMappings;
    const auto found = mappings.find (beat.getProperty (beatKeys::keyMap, beatDefaults::keyMap).toString());
    return beat.isObject() && found != mappings.end() ? std::optional (found->second) : std::nullopt;
}

NoteTable KeyMapStore::randomNoteTable (int group)
{
    const auto& notes = getGroupKeyMap (group).notes;
    auto table = identityNoteTable();

    for (const auto& [note, entry] : notes)
        table[static_cast<size_t> (note)] =
            std::next (notes.begin(), random.nextInt (static_cast<int> (notes.size())))->first;

    return table;
}

int KeyMapStore::randomSameTypeNote (int note, int group)
{
    const auto& map = getGroupKeyMap (group);
    const auto type = map.getNote (note).type;

    if (type == 0)
        return note;

    juce::Array<int> candidates;

    for (const auto& [candidate, entry] : map.notes)
        if (entry.type == type)
            candidates.add (candidate);

    return candidates[random.nextInt (candidates.size())];
}

NoteTable KeyMapStore::randomSameTypeNoteTable (int group)
{
    auto table = identityNoteTable();

    for (auto& note : table)
        note = randomSameTypeNote (note, group);

    return table;
}
} // namespace quarvel
