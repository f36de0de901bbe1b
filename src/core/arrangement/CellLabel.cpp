/*
 * Splits a name into words, joins short neighbours, then cuts what is still too long.
 */
#include "core/arrangement/CellLabel.h"

namespace quarvel
{
namespace
{
constexpr int lineLength = 5;

juce::StringArray mergeShortWords (const juce::StringArray& words)
{
    juce::StringArray lines;

    for (int i = 0; i < words.size(); ++i)
    {
        auto line = words[i];

        // The sum leaves out the joining space, so "ab" and "cd" (4) become "ab cd", exactly five
        // characters.
        if (i + 1 < words.size() && line.length() + words[i + 1].length() < lineLength)
            line << " " << words[++i];

        lines.add (line);
    }

    return lines;
}

juce::StringArray splitLongWords (const juce::StringArray& words)
{
    juce::StringArray lines;

    for (const auto& word : words)
    {
        lines.add (word.substring (0, lineLength));

        if (word.length() > lineLength)
            lines.add (word.substring (lineLength));
    }

    return lines;
}
} // namespace

juce::String wrapCellText (const juce::String& text)
{
    const auto words = juce::StringArray::fromTokens (text, " ", "\"");
    // Each second pass works on the first one's result: "a b c" becomes "a b" and "c", then "a b
    // c"; twelve letters become 5 and 7, then 5, 5 and 2.
    return splitLongWords (splitLongWords (mergeShortWords (mergeShortWords (words)))).joinIntoString ("\n");
}
} // namespace quarvel
