#include "samples/audio/AudioFiles.h"

#include "core/files/Folders.h"

namespace quarvel
{
namespace
{
constexpr int decodeBlockLength = 1 << 16;

bool isUsable (const juce::AudioFormatReader& reader)
{
    return reader.numChannels > 0 && reader.lengthInSamples > 0 && reader.sampleRate > 0.0;
}
} // namespace

bool matchesAudioFileWildcard (const juce::File& file)
{
    return file.hasFileExtension (juce::String (audioFileWildcard).removeCharacters ("*"));
}

juce::Array<juce::File> findAudioFiles (const juce::File& folder, const StopCheck& shouldStop)
{
    juce::Array<juce::File> files;

    walkFolder (folder, true,
                [&] (const juce::File& file)
                {
                    if (matchesAudioFileWildcard (file))
                        files.add (file);

                    return ! shouldStop();
                });

    sortNaturally (files);
    return files;
}

std::unique_ptr<juce::AudioFormatReader> openAudioFile (const juce::File& file)
{
    if (! file.existsAsFile())
        return nullptr;

    juce::AudioFormatManager formats;
    formats.registerBasicFormats();
    std::unique_ptr<juce::AudioFormatReader> reader (formats.createReaderFor (file));

    if (reader == nullptr || ! isUsable (*reader))
        return nullptr;

    return reader;
}

double durationOf (const juce::AudioFormatReader& reader)
{
    return (double) reader.lengthInSamples / reader.sampleRate;
}

std::optional<AudioClip> decodeAudio (juce::AudioFormatReader& reader, const StopCheck& shouldStop)
{
    const auto numChannels = (int) reader.numChannels;
    const auto length = toClipLength ((double) reader.lengthInSamples, numChannels);

    if (! length)
        return std::nullopt;

    AudioClip clip { { numChannels, *length }, reader.sampleRate };

    for (int start = 0; start < *length; start += decodeBlockLength)
    {
        if (shouldStop())
            return std::nullopt;

        // An MP3's length is an estimate, so a short read is no error: the reader pads it with silence.
        reader.read (&clip.buffer, start, std::min (decodeBlockLength, *length - start), start, true, true);
    }

    return clip;
}

std::optional<AudioClip> decodeAudioFile (const juce::File& file, const StopCheck& shouldStop)
{
    const auto reader = openAudioFile (file);
    return reader != nullptr ? decodeAudio (*reader, shouldStop) : std::nullopt;
}
} // namespace quarvel
