/*
 * Translates between key codes, key names and the many ways in which file names spell a key.
 * keyTable builds the names and codes from the roots and chord kinds, and the map in findSpelling
 * adds the aliases on top of it. Both are built on first use and never change afterwards, so
 * references and pointers into them stay valid. Matching is case-sensitive throughout: "Am" is a
 * key and "am" is not.
 */
#include "music-tools/Keys.h"

#include "music-tools/Tools.h"

namespace quarvel
{
namespace
{
// The position of a root fixes its code, and projects store the codes, so the order must stay and
// nothing may be inserted.
constexpr const char* roots[] { "C",  "C#", "Db", "D",  "D#", "Eb", "E",  "F", "F#",
                                "Gb", "G",  "G#", "Ab", "A",  "A#", "Bb", "B" };
constexpr const char* chordKinds[] { "", "m", "7", "m7" };
// Wider than the 17 roots, which leaves three codes free after each kind. A is the 14th root, so A
// is 14, Am 34, A7 54 and Am7 74.
constexpr int codesPerKind = 20;

struct AliasSuffix
{
    const char* written;
    const char* chordKind;
};

// There is no separate major seventh: its spellings give the plain seventh.
constexpr AliasSuffix aliasSuffixes[] {
    { "mn", "m" },   { "mn7", "m7" },  { "major", "" },   { "minor", "m" },   { "major7", "7" }, { "minor7", "m7" },
    { "Major", "" }, { "Minor", "m" }, { "Major7", "7" }, { "Minor7", "m7" }, { "maj", "" },     { "min", "m" },
    { "maj7", "7" }, { "min7", "m7" }, { "Maj", "" },     { "Min", "m" },     { "Maj7", "7" },   { "Min7", "m7" },
};

struct Spelling
{
    size_t rank; // The lowest wins when a name holds several: key names in code order, then the aliases.
    juce::String keyName;
};

const Spelling* findSpelling (const juce::String& token)
{
    static const auto spellings = []
    {
        std::map<juce::String, Spelling> all;

        // The map's size before each insertion serves as the rank, so the key names get 0 to 67
        // and the aliases follow from 68.
        for (const auto& key : keyTable())
            all.emplace (key.name, Spelling { all.size(), key.name });

        for (const auto& suffix : aliasSuffixes)
            for (const juce::String root : roots)
                all.emplace (root + suffix.written, Spelling { all.size(), root + suffix.chordKind });

        return all;
    }();

    const auto found = spellings.find (token);
    return found != spellings.end() ? &found->second : nullptr;
}
} // namespace

const std::vector<KeyEntry>& keyTable()
{
    static const auto table = []
    {
        std::vector<KeyEntry> keys;
        int firstCode = 1;

        for (const auto* kind : chordKinds)
        {
            int code = std::exchange (firstCode, firstCode + codesPerKind);

            for (const juce::String root : roots)
                keys.push_back ({ code++, root + kind });
        }

        return keys;
    }();

    return table;
}

juce::String keyNameForCode (int code)
{
    const auto found = std::ranges::find (keyTable(), code, &KeyEntry::code);
    return found != keyTable().end() ? found->name : juce::String();
}

int keyCodeForName (const juce::String& name)
{
    const auto found = std::ranges::find (keyTable(), name, &KeyEntry::name);
    return found != keyTable().end() ? found->code : 0;
}

int parseKeyName (const juce::String& text)
{
    const auto trimmed = text.trim();
    const bool isMinor = trimmed.containsIgnoreCase ("min") || trimmed.endsWithIgnoreCase ("m");
    const bool hasAccidental = trimmed.substring (1, 2).containsAnyOf ("#b");
    const int majorCode = keyCodeForName (trimmed.substring (0, hasAccidental ? 2 : 1));

    // "Eb minor" has the root code 6 and gives 26. Without the test for 0, a text with no valid
    // root but a minor ending would give 20, which is no key.
    return majorCode != 0 && isMinor ? majorCode + codesPerKind : majorCode;
}

juce::String Tools::findKeyToken (const juce::String& text)
{
    const auto tokens = juce::StringArray::fromTokens (text, "_", {});
    const Spelling* best = nullptr;
    juce::String bestToken;

    // The first and the last token lack an underscore on one side.
    for (int i = 1; i < tokens.size() - 1; ++i)
    {
        if (const auto* spelling = findSpelling (tokens[i]); spelling && (! best || spelling->rank < best->rank))
        {
            best = spelling;
            bestToken = tokens[i];
        }
    }

    // Returned as written in the name, "Amin" rather than "Am", so that the caller can find it
    // again and cut it out.
    return bestToken;
}

juce::String Tools::toKeyName (const juce::String& token)
{
    const auto* spelling = findSpelling (token);
    return spelling != nullptr ? spelling->keyName : token;
}
} // namespace quarvel
