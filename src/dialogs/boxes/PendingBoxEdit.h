#pragma once

#include <juce_core/juce_core.h>

#include <optional>

namespace quarvel
{
class Context;
class SampleLoader;

/** Values to give to many boxes at once. A field without a value leaves every box's own alone. */
struct PendingBoxEdit
{
    /** Edits the selected boxes as one step of the undo history, and lets their voices follow. Message thread. */
    void apply (Context&, SampleLoader&) const;

    bool isEmpty() const { return *this == PendingBoxEdit(); }
    bool operator== (const PendingBoxEdit&) const = default;

    // For every box. A key of 0 removes the key.
    std::optional<int> icon, color, out, vol, pan, instrument, key;

    // For loop boxes.
    std::optional<int> group, length, obpm;
    std::optional<bool> loop;

    // For sample boxes.
    std::optional<juce::Array<juce::var>> choke;
    std::optional<bool> enableVel, off;
};

} // namespace quarvel
