#include "core/beat/UserBeats.h"

#include "assets/JuceCompat.h"
#include "core/Values.h"
#include "core/beat/BeatKeys.h"
#include "core/files/FilesystemPath.h"
#include "core/files/SafeRead.h"
#include "core/files/SafeWrite.h"

#include <filesystem>

namespace quarvel
{
namespace
{
namespace fileKeys
{
const juce::Identifier collections { "collections" }, beats { "beats" };
const juce::Identifier collectionId { "id" };
} // namespace fileKeys

juce::String collectionIdOf (const juce::var& collection)
{
    return readText (collection[fileKeys::collectionId]);
}

bool sameBeat (const juce::var& a, const juce::var& b)
{
    const auto text = [] (const juce::var& beat, const juce::Identifier& key, const char* fallback)
    { return readText (beat[key], fallback); };

    using namespace beatKeys;
    return text (a, name, beatDefaults::name) == text (b, name, beatDefaults::name)
           && text (a, collection, beatDefaults::collection) == text (b, collection, beatDefaults::collection)
           && text (a, variant, beatDefaults::variant) == text (b, variant, beatDefaults::variant);
}

/** Why a beat cannot be used, or nothing. */
juce::String checkBeat (const juce::var& beat)
{
    using namespace beatKeys;

    if (! isRecord (beat))
        return "not an object";

    if (! beat[tracks].isArray())
        return "no list of tracks";

    for (const auto* key : { &name, &variant, &collection })
        if (beat.hasProperty (*key) && ! beat[*key].isString())
            return "\"" + key->toString() + "\" is no text";

    return {};
}

const juce::Array<juce::var>* listOf (const juce::var& file, const juce::Identifier& key)
{
    return file[key].getArray();
}

void addUnused (juce::Array<juce::var>& unused, const juce::var& entry)
{
    const auto text = toJson (entry);

    if (std::ranges::none_of (unused, [&text] (const juce::var& kept) { return toJson (kept) == text; }))
        unused.add (entry.clone());
}
} // namespace

std::optional<UserBeats> UserBeats::parse (const juce::String& text, juce::StringArray& skipped)
{
    UserBeats read;
    juce::var file;

    if (const auto parsed = parseJson (text, file); parsed.failed() || ! isRecord (file))
    {
        skipped.add ("The file is no beat library" + (parsed.failed() ? ": " + parsed.getErrorMessage() : ""));
        return {};
    }

    if (const auto* collections = listOf (file, fileKeys::collections))
        for (int index = 0; const auto& collection : *collections)
        {
            ++index;

            if (isRecord (collection) && collectionIdOf (collection).isNotEmpty()
                && ! read.hasCollection (collectionIdOf (collection)))
            {
                read.collections.add (collection.clone());
            }
            else
            {
                skipped.add ("Collection " + juce::String (index) + ": no id, or one that is taken");
                addUnused (read.unusedCollections, collection);
            }
        }

    if (const auto* beats = listOf (file, fileKeys::beats))
        for (int index = 0; const auto& beat : *beats)
        {
            ++index;

            if (const auto problem = checkBeat (beat); problem.isNotEmpty())
            {
                skipped.add ("Beat " + juce::String (index) + ": " + problem);
                addUnused (read.unusedBeats, beat);
            }
            else if (! read.hasBeat (beat))
            {
                const auto copy = beat.clone();
                copy.getDynamicObject()->removeProperty (beatKeys::presetId);
                read.beats.add (copy);
            }
        }

    return read;
}

juce::String UserBeats::toText() const
{
    juce::Array<juce::var> allCollections (collections), allBeats (beats);
    allCollections.addArray (unusedCollections);
    allBeats.addArray (unusedBeats);

    return toJson (makeRecord ({ { fileKeys::collections, allCollections }, { fileKeys::beats, allBeats } }));
}

void UserBeats::merge (const UserBeats& other)
{
    for (const auto& collection : other.collections)
        if (! hasCollection (collectionIdOf (collection)))
            collections.add (collection);

    for (const auto& beat : other.beats)
        if (! hasBeat (beat))
            beats.add (beat);

    for (const auto& collection : other.unusedCollections)
        addUnused (unusedCollections, collection);

    for (const auto& beat : other.unusedBeats)
        addUnused (unusedBeats, beat);
}

bool UserBeats::hasBeat (const juce::var& beat) const
{
    return std::ranges::any_of (beats, [&beat] (const juce::var& stored) { return sameBeat (stored, beat); });
}

bool UserBeats::hasCollection (const juce::String& id) const
{
    return std::ranges::any_of (collections, [&id] (const juce::var& stored) { return collectionIdOf (stored) == id; });
}

std::optional<UserBeats> readUserBeats (const juce::File& file, juce::StringArray& skipped)
{
    std::error_code error;

    if (! std::filesystem::exists (toFilesystemPath (file), error))
        return UserBeats();

    juce::String reason;
    const auto bytes = readRegularFile (file, UserBeats::maxFileBytes, &reason);

    if (! bytes)
    {
        skipped.add (reason);
        return {};
    }

    return UserBeats::parse (bytes->toString(), skipped);
}

juce::Result writeUserBeats (const juce::File& file, const UserBeats& stored)
{
    const auto text = stored.toText();
    return writeFile (file, text.toRawUTF8(), text.getNumBytesAsUTF8());
}

} // namespace quarvel
