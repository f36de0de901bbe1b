#pragma once

#include "engine/keymaps/KeyMap.h"

#include <juce_data_structures/juce_data_structures.h>

#include <optional>

namespace quarvel
{
/** The MIDI key map of each group, read from the settings. Groups count from 1. Message thread only. */
class KeyMapStore
{
public:
    explicit KeyMapStore (juce::ValueTree settingsTree);

    /** Writes the built-in maps, instrument types, folders and assignments into the settings, and parses them. */
    void loadDefaults();

    /** Reads the groups' maps from the settings again. An id that no map has stands for the first map. */
    void parseKeyMaps();

    /** For a number that is no group, an empty map called "Undefined". */
    const KeyMap& getGroupKeyMap (int group) const;

    juce::String getGroupKeyMapId (int group) const { return getGroupKeyMap (group).id; }

    /** The group's own name if it has one, otherwise that of its map. */
    juce::String getGroupKeyMapName (int group) const;

    /** How to play a stored beat on the group's instrument, if the group's map knows the one it was written for. */
    std::optional<NoteTable> findMidiMapping (const juce::var& beat, int group) const;

    /** Replaces every note of the group's map by any of them. */
    NoteTable randomNoteTable (int group);

    /** A note of the same instrument type, perhaps the same one. A note without a type stays as it is. */
    int randomSameTypeNote (int note, int group);
    NoteTable randomSameTypeNoteTable (int group);

private:
    juce::ValueTree settings;
    std::vector<KeyMap> groupMaps;
    const KeyMap noMap;
    juce::Random random;
};
} // namespace quarvel
