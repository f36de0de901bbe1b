#pragma once

#include <juce_core/juce_core.h>

#include <optional>

// Named text fields, which JUCE neither reads nor writes: Vorbis comments in Ogg and FLAC, ID3 user text in AIFF.
namespace quarvel
{
/** The field's text; empty when it is missing or the file is of another format. */
juce::String readFreeFormTag (const juce::File&, const juce::String& name);

/** The file's bytes with these fields set and all else, audio included, as it was; nothing when it cannot be tagged. */
std::optional<juce::MemoryBlock> withFreeFormTags (const juce::File&, const juce::StringPairArray& fields);
} // namespace quarvel
