#include "core/beat/UserBeats.h"

#include "assets/JuceCompat.h"
#include "core/Values.h"
#include "core/beat/BeatKeys.h"
#include "core/beat/StoredEntries.h"
#include "core/files/FilesystemPath.h"
#include "core/files/SafeRead.h"
#include "core/files/SafeWrite.h"
#include "core/files/StoredPaths.h"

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

void addUnused (std::vector<std::string>& unused, std::string text)
{
    if (std::ranges::find (unused, text) == unused.end())
        unused.push_back (std::move (text));
}

/** Calls `read` with each element of a list in the file, its number from 1 and the file's text of it. Should the
    text be laid out in a way that cannot be followed, JUCE's writing of the element stands in for it. */
template <typename Read>
void readList (const juce::var& file, std::string_view bytes, const juce::Identifier& key, Read&& read)
{
    const auto* elements = file[key].getArray();

    if (elements == nullptr)
        return;

    const auto texts = listElements (bytes, key.toString().toRawUTF8());
    const auto found = texts && texts->size() == static_cast<size_t> (elements->size());

    for (int index = 0; index < elements->size(); ++index)
    {
        const auto& element = elements->getReference (index);
        read (index + 1, element,
              found ? std::string ((*texts)[static_cast<size_t> (index)]) : toJson (element, true).toStdString());
    }
}

std::string listText (const juce::Identifier& key, const juce::Array<juce::var>& used,
                      const std::vector<std::string>& unused)
{
    std::string text = "  \"" + key.toString().toStdString() + "\": [";
    auto separator = "\n    ";

    const auto add = [&] (const std::string& entry)
    {
        text += separator + entry;
        separator = ",\n    ";
    };

    for (const auto& entry : used)
        add (toJson (entry, true).toStdString());

    std::ranges::for_each (unused, add);
    return text + (used.isEmpty() && unused.empty() ? "]" : "\n  ]");
}
} // namespace

std::optional<UserBeats> UserBeats::parse (std::string_view bytes, juce::StringArray& skipped)
{
    UserBeats read;
    juce::var file;

    // JUCE's parser is given stand-ins for stray bytes, and stops at a character 0.
    const juce::String text (juce::CharPointer_UTF8 (bytes.data()),
                             juce::CharPointer_UTF8 (bytes.data() + bytes.size()));

    if (const auto parsed = parseJson (withStandInsForStrayBytes (text), file); parsed.failed() || ! isRecord (file))
    {
        skipped.add ("The file is no beat library" + (parsed.failed() ? ": " + parsed.getErrorMessage() : ""));
        return {};
    }

    readList (file, bytes, fileKeys::collections,
              [&] (int index, const juce::var& collection, std::string entry)
              {
                  const auto id = isRecord (collection) ? collectionIdOf (collection) : juce::String();
                  const juce::String problem = id.isEmpty() || read.hasCollection (id) ? "no id, or one that is taken"
                                                                                       : whyTextIsNotKept (entry);
                  if (problem.isEmpty())
                  {
                      read.collections.add (collection.clone());
                  }
                  else
                  {
                      skipped.add ("Collection " + juce::String (index) + ": " + problem);
                      addUnused (read.unusedCollections, std::move (entry));
                  }
              });

    readList (file, bytes, fileKeys::beats,
              [&] (int index, const juce::var& beat, std::string entry)
              {
                  auto problem = checkBeat (beat);

                  if (problem.isEmpty())
                      problem = whyTextIsNotKept (entry);

                  if (problem.isNotEmpty())
                  {
                      skipped.add ("Beat " + juce::String (index) + ": " + problem);
                      addUnused (read.unusedBeats, std::move (entry));
                  }
                  else if (! read.hasBeat (beat))
                  {
                      const auto copy = beat.clone();
                      copy.getDynamicObject()->removeProperty (beatKeys::presetId);
                      read.beats.add (copy);
                  }
              });

    return read;
}

std::string UserBeats::toText() const
{
    return "{\n" + listText (fileKeys::collections, collections, unusedCollections) + ",\n"
           + listText (fileKeys::beats, beats, unusedBeats) + "\n}";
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

    return UserBeats::parse ({ static_cast<const char*> (bytes->getData()), bytes->getSize() }, skipped);
}

juce::Result writeUserBeats (const juce::File& file, const UserBeats& stored)
{
    const auto text = stored.toText();
    return writeFile (file, text.data(), text.size());
}

} // namespace quarvel
