#pragma once

#include "samples/audio/AudioClip.h"

#include <juce_audio_formats/juce_audio_formats.h>

// Finding, opening and decoding audio files. Any thread may call these.
namespace quarvel
{
/** The files that choosers offer, drops accept and folder searches find. */
inline constexpr auto audioFileWildcard = "*.wav;*.aif;*.aiff;*.mp3;*.ogg;*.caf";

/** True when the name ends in one of the extensions of audioFileWildcard, in any case. */
bool matchesAudioFileWildcard (const juce::File&);

/** True for a file of a format that JUCE reads but audioFileWildcard leaves out, such as FLAC. */
bool isLeftOutAudioFile (const juce::File&);

/** The matching files in a folder and all folders below it, in natural name order. */
juce::Array<juce::File> findAudioFiles (const juce::File& folder, const StopCheck& = neverStop);

/** The names of the files in a folder and all folders below it that isLeftOutAudioFile picks, in natural order. */
juce::StringArray findLeftOutFiles (const juce::File& folder, const StopCheck& = neverStop);

/** A reader that is safe to use whatever the file holds, and gives only finite samples within 12 dB of full scale.
    It may have no samples, or a rate that is not usable. Null for a file that no format can read, that is no regular
    file, or that is too large; its reads stop once `shouldStop` says so. */
std::unique_ptr<juce::AudioFormatReader> inspectAudioFile (const juce::File&, const StopCheck& shouldStop = neverStop);

bool hasUsableRate (const juce::AudioFormatReader&);

/** Why `openAudioFile` refuses a file, naming it; empty when it opens it. */
juce::String whyNotAudio (const juce::File&);

/** The same reader; null unless it has at least one sample and a usable rate. */
std::unique_ptr<juce::AudioFormatReader> openAudioFile (const juce::File&, const StopCheck& shouldStop = neverStop);

double durationOf (const juce::AudioFormatReader&);

/** Decodes everything the reader holds, with numbers too small to be normal read as zero; nothing when stopped or when
    the audio is too long to hold. */
std::optional<AudioClip> decodeAudio (juce::AudioFormatReader&, const StopCheck& = neverStop);

/** Opens and decodes in one step. */
std::optional<AudioClip> decodeAudioFile (const juce::File&, const StopCheck& = neverStop);
} // namespace quarvel
