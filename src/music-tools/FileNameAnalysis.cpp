/*
 * Turns a sample's path into its tempo, key, instrument, loop flag and short pad name.
 * analyseFileName drives the work: it finds the key token, takes it out of the text, cleans the
 * rest and matches that against the instrument rules. Folder names step in when the file name
 * gives no type or a vague one, and the joined parent folders are the last resort. The steps pass
 * strings along and share no state, but their order counts: cleaning splits letters from digits,
 * so a key such as "Gm7" must be found and removed before it.
 */
#include "music-tools/InstrumentCode.h"
#include "music-tools/Tools.h"

namespace quarvel
{
namespace
{
using namespace InstrumentCode;

constexpr int typeColours[] { 1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 13, 14, 22, 16 };
constexpr int foldersConsidered = 3;
constexpr int lettersPerNameWord = 4;

juce::String withoutToken (const juce::String& text, const juce::String& token)
{
    return text.replace ("_" + token + "_", "_");
}

/** Plain roots are found first, so look once more: "Am" beside "C" is the likelier key. */
juce::String likeliestKeyToken (const juce::String& text)
{
    const auto first = Tools::findKeyToken (text);
    // In "Pad_C_Am_" the first search gives "C"; once that is cut out the second gives "Am", which
    // is longer and wins. With a single key the second result is empty and the first stays.
    const auto second = Tools::findKeyToken (withoutToken (text, first));
    return second.length() > first.length() ? second : first;
}

bool isVague (int type)
{
    return type == none || type == drums || type == percussion;
}

bool folderKnowsBetter (int nameType, int folderType)
{
    // A file whose name says nothing takes even a vague type from its folder, whereas drums or
    // percussion give way only to a definite instrument.
    if (nameType == none)
        return folderType != none;

    // Drums in a "bass" folder are drum and bass, not a bass.
    return ! isVague (folderType) && folderType != music && ! (nameType == drums && folderType == bass);
}

int refineByFolders (int type, const juce::StringArray& folders, bool hasTempo)
{
    if (! isVague (type))
        return type;

    for (const auto& folder : folders)
    {
        // A folder of basses and kicks says nothing about one of its files.
        if (folder.contains ("bass_vs_kick"))
            continue;

        if (const int folderType = Tools::instrumentFromWords (folder, hasTempo, false);
            folderKnowsBetter (type, folderType))
            return folderType;
    }

    return type;
}

// Reads the nearest folders as one text, so "bass_vs_kick", which refineByFolders skips, still
// counts here: "Thump 3.wav" inside it becomes a kick because "bass" and "kick" match together.
int fallbackType (const juce::String& path, bool hasTempo, bool hasKey)
{
    const int type = Tools::instrumentFromWords (Tools::folderTypeText (path), hasTempo, false);
    return type == none && hasKey ? music : type;
}

juce::StringArray displayWords (const juce::String& text)
{
    auto words = Tools::splitWords (text);

    // Aliases must become key names first, since dropKeyNames knows only the exact names: "Amin"
    // has to be "Am" to be dropped.
    for (auto& word : words)
        word = Tools::toKeyName (word);

    return Tools::dropKeyNames (words);
}

/** Abbreviation, key and the starts of the words, cut short so that the running number always shows. */
juce::String padName (int type, const juce::String& key, juce::StringArray words)
{
    // Read before the leading digits move to the end: "12_Kick_3" has the number 3, but after the
    // move the search would meet 12 first.
    const int number = Tools::trailingNumber (words);

    if (words.size() > 1 && Tools::isAllDigits (words[0]))
        words.move (0, words.size() - 1);

    juce::StringArray parts { Tools::getInstrumentAbbreviation (type), key };

    for (const auto& word : Tools::dropNumberWords (words, number))
        parts.add (word.substring (0, lettersPerNameWord));

    parts.removeEmptyStrings (false);

    const auto suffix = number > 0 ? " " + juce::String (number) : juce::String();
    return parts.joinIntoString (" ").substring (0, Tools::maxNameLength - suffix.length()).trim() + suffix;
}
} // namespace

FileNameInfo Tools::analyseFileName (const juce::String& path, int preferredBpm)
{
    const auto base = stripExtension (fileNameOf (path)) + "_";
    const auto tokenText = base.replaceCharacters (" -.", "___");
    const auto keyToken = likeliestKeyToken (tokenText);
    const auto folders = folderNames (path);

    FileNameInfo info;
    info.bpm = parseBpm (path, preferredBpm);
    info.key = toKeyName (keyToken);

    const bool hasTempo = info.bpm > 0;
    const bool hasKey = info.key.isNotEmpty();

    // hasTempo is already fixed, so a tempo found here is stored and cut from the name but neither
    // makes the file a loop nor changes which rules apply.
    if (! hasTempo && base.containsChar ('.'))
        info.bpm = findMarkedBpm (normaliseName (base).toLowerCase());

    const auto cleaned = cleanTokens (withoutToken (tokenText, keyToken), info.bpm);
    const int namedType = refineByFolders (instrumentFromWords (cleaned, hasTempo, hasKey), folders, hasTempo);

    info.type = namedType != none ? namedType : fallbackType (path, hasTempo, hasKey);
    info.name = padName (info.type, info.key, displayWords (removeInstrumentWords (cleaned, namedType)));
    info.colour = typeColours[(size_t) info.type % std::size (typeColours)];
    info.icon = getInstrumentIcon (info.type, info.key);
    info.group = getInstrumentGroup (info.type, info.key);
    info.loop = hasTempo || isLoopName (base) || std::any_of (folders.begin(), folders.end(), isLoopName);
    return info;
}

bool Tools::isLoopName (const juce::String& name)
{
    const auto lowerCase = name.toLowerCase();
    return lowerCase.containsWholeWord ("loop") || lowerCase.containsWholeWord ("loops");
}

juce::StringArray Tools::folderNames (const juce::String& path)
{
    const auto levels = juce::StringArray::fromTokens (path, "/\\", {});
    const int nearest = levels.size() - 2;
    juce::StringArray names;

    // Nearest folder first, at most three, and never level 0, which is the drive in
    // "D:\media\library\mixed\x.wav"; that path gives mixed, library, media.
    for (int level = nearest; level > std::max (0, nearest - foldersConsidered); --level)
        names.add (normaliseName (levels[level]));

    names.removeEmptyStrings (false);
    return names;
}

juce::String Tools::folderTypeText (const juce::String& path)
{
    return cleanTokens (parentFolderText (path), 0);
}

juce::StringArray Tools::dropKeyNames (const juce::StringArray& words)
{
    auto kept = words;
    kept.strings.removeIf ([] (const juce::String& word) { return word.isEmpty() || keyCodeForName (word) != 0; });
    return kept;
}

int Tools::trailingNumber (const juce::StringArray& words)
{
    // The empty test is needed because isAllDigits accepts an empty word. The search ends at the
    // last number even if its value comes out as 0.
    for (int i = words.size(); --i >= 0;)
        if (words[i].isNotEmpty() && isAllDigits (words[i]))
            return numberValue (words[i]);

    return 0;
}

juce::StringArray Tools::dropNumberWords (const juce::StringArray& words, int number)
{
    auto kept = words;
    kept.strings.removeIf ([digits = juce::String (number)] (const juce::String& word)
                           { return word.startsWith (digits); });
    return kept;
}
} // namespace quarvel
