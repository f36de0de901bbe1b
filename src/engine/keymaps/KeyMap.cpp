/*
 * Reads a drum instrument's key map from stored data and tells what a note plays. fromVar collects
 * the listed notes and, through readMappings, a complete note table for each source map. A list
 * that is missing or is not an array counts as empty.
 */
#include "engine/keymaps/KeyMap.h"

#include "music-tools/Tools.h"

#include <numeric>
#include <span>

namespace quarvel
{
namespace
{
// The span only borrows the elements, so the list must outlive it.
std::span<const juce::var> elementsOf (const juce::var& list)
{
    if (const auto* array = list.getArray())
        return { array->begin(), array->end() };

    return {};
}

bool isMidiNote (int note)
{
    return juce::isPositiveAndBelow (note, std::tuple_size_v<NoteTable>);
}

// Starting from the identity leaves unlisted notes unchanged: a pair from 36 to 38 alters entry 36
// alone. A missing number becomes -1 and fails the range check. If a source is repeated, the later
// pair wins.
NoteTable readMappings (const juce::var& pairs)
{
    auto table = identityNoteTable();

    for (const auto& pair : elementsOf (pairs))
    {
        const int source = pair.getProperty ("source", -1);
        const int dest = pair.getProperty ("dest", -1);

        if (isMidiNote (source) && isMidiNote (dest))
            table[static_cast<size_t> (source)] = dest;
    }

    return table;
}
} // namespace

NoteTable identityNoteTable()
{
    NoteTable table;
    std::iota (table.begin(), table.end(), 0);
    return table;
}

KeyMap KeyMap::fromVar (const juce::var& stored)
{
    KeyMap map;
    map.id = stored.getProperty ("id", map.id).toString();
    map.name = stored.getProperty ("name", map.name).toString();

    for (const auto& entry : elementsOf (stored["data"]))
        if (const int note = entry["no"]; isMidiNote (note))
            map.notes[note] = { note, entry["name"].toString(), entry["abbr"].toString(), entry["type"] };

    // emplace keeps the first table for a sourceId, whereas a repeated note above replaces the
    // earlier one.
    for (const auto& mapping : elementsOf (stored["midiMappings"]))
        map.midiMappings.emplace (mapping.getProperty ("sourceId", "1").toString(), readMappings (mapping["mappings"]));

    return map;
}

KeyMapNote KeyMap::getNote (int note) const
{
    if (const auto found = notes.find (note); found != notes.end())
        return found->second;

    const auto pitch = Tools::getNoteWithScale (note);
    return { note, pitch, pitch };
}
} // namespace quarvel
