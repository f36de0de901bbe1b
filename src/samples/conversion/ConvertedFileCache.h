#pragma once

#include "samples/audio/AudioClip.h"
#include "samples/conversion/ConversionSettings.h"

#include <juce_audio_formats/juce_audio_formats.h>

namespace quarvel
{
/** The folder of stretched and transposed audio. It holds no state, so any thread may use a copy. */
class ConvertedFileCache
{
public:
    explicit ConvertedFileCache (juce::File cacheFolder) : folder (std::move (cacheFolder)) {}

    /** Where this source's conversion is kept; no file when there is no cache folder. */
    juce::File makeConvertedFileName (const SampleSource&) const;

    /** The files that earlier versions cached for this conversion, under names that this version never reads: only
        regular WAV files that carry the cache's own names, and no link. */
    juce::Array<juce::File> findOldEntries (const SampleSource&) const;

    /** The audio of a converted file, at the rate of the source that it was made from, exactly as it was written;
        nothing when it is missing, a link, unreadable, cut short or not in the format and shape that writeWavFile
        gives it. */
    static std::optional<AudioClip> read (const juce::File& convertedFile, const juce::AudioFormatReader& source,
                                          const StopCheck&);

    /** Stores the audio as a WAV file of 32-bit floating-point numbers, whole or not at all. A link at its name is
        replaced, and what it leads to is left alone. */
    static bool writeWavFile (const juce::File& convertedFile, const AudioClip&, const StopCheck& = neverStop);

    /** Deletes the converted files. The user chooses the folder, so whatever else lies in it is spared. */
    void clear (const StopCheck& = neverStop) const;

private:
    juce::File folder;
};
} // namespace quarvel
