/*
 * Text helpers that break paths and file names into words and strip what says nothing about the
 * sound. The underscore is the common separator: cleanTokens splits at capitals and between digits
 * and letters, joins the pieces with underscores, and then removes tempo, first parenthesis, stock
 * words and extension. Removals leave runs of underscores behind, so collapsing them comes after
 * the removals. The functions keep no state and return new strings.
 */
#include "music-tools/Tools.h"

namespace quarvel
{
namespace
{
constexpr const char* audioExtensions[] { ".wav", ".aif", ".aiff" };
// Longer words come first: taking out "loop" before "loopcloud" or "loops" would leave "cloud" or
// "s" behind.
constexpr const char* noiseWords[] { "loopcloud", "loops", "loop", "media", "oneshot", "various" };
constexpr int maxNumberDigits = 9; // What always fits an int.

bool isUpperCase (juce::juce_wchar c)
{
    return c >= 'A' && c <= 'Z';
}

bool isLetter (juce::juce_wchar c)
{
    return isUpperCase (c) || (c >= 'a' && c <= 'z');
}

bool isDigit (juce::juce_wchar c)
{
    return c >= '0' && c <= '9';
}

juce::String without (const juce::String& text, const juce::String& part)
{
    return text.replace (part, {}, true);
}

juce::String withoutSuffix (const juce::String& text, juce::StringRef suffix)
{
    return text.endsWith (suffix) ? text.dropLastCharacters (suffix.length()) : text;
}

juce::String trimmed (const juce::String& text)
{
    return text.trimCharactersAtStart ("_").trimCharactersAtEnd ("_").trim();
}

juce::String halveUnderscoreRuns (juce::String text, int passes)
{
    // Each pass halves a run, rounding up: 8 underscores become 4, 2, then 1. Three passes
    // therefore reduce runs of up to 8 to one, and two passes runs of up to 4.
    for (int pass = 0; pass < passes; ++pass)
        text = text.replace ("__", "_");

    return text;
}

juce::String separateDigitsFromLetters (const juce::String& text)
{
    juce::String result;
    juce::juce_wchar previous = 0;

    for (const auto c : text)
    {
        if ((isLetter (previous) && isDigit (c)) || (isDigit (previous) && isLetter (c)))
            result += '_';

        result += c;
        previous = c;
    }

    return result;
}

juce::String withoutFirstParenthesis (const juce::String& text)
{
    const int open = text.indexOfChar ('(');
    const int close = text.indexOfChar (')');
    return open >= 0 && open < close ? text.replaceSection (open, close - open + 1, {}) : text;
}

juce::String withoutAudioExtension (const juce::String& text)
{
    for (const auto* extension : audioExtensions)
        if (text.endsWith (extension))
            return withoutSuffix (text, extension);

    return text;
}
} // namespace

juce::String Tools::stripExtension (const juce::String& text)
{
    return text.upToLastOccurrenceOf (".", false, false);
}

juce::String Tools::fileNameOf (const juce::String& path)
{
    // Without a separator the search gives -1, so the substring starts at 0 and the whole text is
    // the name.
    return path.substring (path.lastIndexOfAnyOf ("/\\") + 1);
}

juce::String Tools::normaliseName (const juce::String& text)
{
    return text.replaceCharacters (" -.()[]:;,!?'", "_____________").replace ("___", "_").replace ("__", "_");
}

juce::String Tools::parentFolderText (const juce::String& path)
{
    const auto levels = juce::StringArray::fromTokens (path, "/\\", {});
    const int folders = levels.size() - 1;

    // On short paths this reads the first level, which folderNames leaves out: "kicks/a.wav" gives
    // "kicks".
    if (folders < 3)
        return folders > 0 ? levels[0] : juce::String();

    return levels[folders - 2] + "_" + levels[folders - 1];
}

juce::StringArray Tools::splitCamelCase (const juce::String& text)
{
    juce::StringArray pieces;
    juce::juce_wchar previous = 0;
    int start = 0;
    int position = 0;

    for (const auto c : text)
    {
        // Cuts "KickDrum" before the D but leaves "BPM" whole, since a capital after a capital
        // starts nothing new. A piece has at least two characters before it is cut.
        if (isUpperCase (c) && ! isUpperCase (previous) && position - start >= 2)
            pieces.add (text.substring (std::exchange (start, position), position));

        previous = c;
        ++position;
    }

    pieces.add (text.substring (start));
    return pieces;
}

juce::StringArray Tools::splitWords (const juce::String& text)
{
    return juce::StringArray::fromTokens (text, "_", "\"");
}

// For "Percussion_Loop_134bpm_9_" and 134, the pieces join to "Percussion_Loop_134_bpm_9". Without
// 134, "bpm" and "Loop" there are four underscores in a row, which collapse to give
// "Percussion_9".
juce::String Tools::cleanTokens (const juce::String& text, int bpm)
{
    auto pieces = splitCamelCase (text);

    for (auto& piece : pieces)
        piece = separateDigitsFromLetters (trimmed (piece));

    auto result = trimmed (pieces.joinIntoString ("_"));

    // Zero means no tempo and must not be searched for, or every "0" in the name would vanish.
    if (const juce::String digits (bpm); bpm != 0 && result.contains (digits))
        result = without (without (result, digits), "bpm");

    result = withoutFirstParenthesis (result).replaceCharacters (" -", "__");

    for (const auto* word : noiseWords)
        result = without (result, word);

    result = withoutSuffix (withoutAudioExtension (halveUnderscoreRuns (result, 3)), "_");
    return result.startsWithChar ('_') ? result.substring (1) : result;
}

juce::String Tools::removeWords (const juce::String& text, const juce::StringArray& words)
{
    auto result = text;

    // Plurals go first, because removing "clap" from "claps" would leave an "s".
    for (const auto& word : words)
        for (const auto* ending : { "s", "es", "" })
            result = without (result, word + ending);

    return withoutSuffix (halveUnderscoreRuns (result, 2), "_");
}

bool Tools::isAllDigits (const juce::String& text)
{
    return text.containsOnly ("0123456789");
}

int Tools::numberValue (const juce::String& word)
{
    // Leading zeros don't count towards the limit: "007" gives 7. Zeros alone, or more than nine
    // digits after them, give 0.
    const auto digits = word.trimCharactersAtStart ("0");
    return isAllDigits (digits) && digits.length() <= maxNumberDigits ? digits.getIntValue() : 0;
}
} // namespace quarvel
