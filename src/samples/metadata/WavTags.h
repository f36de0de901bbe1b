#pragma once

#include <juce_core/juce_core.h>

#include <optional>

namespace quarvel
{
/** The bytes of a WAV file with these INFO and "acid" fields set; nothing when it is not a plain RIFF file.

    The audio and every other chunk and field are copied byte for byte, which JUCE's writer could not do: it knows
    only some chunks, and not every sample format.
*/
std::optional<juce::MemoryBlock> withWavTags (const juce::File&, const juce::StringPairArray& fields);
} // namespace quarvel
