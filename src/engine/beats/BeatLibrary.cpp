/*
 * Keeps two lists, presets and collections, that start with the embedded ones and grow by what the
 * user's file holds and by what is saved here. Beside them, `stored` holds what belongs in the
 * file, as separate copies without this instance's preset ids. Saving adds to the lists first,
 * then reads the file again, merges it and writes the result. Whatever adds presets ends in
 * normalize(), because lookups by id and by collection rely on its work.
 */
#include "engine/beats/BeatLibrary.h"

#include "assets/EmbeddedJson.h"
#include "core/Values.h"
#include "core/beat/BeatKeys.h"
#include "core/settings/Settings.h"

#include <unordered_set>

namespace quarvel
{
namespace
{
namespace collectionKeys
{
const juce::Identifier id { "id" }, name { "name" }, readOnly { "readOnly" }, system { "system" };
}

constexpr auto unnamedCollection = "Undefined";

juce::var makeCollection (const juce::String& id, const juce::String& name)
{
    return makeRecord ({ { collectionKeys::id, id },
                         { collectionKeys::name, name },
                         { collectionKeys::readOnly, false },
                         { collectionKeys::system, false } });
}

void sortByText (juce::Array<juce::var>& list, const juce::Identifier& key)
{
    // Stable, so variants of one name stay in the order in which they were added, and
    // getMainVariantId can fall back on the first.
    std::stable_sort (list.begin(), list.end(),
                      [&key] (const juce::var& a, const juce::var& b)
                      { return a[key].toString() < b[key].toString(); });
}

bool isEmbeddedCollection (const juce::String& id)
{
    const auto embedded = getEmbeddedJson ("beat-collections.json");
    return std::ranges::any_of (*embedded.getArray(),
                                [&id] (const juce::var& collection) { return collection[collectionKeys::id] == id; });
}

std::vector<juce::var> select (const juce::Array<juce::var>& list, const auto& isWanted)
{
    std::vector<juce::var> selected;
    std::ranges::copy_if (list, std::back_inserter (selected), isWanted);
    return selected;
}
} // namespace

BeatLibrary::BeatLibrary (Settings& instanceSettings, const juce::File& file)
    : settings (instanceSettings),
      userFile (file),
      collections (*getEmbeddedJson ("beat-collections.json").getArray()),
      presets (*getEmbeddedJson ("beat-presets.json").getArray())
{
    // An empty path means a library without storage. If the file gives nothing, the embedded
    // presets remain and normalize() still has to give them ids.
    if (userFile != juce::File())
        if (const auto found = readUserBeats (userFile, skipped))
            addStored (*found);

    normalize();
}

void BeatLibrary::addStored (const UserBeats& found)
{
    // Cloned, because normalize() writes ids into the objects of the lists, and these must not
    // show up in `stored`, which goes back to the file.
    const auto fresh = [] (const auto& list, const auto& isKnown)
    {
        juce::Array<juce::var> added;

        for (const auto& item : list)
            if (! isKnown (item))
                added.add (item.clone());

        return added;
    };

    // What the library knew before, looked up as findCollectionIndex and hasVariant would find it.
    std::unordered_set<juce::String> collectionIds;
    // A preset is known by name, collection and variant together, so the same name and variant in
    // another collection still counts as new.
    std::unordered_set<BeatIdentity, BeatIdentity::Hash> presetIdentities;
    const auto identityOf = [] (const juce::var& preset) {
        return BeatIdentity { nameOf (preset), collectionOf (preset), variantOf (preset) };
    };

    for (int index = 0; index < collections.size(); ++index)
        collectionIds.insert (getCollectionId (index));

    for (const auto& preset : presets)
        presetIdentities.insert (identityOf (preset));

    collections.addArray (fresh (found.collections, [&] (const juce::var& collection)
                                 { return collectionIds.contains (collection[collectionKeys::id].toString()); }));
    presets.addArray (
        fresh (found.beats, [&] (const juce::var& beat) { return presetIdentities.contains (identityOf (beat)); }));
    // Takes all that was found, not just the fresh entries, since savePreset writes `stored` and
    // not the lists.
    stored.merge (found);
}

juce::Result BeatLibrary::savePreset (const juce::var& beat)
{
    if (! isRecord (beat))
        return juce::Result::fail ("Only an object can be saved as a beat.");

    // Comes before any work on the file, so a failure below leaves the beat in the list. It also
    // creates the beat's collection if that is missing, which the lookup further down needs.
    addPreset (beat);

    if (userFile == juce::File())
        return juce::Result::ok();

    // A list of its own: these messages go into the result of this save and not into what
    // takeSkipped() hands out.
    juce::StringArray unreadable;
    const auto onDisk = readUserBeats (userFile, unreadable);

    // A file that could not be read at all would lose every beat if it were written over.
    if (! onDisk)
        return juce::Result::fail ("The beat library file " + userFile.getFullPathName()
                                   + " was not changed, because it could not be read: "
                                   + unreadable.joinIntoString ("; "));

    addStored (*onDisk);

    // Should another instance have stored one of the same name and variant meanwhile, the file keeps that one.
    if (! stored.hasBeat (beat))
    {
        // Ids are numbered by each instance for itself, so none is stored. The clone keeps the
        // caller's beat unchanged.
        auto copy = beat.clone();
        copy.getDynamicObject()->removeProperty (beatKeys::presetId);
        stored.beats.add (copy);
    }

    // A collection goes into the file only if the user's beats need it there: embedded ones come
    // with every instance, and the id for all collections has no entry to copy.
    if (const auto id = collectionOf (beat); ! stored.hasCollection (id))
        if (const auto index = findCollectionIndex (id); index != allCollections && ! isEmbeddedCollection (id))
            stored.collections.add (collections[index].clone());

    normalize();
    return writeUserBeats (userFile, stored);
}

// Ids come before sorting, so new presets are numbered in the order they were added. Collections
// must be complete before they are sorted. Calling this again changes no id that is already given.
void BeatLibrary::normalize()
{
    assignIds();
    addMissingCollections();
    sortByText (collections, collectionKeys::name);
    sortByText (presets, beatKeys::name);
}

void BeatLibrary::assignIds()
{
    int nextId = 0;

    // The highest id must be known before any is given out, or a new one could equal an id further
    // down the list. With ids 3, 7 and none, the last becomes 8; with no ids at all, numbering
    // starts at 0.
    for (const auto& preset : presets)
        nextId = std::max (nextId, idOf (preset) + 1);

    for (const auto& preset : presets)
        if (auto* object = preset.getDynamicObject(); object != nullptr && idOf (preset) == noPreset)
            object->setProperty (beatKeys::presetId, nextId++);
}

void BeatLibrary::addMissingCollections()
{
    int added = 0;

    for (const auto& preset : presets)
    {
        const auto id = collectionOf (preset);

        // Looks at the growing list, so two presets that name the same missing id create one
        // collection. Different missing ids give "Undefined", "Undefined 1", "Undefined 2".
        if (id != allCollectionsId && findCollectionIndex (id) == allCollections)
        {
            collections.add (makeCollection (id, unnamedCollection + (added > 0 ? " " + juce::String (added) : "")));
            ++added;
        }
    }
}

void BeatLibrary::addPreset (const juce::var& beat)
{
    const auto preset = beat.clone();

    if (auto* object = preset.getDynamicObject())
    {
        // A beat that was made from a preset may still carry its id. Without it, assignIds() gives
        // the copy a new one. Values that are not objects are not added.
        object->removeProperty (beatKeys::presetId);
        presets.add (preset);
        normalize();
    }
}

juce::var BeatLibrary::getPreset (int presetId) const
{
    const auto found = std::ranges::find (presets, presetId, idOf);
    return found != presets.end() ? *found : juce::var();
}

juce::String BeatLibrary::getPresetLabel (int presetId) const
{
    const auto preset = getPreset (presetId);
    // An unknown id and a preset without a name give different texts.
    return preset.isVoid() ? "Not Found" : preset.getProperty (beatKeys::name, "Not Selected").toString();
}

std::vector<juce::var> BeatLibrary::getVariants (const juce::String& name) const
{
    return select (presets, [&name] (const juce::var& preset) { return nameOf (preset) == name; });
}

int BeatLibrary::getMainVariantId (int presetId) const
{
    const auto preset = getPreset (presetId);

    if (preset.isVoid())
        return noPreset;

    // Holds at least the preset itself, so front() below has an element when no variant is marked.
    // Variants from other collections count too.
    const auto variants = getVariants (nameOf (preset));
    const auto marked =
        std::ranges::find_if (variants, [] (const juce::var& v) -> bool { return v[beatKeys::mainVariant]; });
    return idOf (marked != variants.end() ? *marked : variants.front());
}

bool BeatLibrary::hasVariant (const juce::String& name, const juce::String& collectionId,
                              const juce::String& variant) const
{
    return std::ranges::any_of (getVariants (name), [&] (const juce::var& preset)
                                { return collectionOf (preset) == collectionId && variantOf (preset) == variant; });
}

// Counts up from the number at the end of the variant, and returns the name unchanged if it is
// free. "Verse 09" splits into "Verse " and 9 with a width of 2, so the next candidates are "Verse
// 10" and "Verse 11".
juce::String BeatLibrary::suggestVariantName (const juce::var& beat, const juce::String& name,
                                              const juce::String& collectionId) const
{
    constexpr int maxDigits = 18; // what a 64-bit number holds

    const auto variant = variantOf (beat);
    // The width keeps leading zeros. Of a longer run of digits only the last 18 are counted on,
    // and the rest stay in the prefix.
    const auto width = std::min (maxDigits, variant.length() - variant.trimCharactersAtEnd ("0123456789").length());
    auto prefix = variant.dropLastCharacters (width);
    auto number = variant.getLastCharacters (width).getLargeIntValue();

    // Without a number, "Verse" is tried as it is, then "Verse 1", "Verse 2" and so on.
    if (number == 0)
    {
        if (! hasVariant (name, collectionId, prefix))
            return prefix;

        prefix += " ";
        number = 1;
    }

    for (;; ++number)
        if (auto candidate = prefix + juce::String (number).paddedLeft ('0', width);
            ! hasVariant (name, collectionId, candidate))
            return candidate;
}

juce::StringArray BeatLibrary::getCollectionNames() const
{
    juce::StringArray names;

    for (const auto& collection : collections)
        names.add (collection.getProperty (collectionKeys::name, unnamedCollection));

    return names;
}

juce::String BeatLibrary::getCollectionId (int index) const
{
    // An index outside the list, such as allCollections, reads as a void value and so gives
    // allCollectionsId. findCollectionIndex turns that back into allCollections when no entry has
    // this id.
    return collections[index].getProperty (collectionKeys::id, allCollectionsId);
}

int BeatLibrary::findCollectionIndex (const juce::String& collectionId) const
{
    for (int index = 0; index < collections.size(); ++index)
        if (getCollectionId (index) == collectionId)
            return index;

    return allCollections;
}

int BeatLibrary::getLastCollectionIndex() const
{
    return findCollectionIndex (settings.get (setting::lastCollectionId));
}

void BeatLibrary::setLastCollectionId (int index)
{
    // The id is remembered and not the index, because a new collection can move the others when
    // the list is sorted.
    settings.set (setting::lastCollectionId, getCollectionId (index));
}

std::vector<juce::var> BeatLibrary::getCollectionPresets (int index) const
{
    return getCollectionPresetsOrAll (getCollectionId (index));
}

std::vector<juce::var> BeatLibrary::getCollectionPresetsOrAll (const juce::String& collectionId) const
{
    return select (presets, [&collectionId] (const juce::var& preset)
                   { return collectionId == allCollectionsId || collectionOf (preset) == collectionId; });
}

juce::var BeatLibrary::buildPattern (int presetId) const
{
    return decodeTracks (getPreset (presetId));
}

int BeatLibrary::idOf (const juce::var& preset)
{
    return preset.getProperty (beatKeys::presetId, noPreset);
}

juce::String BeatLibrary::nameOf (const juce::var& preset)
{
    // Here and in the two methods below, a missing key reads as its default, so a preset that
    // leaves it out matches one that spells the default out.
    return preset.getProperty (beatKeys::name, beatDefaults::name);
}

juce::String BeatLibrary::variantOf (const juce::var& preset)
{
    return preset.getProperty (beatKeys::variant, beatDefaults::variant);
}

juce::String BeatLibrary::collectionOf (const juce::var& preset)
{
    return preset.getProperty (beatKeys::collection, beatDefaults::collection);
}
} // namespace quarvel
