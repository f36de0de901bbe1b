#pragma once

// The names of the metadata fields in audio files. Those of WAV files are the ones JUCE's reader reports.
namespace quarvel::field
{
inline constexpr auto description = "QUARVEL_DATA";
inline constexpr auto title = "TITLE";
inline constexpr auto bpm = "BPM";

inline constexpr auto infoName = "INAM";
inline constexpr auto infoSoftware = "ISFT";

inline constexpr auto acidTempo = "acid tempo";
inline constexpr auto acidNumerator = "acid numerator";
inline constexpr auto acidDenominator = "acid denominator";
inline constexpr auto acidBeats = "acid beats";
inline constexpr auto acidRootNote = "acid root note";
inline constexpr auto acidRootSet = "acid root set";
inline constexpr auto acidOneShot = "acid one shot";

inline constexpr auto tempo = "tempo";
inline constexpr auto timeSignature = "time signature";
inline constexpr auto keySignature = "key signature";
} // namespace quarvel::field
