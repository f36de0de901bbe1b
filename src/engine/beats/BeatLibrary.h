#pragma once

#include "core/beat/UserBeats.h"

#include <juce_core/juce_core.h>

#include <utility>
#include <vector>

namespace quarvel
{
class Settings;

/** The beat presets and their collections: the built-in ones, then those that the user saved, which every instance
    shares through one file.

    Presets that share a name are the variants of one preset. What is handed out shares the library's own objects,
    except where a copy is promised. Message thread.
*/
class BeatLibrary
{
public:
    static constexpr int noPreset = -1;

    /** The list index, and the id, that stand for every collection. */
    static constexpr int allCollections = -1;
    static constexpr auto allCollectionsId = "-1";

    /** Starts with the built-in presets and adds those of the user's file; without a file, nothing is stored. The
        settings remember which collection was chosen last. */
    explicit BeatLibrary (Settings&, const juce::File& userFile = {});

    /** Gives new presets their ids, adds the collections they name, and sorts both lists by name. */
    void normalize();

    /** Adds a copy of a beat as a preset of its own. */
    void addPreset (const juce::var& beat);

    /** Adds a copy of a beat, and stores it with what other instances have stored meanwhile, which joins the list
        too. On failure the beat stays for this instance only, and the result says why. */
    juce::Result savePreset (const juce::var& beat);

    /** What the user's file held that could not be used, one line each, until it has been taken once. Such entries
        stay in the file as they are. */
    juce::StringArray takeSkipped() { return std::exchange (skipped, {}); }

    /** Where the beats that the user saved are kept; no file for a library that keeps none. */
    const juce::File& getUserFile() const { return userFile; }

    const juce::Array<juce::var>& getDefaultBeats() const { return presets; }
    juce::var getPreset (int presetId) const;
    juce::String getPresetLabel (int presetId) const;

    /** The presets of that name, whatever their collection. */
    std::vector<juce::var> getVariants (const juce::String& name) const;

    /** The variant to offer when none has been chosen yet. */
    int getMainVariantId (int presetId) const;

    bool hasVariant (const juce::String& name, const juce::String& collectionId, const juce::String& variant) const;

    /** The beat's variant name, numbered on until it is free: "Verse 01" beside "Verse 02" becomes "Verse 03". */
    juce::String suggestVariantName (const juce::var& beat, const juce::String& name,
                                     const juce::String& collectionId) const;

    juce::StringArray getCollectionNames() const;
    juce::String getCollectionId (int index) const;
    int findCollectionIndex (const juce::String& collectionId) const;
    int getLastCollectionIndex() const;
    void setLastCollectionId (int index);
    std::vector<juce::var> getCollectionPresets (int index) const;
    std::vector<juce::var> getCollectionPresetsOrAll (const juce::String& collectionId) const;

    /** A copy of a preset that is ready for a beat box and the players. An unknown id gives a beat without tracks. */
    juce::var buildPattern (int presetId) const;

    /** A copy without the library's own keys, and with every track an object whose steps are a run-length array. */
    static juce::var decodeTracks (const juce::var& preset);

    static int idOf (const juce::var& preset);
    static juce::String nameOf (const juce::var& preset);
    static juce::String variantOf (const juce::var& preset);
    static juce::String collectionOf (const juce::var& preset);

private:
    void assignIds();
    void addMissingCollections();
    void addStored (const UserBeats&);

    Settings& settings;
    const juce::File userFile;
    juce::Array<juce::var> collections, presets;
    UserBeats stored;
    juce::StringArray skipped;
};
} // namespace quarvel
