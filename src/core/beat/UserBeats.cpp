/*
 * Turns the bytes of a beat library into checked lists of collections and beats, and back into
 * bytes together with what could not be used. UserBeats::parse splits the bytes, parses the
 * elements that are objects one by one, and sorts the results into used vars, unused texts and
 * other members, which toText joins again. An entry in asTheyCame is tied to a used var by the
 * address of their shared object, so the tie lasts while the var refers to that object. Merging
 * combines two such sets, and the last two functions connect them to a file.
 */
#include "core/beat/UserBeats.h"

#include "core/Values.h"
#include "core/beat/BeatKeys.h"
#include "core/beat/StoredEntries.h"
#include "core/files/FilesystemPath.h"
#include "core/files/SafeRead.h"
#include "core/files/SafeWrite.h"
#include "core/files/StoredPaths.h"

#include <algorithm>
#include <filesystem>
#include <unordered_map>
#include <unordered_set>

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

// A field that is missing counts as its default, so a beat without a variant is the same beat as
// one that spells the default out.
BeatIdentity identityOf (const juce::var& beat)
{
    using namespace beatKeys;
    return { readText (beat[name], beatDefaults::name), readText (beat[collection], beatDefaults::collection),
             readText (beat[variant], beatDefaults::variant) };
}

using CollectionIds = std::unordered_set<juce::String>;
using BeatIdentities = std::unordered_set<BeatIdentity, BeatIdentity::Hash>;

/** Why a beat cannot be used, or nothing. */
juce::String checkBeat (const juce::var& beat)
{
    using namespace beatKeys;

    // This check goes first because the ones below read properties of the object.
    if (! isRecord (beat))
        return "not an object";

    if (! beat[tracks].isArray())
        return "no list of tracks";

    // Each of these may be missing, but one that is there must be text, since identityOf compares
    // them as text.
    for (const auto* key : { &name, &variant, &collection })
        if (beat.hasProperty (*key) && ! beat[*key].isString())
            return "\"" + key->toString() + "\" is no text";

    return {};
}

/** Adds to a list of texts those that it lacks, in the order they come. */
class UnusedTexts
{
public:
    // Starts with what the list already holds, so those texts are not added again. The list is
    // held by reference and must outlive this object.
    explicit UnusedTexts (std::vector<std::string>& texts) : list (texts), known (texts.begin(), texts.end()) {}

    void add (std::string text)
    {
        // The set takes a copy, so the text itself can still be moved into the list afterwards.
        if (known.insert (text).second)
            list.push_back (std::move (text));
    }

private:
    std::vector<std::string>& list;
    std::unordered_set<std::string> known;
};

/** One entry of the file's lists, read on its own, so that one that cannot be read costs only itself. */
std::optional<juce::var> readEntry (std::string_view text)
{
    // JUCE's text would end at a character 0, and its parser is given stand-ins for stray bytes. An entry that holds
    // either is kept as it came.
    auto list = "[" + std::string (text) + "]";
    std::ranges::replace (list, '\0', ' ');
    const juce::String json (juce::CharPointer_UTF8 (list.data()), juce::CharPointer_UTF8 (list.data() + list.size()));

    juce::var parsed;

    // The text was wrapped in a list of its own, so exactly one element has to come back.
    if (parseJson (withStandInsForStrayBytes (json), parsed).failed() || parsed.size() != 1)
        return {};

    return parsed[0];
}

/** Calls `read` with each element of the list that a member of the file holds, its number from 1 and its text. */
template <typename Read>
void readList (const std::vector<std::string_view>& elements, Read&& read)
{
    for (size_t index = 0; index < elements.size(); ++index)
    {
        // What is no object cannot be used; it need not be parsed to be kept.
        const auto text = elements[index];
        const auto element = text.starts_with ('{') ? readEntry (text) : std::optional (juce::var());
        // An element that is no object arrives as a void var without a problem, so that the
        // caller's own checks name the reason. An object that could not be parsed arrives as a
        // void var too, but with the problem given.
        read (static_cast<int> (index) + 1, element.value_or (juce::var()), std::string (text),
              element ? "" : "is no JSON that can be read, or nests too deeply");
    }
}

std::string listText (const juce::Identifier& key, const juce::Array<juce::var>& used,
                      const std::vector<std::string>& unused, const std::vector<UserBeats::Kept>& asTheyCame)
{
    // The first text kept for an entry is the one that is saved.
    std::unordered_map<const juce::DynamicObject*, const std::string*> keptTexts;

    for (const auto& kept : asTheyCame)
        keptTexts.try_emplace (kept.entry.getDynamicObject(), &kept.text);

    std::string text = "  \"" + key.toString().toStdString() + "\": [";
    // The first entry gets a line break alone and the later ones a comma before it, so no comma is
    // left after the last.
    auto separator = "\n    ";

    const auto add = [&] (const std::string& entry)
    {
        text += separator + entry;
        separator = ",\n    ";
    };

    for (const auto& entry : used)
    {
        // Copies of a var share their object, so its address finds the text that was kept. An
        // entry without one is written from its present values.
        const auto kept = keptTexts.find (entry.getDynamicObject());
        add (kept != keptTexts.end() ? withStandardEscapes (*kept->second) : toJson (entry, true).toStdString());
    }

    // Unused entries follow the used ones. A beat that was refused because an earlier one had its
    // identity therefore still comes second when the file is read again, and the same beat wins.
    std::ranges::for_each (unused, add);
    return text + (used.isEmpty() && unused.empty() ? "]" : "\n  ]");
}
} // namespace

std::optional<UserBeats> UserBeats::parse (std::string_view bytes, juce::StringArray& skipped)
{
    // Some editors begin a UTF-8 file with a byte-order mark, which no JSON holds.
    if (constexpr std::string_view utf8Mark = "\xef\xbb\xbf"; bytes.starts_with (utf8Mark))
        bytes.remove_prefix (utf8Mark.size());

    const auto members = topLevelMembers (bytes);

    if (! members)
    {
        // This parse serves the message alone. It adds the parser's error if there is one; a text
        // such as [] is valid JSON but no object, and gets the message without a reason.
        juce::var file;
        const juce::String text (juce::CharPointer_UTF8 (bytes.data()),
                                 juce::CharPointer_UTF8 (bytes.data() + bytes.size()));
        const auto parsed = parseJson (withStandInsForStrayBytes (text), file);
        skipped.add ("The file is no beat library" + (parsed.failed() ? ": " + parsed.getErrorMessage() : ""));
        return {};
    }

    UserBeats read;
    // These point into members, which is const and so keeps its elements in place until the end.
    std::vector<const StoredMember*> lists;
    CollectionIds collectionIds;
    BeatIdentities beatIdentities;
    UnusedTexts unusedCollections (read.unusedCollections), unusedBeats (read.unusedBeats);

    // As in a project, the last of two keys is the one that is read. Whatever is not read is kept as it came.
    const auto listOf = [&] (const juce::Identifier& key) -> std::vector<std::string_view>
    {
        const auto name = key.toString().toStdString();
        const auto last = std::ranges::find_if (members->rbegin(), members->rend(),
                                                [&name] (const StoredMember& member) { return member.key == name; });

        if (last == members->rend())
            return {};

        if (std::ranges::count (*members, name, &StoredMember::key) > 1)
            skipped.add ("The file holds \"" + key
                         + "\" more than once: only the last is read, and the others are kept as they are");

        if (const auto elements = listElements (last->value))
        {
            // Noted just when the value could be split into elements. A value that is no list, or
            // an earlier member of the same key, is absent here and so ends up in otherMembers.
            lists.push_back (&*last);
            return *elements;
        }

        skipped.add ("The file's \"" + key + "\" is no list, and is kept as it is");
        return {};
    };

    const auto keepIfAKeyIsTwice = [&] (const juce::var& entry, const std::string& text, const juce::String& what)
    {
        if (! holdsAKeyTwice (text))
            return;

        read.asTheyCame.push_back ({ entry, text });
        skipped.add (what + ": holds a key twice, of which the last is read; it is kept as it is");
    };

    readList (listOf (fileKeys::collections),
              [&] (int index, const juce::var& collection, std::string entry, juce::String problem)
              {
                  const auto id = isRecord (collection) ? collectionIdOf (collection) : juce::String();

                  // The first problem found is the one reported, so one that readList has given is
                  // not replaced by the missing id that follows from it.
                  if (problem.isEmpty())
                      problem = id.isEmpty() || collectionIds.contains (id) ? "no id, or one that is taken"
                                                                            : whyTextIsNotKept (entry);
                  if (problem.isEmpty())
                  {
                      read.collections.add (collection);
                      // The id is claimed once the collection is accepted, so a refused collection
                      // does not block a later one with the same id.
                      collectionIds.insert (id);
                      keepIfAKeyIsTwice (collection, entry, "Collection " + juce::String (index));
                  }
                  else
                  {
                      skipped.add ("Collection " + juce::String (index) + ": " + problem);
                      unusedCollections.add (std::move (entry));
                  }
              });

    readList (listOf (fileKeys::beats),
              [&] (int index, const juce::var& beat, std::string entry, juce::String problem)
              {
                  if (problem.isEmpty())
                      problem = checkBeat (beat);

                  // Comes before the identity is claimed below, so a beat refused for its text
                  // does not make a later one with the same name, variant and collection a
                  // duplicate.
                  if (problem.isEmpty())
                      problem = whyTextIsNotKept (entry);

                  // Two beats that the library would take as one would lose one of them.
                  if (problem.isEmpty() && ! beatIdentities.insert (identityOf (beat)).second)
                      problem = "the same name, variant and collection as a beat before it";

                  if (problem.isNotEmpty())
                  {
                      skipped.add ("Beat " + juce::String (index) + ": " + problem);
                      unusedBeats.add (std::move (entry));
                  }
                  else
                  {
                      // The var is const, but the object it points to is not: the property is
                      // removed from the very object that the next line adds.
                      beat.getDynamicObject()->removeProperty (beatKeys::presetId);
                      read.beats.add (beat);
                      keepIfAKeyIsTwice (beat, entry, "Beat " + juce::String (index));
                  }
              });

    // Compared by address and not by key: of two members called "beats", the earlier is kept here,
    // while the last, if it was read as a list, is left to listText and not written twice.
    for (const auto& member : *members)
        if (std::ranges::find (lists, &member) == lists.end())
            read.otherMembers.emplace_back (member.text);

    return read;
}

// Both lists are written even when they are empty, so the comma after each of the other members
// always has something to follow it.
std::string UserBeats::toText() const
{
    std::string text = "{\n";

    // Before the lists, which then are the ones read.
    for (const auto& member : otherMembers)
        text += "  " + member + ",\n";

    return text + listText (fileKeys::collections, collections, unusedCollections, asTheyCame) + ",\n"
           + listText (fileKeys::beats, beats, unusedBeats, asTheyCame) + "\n}";
}

// Where both have an entry with the same id or identity, this one's stays. Entries that are added
// share their objects with those of the other, so a later change to such an object shows in both.
void UserBeats::merge (const UserBeats& other)
{
    // One object may have several texts noted. They are carried over in their order, so the first
    // stays the one that is saved.
    std::unordered_map<const juce::DynamicObject*, std::vector<const Kept*>> othersKept;

    for (const auto& kept : other.asTheyCame)
        othersKept[kept.entry.getDynamicObject()].push_back (&kept);

    // Called for entries that are really taken over, so asTheyCame gains no text for an entry of
    // the other that was passed by.
    const auto keep = [&] (const juce::var& entry)
    {
        if (const auto found = othersKept.find (entry.getDynamicObject()); found != othersKept.end())
            for (const auto* kept : found->second)
                asTheyCame.push_back (*kept);
    };

    CollectionIds collectionIds;

    for (const auto& collection : collections)
        collectionIds.insert (collectionIdOf (collection));

    // Inserting the id tests and claims it in one step, so if the other holds two collections with
    // one id, just the first of them can be added.
    for (const auto& collection : other.collections)
        if (collectionIds.insert (collectionIdOf (collection)).second)
        {
            collections.add (collection);
            keep (collection);
        }

    BeatIdentities beatIdentities;

    for (const auto& beat : beats)
        beatIdentities.insert (identityOf (beat));

    for (const auto& beat : other.beats)
        if (beatIdentities.insert (identityOf (beat)).second)
        {
            beats.add (beat);
            keep (beat);
        }

    // Both begin with the texts that are already here: A and B merged with B and C give A, B and
    // C, and merging the same file again adds nothing.
    UnusedTexts addUnusedCollection (unusedCollections), addUnusedBeat (unusedBeats);

    for (const auto& collection : other.unusedCollections)
        addUnusedCollection.add (collection);

    for (const auto& beat : other.unusedBeats)
        addUnusedBeat.add (beat);

    // What this version does not read is as the file holds it now.
    otherMembers = other.otherMembers;
}

// Compares name, collection and variant alone, so a beat with other tracks but the same identity
// counts as present.
bool UserBeats::hasBeat (const juce::var& beat) const
{
    const auto identity = identityOf (beat);
    return std::ranges::any_of (beats,
                                [&identity] (const juce::var& stored) { return identityOf (stored) == identity; });
}

bool UserBeats::hasCollection (const juce::String& id) const
{
    return std::ranges::any_of (collections, [&id] (const juce::var& stored) { return collectionIdOf (stored) == id; });
}

std::optional<UserBeats> readUserBeats (const juce::File& file, juce::StringArray& skipped)
{
    std::error_code error;

    // A missing file gives an empty set, while a file that cannot be read gives nothing, so a
    // caller can tell the two apart.
    if (! std::filesystem::exists (toFilesystemPath (file), error))
        return UserBeats();

    juce::String reason;
    const auto bytes = readRegularFile (file, UserBeats::maxFileBytes, &reason);

    if (! bytes)
    {
        skipped.add (reason);
        return {};
    }

    // The texts that parse keeps are copies, so nothing in its result points into these bytes,
    // which are freed on return.
    return UserBeats::parse ({ static_cast<const char*> (bytes->getData()), bytes->getSize() }, skipped);
}

juce::Result writeUserBeats (const juce::File& file, const UserBeats& stored)
{
    const auto text = stored.toText();
    // The size is passed along because a kept entry may hold a character 0, at which a plain C
    // string would end.
    return writeFile (file, text.data(), text.size());
}

} // namespace quarvel
