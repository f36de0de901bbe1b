#pragma once

#include "core/settings/Settings.h"
#include "engine/keymaps/KeyMap.h"

#include <optional>

namespace quarvel
{
namespace setting
{
inline const auto groupKeyMaps = declareSetting ("groupKeyMaps", juce::var()); ///< The id of each group's map.
inline const auto mapTypes = declareSetting ("mapTypes", juce::var());
inline const auto keyMapFolders = declareSetting ("keyMapFolders", juce::var());
inline const auto keyMaps = declareSetting ("keyMaps", juce::var());
} // namespace setting

/** The MIDI key map of each group, following the settings. Groups count from 1. Message thread only. */
class KeyMapStore
{
public:
    /** Writes the built-in maps, instrument types, folders and assignments into the settings. */
    explicit KeyMapStore (Settings&);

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
    void loadDefaults();
    void parseKeyMaps();

    Settings& settings;
    std::array<KeyMap, numGroups> groupMaps;
    const KeyMap noMap;
    juce::Random random;
    Subscription settingsSubscription;
};
} // namespace quarvel
