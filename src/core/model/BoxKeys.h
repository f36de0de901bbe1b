#pragma once

#include <juce_core/juce_core.h>

/** The keys of the box model's root. */
namespace quarvel::modelKey
{
inline const juce::Identifier pages { "pages" };
inline const juce::Identifier timeline { "timeline" };
} // namespace quarvel::modelKey

/** The keys of a box record. Box reads them, and knows their ranges and what an absent one means. */
namespace quarvel::boxKey
{
// Every kind
inline const juce::Identifier type { "type" };
inline const juce::Identifier id { "id" };
inline const juce::Identifier name { "name" };
inline const juce::Identifier color { "color" };
inline const juce::Identifier group { "group" };
inline const juce::Identifier error { "error" };

// Note boxes
inline const juce::Identifier no { "no" };
inline const juce::Identifier preset { "preset" };
inline const juce::Identifier iconPresent { "iconPresent" };
inline const juce::Identifier iconNo { "iconNo" };

// Beat boxes; loop boxes have "loop" too
inline const juce::Identifier data { "data" };
inline const juce::Identifier beat { "beat" };
inline const juce::Identifier loop { "loop" };

// Sample and loop boxes
inline const juce::Identifier filePath { "filePath" };
inline const juce::Identifier icon { "icon" };
inline const juce::Identifier vol { "vol" };
inline const juce::Identifier pan { "pan" };
inline const juce::Identifier out { "out" };
inline const juce::Identifier off { "off" };
inline const juce::Identifier enableVel { "enableVel" };
inline const juce::Identifier choke { "choke" };
inline const juce::Identifier instrument { "instrument" };
inline const juce::Identifier key { "key" };

// Their conversion; a key that is present is in force
inline const juce::Identifier lpf { "lpf" };
inline const juce::Identifier hpf { "hpf" };
inline const juce::Identifier transpose { "transpose" };
inline const juce::Identifier tempoRatio { "tempoRatio" };
inline const juce::Identifier stretch { "stretch" };

// Loop boxes; tempo boxes have "bpm" too
inline const juce::Identifier bpm { "bpm" };
inline const juce::Identifier obpm { "obpm" };
inline const juce::Identifier length { "length" };
inline const juce::Identifier warning { "warning" };

// How the grid shows stop and beat boxes
inline const juce::Identifier active { "active" };
inline const juce::Identifier flashing { "flashing" };
inline const juce::Identifier pulsing { "pulsing" };
} // namespace quarvel::boxKey
