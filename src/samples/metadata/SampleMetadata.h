#pragma once

#include <juce_core/juce_core.h>

#include <optional>

namespace quarvel
{
/** The box description that QUARVEL embeds in audio files, as one line of JSON. A field the file lacks is empty. */
struct SampleMetadata
{
    std::optional<juce::String> name;
    std::optional<int> icon, color, group, length, obpm;
    std::optional<bool> loop;
    std::optional<int> instrument, key;

    /** Whether the file was tagged as a loop or as a sample. */
    std::optional<bool> isLoop;

    /** Describes a box as a loop or as a sample, whatever its own kind. Only a loop has group, length, obpm and loop.
     */
    static SampleMetadata fromBox (const juce::var& box, bool isLoop);

    /** Reads text from a file. Malformed text, an empty name and numbers out of range are left out. */
    static SampleMetadata fromJson (const juce::String& text);

    juce::String toJson() const;
};

/** The parsed object when the text is JSON that starts with "{"; otherwise void. */
juce::var parseEmbeddedJson (const juce::String& text);
} // namespace quarvel
