/*
 * Keeps one parsed key map per group in step with the settings and answers name, mapping and
 * random-note queries from it. The embedded defaults are written into the settings first and
 * parsed from there, so built-in and later values take the same path. A change to either watched
 * setting parses the maps of all groups again.
 */
#include "engine/keymaps/KeyMapStore.h"

#include "assets/EmbeddedJson.h"
#include "core/Values.h"
#include "core/beat/BeatKeys.h"

namespace quarvel
{
namespace
{
// An id that no map has stands for the first map.
juce::var findKeyMap (const juce::var& keyMaps, const juce::String& id)
{
    const auto* maps = keyMaps.getArray();

    if (maps == nullptr)
        return {};

    const auto found = std::ranges::find (*maps, id, [] (const juce::var& map) { return map["id"].toString(); });
    // getFirst() of an empty array is a void var, so an empty list ends like a value that is no
    // array.
    return found != maps->end() ? *found : maps->getFirst();
}
} // namespace

KeyMapStore::KeyMapStore (Settings& instanceSettings) : settings (instanceSettings)
{
    loadDefaults();
    parseKeyMaps();
    // Watching starts last, so that the writes of loadDefaults() do not set off a parse between
    // one setting and the next.
    settingsSubscription = settings.watch ({ setting::groupKeyMaps, setting::keyMaps }, [this] { parseKeyMaps(); });
}

void KeyMapStore::loadDefaults()
{
    const auto defaults = getEmbeddedJson ("key-maps.json");

    for (const auto key : { setting::groupKeyMaps, setting::mapTypes, setting::keyMapFolders, setting::keyMaps })
        settings.set (key, defaults[settingsTable()[key.index].id]);
}

void KeyMapStore::parseKeyMaps()
{
    const auto ids = settings.get (setting::groupKeyMaps);
    const auto keyMaps = settings.get (setting::keyMaps);

    for (size_t i = 0; i < groupMaps.size(); ++i)
        groupMaps[i] = KeyMap::fromVar (findKeyMap (keyMaps, elementAt (ids, static_cast<int> (i)).toString()));
}

const KeyMap& KeyMapStore::getGroupKeyMap (int group) const
{
    // Group 1 is element 0. The next parse overwrites the map that the reference leads to.
    return isGroup (group) ? groupMaps[static_cast<size_t> (group - 1)] : noMap;
}

juce::String KeyMapStore::getGroupKeyMapName (int group) const
{
    const auto ownName =
        isGroup (group) ? settings.get (setting::groupName[static_cast<size_t> (group - 1)]) : juce::String();
    return ownName.isNotEmpty() ? ownName : getGroupKeyMap (group).name;
}

std::optional<NoteTable> KeyMapStore::findMidiMapping (const juce::var& beat, int group) const
{
    const auto& mappings = getGroupKeyMap (group).midiMappings;
    // A beat that names no key map is looked up under the default one.
    const auto found = mappings.find (beat.getProperty (beatKeys::keyMap, beatDefaults::keyMap).toString());
    return isRecord (beat) && found != mappings.end() ? std::optional (found->second) : std::nullopt;
}

NoteTable KeyMapStore::randomNoteTable (int group)
{
    const auto& notes = getGroupKeyMap (group).notes;
    auto table = identityNoteTable();

    // Each note draws on its own, so two can get the same one: of 36, 38 and 42, a draw of 2 gives
    // 42. An empty map skips the loop, and with it a draw from nothing.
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
