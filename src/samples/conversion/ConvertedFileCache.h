#pragma once

#include "samples/audio/AudioClip.h"
#include "samples/conversion/ConversionSettings.h"

namespace quarvel
{
/** The folder of stretched and transposed audio. It holds no state, so any thread may use a copy. */
class ConvertedFileCache
{
public:
    explicit ConvertedFileCache (juce::File cacheFolder) : folder (std::move (cacheFolder)) {}

    /** Where this source's conversion is kept; no file when there is no cache folder. */
    juce::File makeConvertedFileName (const SampleSource&) const;

    /** The audio of a converted file; nothing when it is missing, unreadable or cut short. */
    static std::optional<AudioClip> read (const juce::File& convertedFile, const StopCheck&);

    /** Stores the audio as a 24-bit WAV file, whole or not at all. */
    static bool writeWavFile (const juce::File& convertedFile, const AudioClip&);

    /** Deletes the converted files. The user chooses the folder, so whatever else lies in it is spared. */
    void clear (const StopCheck& = neverStop) const;

private:
    juce::File folder;
};
} // namespace quarvel
