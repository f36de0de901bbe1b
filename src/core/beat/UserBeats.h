#pragma once

#include <juce_core/juce_core.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace quarvel
{

/** What tells two beats of the library apart: their name, collection and variant, each as exact text. Any thread. */
struct BeatIdentity
{
    juce::String name, collection, variant;

    bool operator== (const BeatIdentity&) const = default;

    struct Hash
    {
        size_t operator() (const BeatIdentity& identity) const noexcept
        {
            const std::hash<juce::String> hash;
            return (hash (identity.name) * 31 + hash (identity.collection)) * 31 + hash (identity.variant);
        }
    };
};

/** The beats and collections that the user added to the beat library, as the file that every instance shares holds
    them. The reader checks what the file gives; what it keeps is safe for the library to use. Any thread. */
struct UserBeats
{
    static constexpr auto fileName = "beats.json";

    /** No beat that a person saves comes near this. */
    static constexpr juce::int64 maxFileBytes = 32 << 20;

    /** The typed reader. Each entry is read on its own. Collections need an id, beats must be objects whose tracks
        are a list and that no beat before them has the name, variant and collection of, and both must hold text that
        can be kept as it is; whatever is not that is kept apart, to be saved again byte for byte as it came, and
        described in `skipped`. Beats lose their "id", which only an instance's library gives. Nothing for a file that
        is no object with members. */
    static std::optional<UserBeats> parse (std::string_view bytes, juce::StringArray& skipped);

    /** The file's bytes: UTF-8, apart from what entries that could not be used held. */
    std::string toText() const;

    /** Adds what `other` has and this lacks: collections by id, beats by their name, collection and variant, and
        entries that could not be used by their bytes. The other's members that this version does not read replace
        this one's. */
    void merge (const UserBeats& other);

    bool hasBeat (const juce::var& beat) const;
    bool hasCollection (const juce::String& id) const;

    juce::Array<juce::var> collections, beats;

    /** The text of the entries that this version could not use, as the file held it; the user, or a later version,
        may still want them. */
    std::vector<std::string> unusedCollections, unusedBeats;

    /** Entries that are used, but saved as the file held them, since one that holds a key twice would lose the first.
     */
    struct Kept
    {
        juce::var entry;
        std::string text;
    };

    std::vector<Kept> asTheyCame;

    /** The file's other members, each as its text held it, key included: keys of a later version, and the earlier of
        two lists of one name. They are saved before the lists, which are the ones read. */
    std::vector<std::string> otherMembers;
};

/** What the file says; none for a missing file. What cannot be used goes into `skipped`: single entries, or the
    whole file when it is no regular file, too large, unreadable or no beat library, which gives nothing. */
std::optional<UserBeats> readUserBeats (const juce::File&, juce::StringArray& skipped);

juce::Result writeUserBeats (const juce::File&, const UserBeats&);

} // namespace quarvel
