#pragma once

#include <juce_core/juce_core.h>

#include <optional>
#include <string>
#include <vector>

namespace quarvel
{

/** The beats and collections that the user added to the beat library, as the file that every instance shares holds
    them. The reader checks what the file gives; what it keeps is safe for the library to use. Any thread. */
struct UserBeats
{
    static constexpr auto fileName = "beats.json";

    /** No beat that a person saves comes near this. */
    static constexpr juce::int64 maxFileBytes = 32 << 20;

    /** The typed reader. Collections need an id, beats must be objects whose tracks are a list, and both must hold
        text that can be kept as it is; whatever is not that is kept apart, to be saved again byte for byte as it came,
        and described in `skipped`. Beats lose their "id", which only an instance's library gives. Nothing for a file
        that is no beat library at all. */
    static std::optional<UserBeats> parse (std::string_view bytes, juce::StringArray& skipped);

    /** The file's bytes: UTF-8, apart from what entries that could not be used held. */
    std::string toText() const;

    /** Adds what `other` has and this lacks: collections by id, beats by their name, collection and variant, and
        entries that could not be used by their bytes. */
    void merge (const UserBeats& other);

    bool hasBeat (const juce::var& beat) const;
    bool hasCollection (const juce::String& id) const;

    juce::Array<juce::var> collections, beats;

    /** The text of the entries that this version could not use, as the file held it; the user, or a later version,
        may still want them. */
    std::vector<std::string> unusedCollections, unusedBeats;
};

/** What the file says; none for a missing file. What cannot be used goes into `skipped`: single entries, or the
    whole file when it is no regular file, too large, unreadable or no beat library, which gives nothing. */
std::optional<UserBeats> readUserBeats (const juce::File&, juce::StringArray& skipped);

juce::Result writeUserBeats (const juce::File&, const UserBeats&);

} // namespace quarvel
