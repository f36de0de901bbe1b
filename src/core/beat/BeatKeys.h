#pragma once

#include <juce_core/juce_core.h>

/** The keys of a stored beat. They are one or two letters long because every beat box carries its beat in the project.
 */
namespace quarvel::beatKeys
{
inline const juce::Identifier name { "y" };
inline const juce::Identifier category { "a" };
inline const juce::Identifier variant { "b" };
inline const juce::Identifier collection { "c" };
inline const juce::Identifier keyMap { "m" };
inline const juce::Identifier readOnly { "r" };
inline const juce::Identifier isDefault { "td" };
inline const juce::Identifier tempo { "t" };
inline const juce::Identifier timeSigNumerator { "sn" };
inline const juce::Identifier timeSigDenominator { "sd" };
inline const juce::Identifier steps { "s" };
inline const juce::Identifier quantization { "q" };
inline const juce::Identifier tracks { "g" };

// Found on the beat and on its tracks.
inline const juce::Identifier velocity { "v" };
inline const juce::Identifier swing { "w" };
inline const juce::Identifier swingStep { "st" };
inline const juce::Identifier swingVelocity { "sv" };
inline const juce::Identifier humanVelocity { "e" };
inline const juce::Identifier humanTime { "u" };

// Found on tracks only.
inline const juce::Identifier note { "n" };
inline const juce::Identifier shift { "f" };
inline const juce::Identifier trackName { "na" };
inline const juce::Identifier muted { "mu" };
inline const juce::Identifier solo { "so" };
inline const juce::Identifier colour { "l" };
inline const juce::Identifier stepList { "d" };

// Found on library presets only.
inline const juce::Identifier presetId { "id" };
inline const juce::Identifier mainVariant { "o" };
} // namespace quarvel::beatKeys

/** What the descriptive keys of a beat read as when they are absent. The playable ones are in BeatData. */
namespace quarvel::beatDefaults
{
constexpr auto name = "New Beat";
constexpr auto category = "Pop";
constexpr auto variant = "Verse";
constexpr auto collection = "1";
constexpr auto keyMap = "1";
constexpr int tempo = 100;
constexpr int timeSigNumerator = 4;
constexpr int timeSigDenominator = 4;
} // namespace quarvel::beatDefaults
