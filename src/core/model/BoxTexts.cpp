/*
 * Turns the texts a user types for a box into choke ids, and swaps the key within a name.
 */
#include "core/model/BoxTexts.h"

#include "core/Values.h"
#include "core/model/BoxIds.h"
#include "music-tools/Keys.h"

namespace quarvel
{

std::optional<juce::Array<juce::var>> parseChokeList (const juce::String& text)
{
    auto entries = juce::StringArray::fromTokens (text, ",", {});
    entries.removeEmptyStrings();

    juce::Array<juce::var> ids;

    for (const auto& entry : entries)
    {
        // String::getIntValue would wrap a long number round, possibly to a valid id.
        const auto id = readInt (entry, 0);

        // Text that is no number reads as 0, so one bad entry refuses the whole list.
        if (! isBoxId (id))
            return {};

        ids.add (id);
    }

    return ids;
}

juce::String nameWithKey (const juce::String& name, int oldKey, int newKey)
{
    const auto pattern = " " + keyNameForCode (oldKey) + " ";

    if (oldKey == 0 || oldKey == newKey || ! name.contains (pattern))
        return name;

    const auto newName = keyNameForCode (newKey);
    // A longer key can cost the name its end: "Bass Am Loop" has 12 characters, so a key name of
    // three letters drops the final "p".
    return name.replace (pattern, newName.isEmpty() ? " " : " " + newName + " ")
        .trimEnd()
        .substring (0, maxBoxNameLength);
}

} // namespace quarvel
