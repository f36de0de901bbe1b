#pragma once

#include <juce_core/juce_core.h>

namespace quarvel
{
/** A key or chord and the code under which projects store it. Code 0 is "no key". */
struct KeyEntry
{
    int code;
    juce::String name;
};

/** The 68 keys in code order: 17 roots as major (1-17), minor (21-37), seventh (41-57) and minor seventh (61-77). */
const std::vector<KeyEntry>& keyTable();

/** The name of a key code; empty for a code that is not in the table. */
juce::String keyNameForCode (int code);

/** The code of an exact key name such as "C#m"; 0 for any other text. */
int keyCodeForName (const juce::String& name);

/** The major or minor key that a free-form text such as "Eb minor" names; 0 when it names none. */
int parseKeyName (const juce::String& text);
} // namespace quarvel
