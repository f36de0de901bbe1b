#pragma once

#include <juce_core/juce_core.h>

#include <optional>

// The texts in which the user edits a box.
namespace quarvel
{

/** The longest name that the user can give a sample, loop or beat box. */
inline constexpr int maxBoxNameLength = 12;

/** The box ids in a text such as "3,,5,", for the key "choke". Nothing if an entry is no box id. */
std::optional<juce::Array<juce::var>> parseChokeList (const juce::String&);

/** A name such as "Bass Am Loop" for another key, or for none (0). One that does not name the old key is kept. */
juce::String nameWithKey (const juce::String& name, int oldKey, int newKey);

} // namespace quarvel
