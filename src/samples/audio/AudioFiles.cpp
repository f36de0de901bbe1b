/*
 * Finds audio files by their extension, and turns a file into a reader or a decoded clip. Opening
 * is a chain: createReader picks a decoder over a guarded stream, inspectAudioFile drops a reader
 * whose header is implausible and wraps a floating-point one in FiniteReader, openAudioFile also
 * asks for samples and a usable rate, and decodeAudioFile reads the result into memory.
 * whyNotAudio goes through the same conditions to name the one that fails, so a new condition in
 * openAudioFile needs a message there too.
 */
#include "samples/audio/AudioFiles.h"

#include "core/files/Folders.h"
#include "core/files/SafeRead.h"
#include "samples/audio/AudioStream.h"
#include "samples/audio/Mp3Reader.h"

#include <span>

namespace quarvel
{
namespace
{
constexpr int decodeBlockLength = 1 << 16;
constexpr double minFileRate = 1000.0, maxFileRate = 768000.0;

/** Not even silence packs more densely, so a compressed file that claims more has a damaged header. */
constexpr juce::int64 maxSamplesPerByte = 2048;

/** Keeps what is no number, or far too loud, in a floating-point file away from the filters and from the host. */
class FiniteReader : public juce::AudioFormatReader
{
public:
    // The base class is initialised before `source`, so the format name is read while floatReader
    // still holds the reader. The base gets no stream, because the wrapped reader keeps its own.
    explicit FiniteReader (std::unique_ptr<juce::AudioFormatReader> floatReader)
        : AudioFormatReader (nullptr, floatReader->getFormatName()), source (std::move (floatReader))
    {
        // Callers read these as plain fields of the base class, not through virtual calls, so a
        // field that is not copied here would keep its default.
        sampleRate = source->sampleRate;
        bitsPerSample = source->bitsPerSample;
        lengthInSamples = source->lengthInSamples;
        numChannels = source->numChannels;
        // Tells AudioFormatReader::read that the int pointers filled by readSamples really hold
        // floats, so that it does not convert them from integers.
        usesFloatingPointData = true;
        metadataValues = source->metadataValues;
    }

    bool readSamples (int* const* channels, int numChannelsWanted, int offset, juce::int64 start, int count) override
    {
        const auto succeeded = source->readSamples (channels, numChannelsWanted, offset, start, count);

        // A channel that the caller does not want comes as a null pointer. The samples are bounded
        // even when the read failed, as a caller may use them all the same.
        for (auto* channel : std::span (channels, static_cast<size_t> (numChannelsWanted)))
            if (channel != nullptr)
                boundLevel ({ reinterpret_cast<float*> (channel) + offset, static_cast<size_t> (count) });

        return succeeded;
    }

private:
    const std::unique_ptr<juce::AudioFormatReader> source;
};

bool isPlausible (const juce::AudioFormatReader& reader, const juce::File& file)
{
    // FLAC is let through at any depth, since it also allows sizes such as 12 or 20 bits.
    const auto bits = reader.bitsPerSample;
    const auto isDecodable = bits == 32 || bits == 24 || bits == 16 || bits == 8 || file.hasFileExtension ("flac");

    // The test for at least one channel has to come before the division. A stereo file of 1000
    // bytes may claim up to 1000 * 2048 / 2 = 1024000 samples per channel. A length of zero or
    // less passes here and is left to the callers.
    return isDecodable && reader.numChannels >= 1 && reader.numChannels <= maxAudioChannels
           && reader.lengthInSamples <= file.getSize() * maxSamplesPerByte / reader.numChannels;
}

std::unique_ptr<juce::AudioFormatReader> createReader (const juce::File& file, const StopCheck& shouldStop)
{
    if (file.hasFileExtension ("mp3"))
        return makeMp3Reader (openAudioStream (file, shouldStop));

    juce::AudioFormatManager formats;
    formats.registerBasicFormats();

    // Each format that accepts the extension gets a newly opened stream, because createReaderFor
    // takes the stream over and, with `true`, deletes it even when it finds nothing to read.
    for (auto* format : formats)
        if (auto stream = format->canHandleFile (file) ? openAudioStream (file, shouldStop) : nullptr)
            if (auto* reader = format->createReaderFor (stream.release(), true))
                return std::unique_ptr<juce::AudioFormatReader> (reader);

    return nullptr;
}
} // namespace

bool matchesAudioFileWildcard (const juce::File& file)
{
    return file.hasFileExtension (juce::String (audioFileWildcard).removeCharacters ("*"));
}

bool isLeftOutAudioFile (const juce::File& file)
{
    // Built once, on the first call; the language makes that initialisation safe when several
    // threads arrive together.
    static const auto readableExtensions = []
    {
        juce::AudioFormatManager formats;
        formats.registerBasicFormats();
        return formats.getWildcardForAllFormats().removeCharacters ("*");
    }();

    return file.hasFileExtension (readableExtensions) && ! matchesAudioFileWildcard (file);
}

juce::Array<juce::File> findAudioFiles (const juce::File& folder, const StopCheck& shouldStop)
{
    juce::Array<juce::File> files;

    walkFolder (folder, true,
                [&] (const juce::File& file)
                {
                    if (matchesAudioFileWildcard (file))
                        files.add (file);

                    // A stopped search still returns what it has gathered so far, so a caller that
                    // needs the full list has to ask its stop check again.
                    return ! shouldStop();
                });

    sortNaturally (files);
    return files;
}

juce::StringArray findLeftOutFiles (const juce::File& folder, const StopCheck& shouldStop)
{
    juce::StringArray names;

    walkFolder (folder, true,
                [&] (const juce::File& file)
                {
                    if (isLeftOutAudioFile (file))
                        names.add (file.getFileName());

                    return ! shouldStop();
                });

    names.sortNatural();
    return names;
}

std::unique_ptr<juce::AudioFormatReader> inspectAudioFile (const juce::File& file, const StopCheck& shouldStop)
{
    auto reader = createReader (file, shouldStop);

    if (reader == nullptr || ! isPlausible (*reader, file))
        return nullptr;

    // Integer samples are finite and within full scale by nature, so only floating-point readers
    // need the wrapper.
    return reader->usesFloatingPointData ? std::make_unique<FiniteReader> (std::move (reader)) : std::move (reader);
}

bool hasUsableRate (const juce::AudioFormatReader& reader)
{
    return reader.sampleRate >= minFileRate && reader.sampleRate <= maxFileRate;
}

juce::String whyNotAudio (const juce::File& file)
{
    // Asked first, because a null reader further down cannot tell a file that would not open from
    // one that holds something else.
    if (const auto reason = whyUnreadable (file, maxAudioFileBytes); reason.isNotEmpty())
        return reason;

    const auto reader = inspectAudioFile (file);
    const auto path = file.getFullPathName();

    if (reader == nullptr)
        return "Not audio in a format that QUARVEL reads: " + path;

    if (reader->lengthInSamples <= 0)
        return "Holds no audio: " + path;

    if (! hasUsableRate (*reader))
        return "Its sample rate of " + juce::String (reader->sampleRate) + " Hz cannot be played: " + path;

    return {};
}

std::unique_ptr<juce::AudioFormatReader> openAudioFile (const juce::File& file, const StopCheck& shouldStop)
{
    auto reader = inspectAudioFile (file, shouldStop);
    return reader != nullptr && reader->lengthInSamples > 0 && hasUsableRate (*reader) ? std::move (reader) : nullptr;
}

double durationOf (const juce::AudioFormatReader& reader)
{
    // Divides by the rate as it stands, so a reader straight from inspectAudioFile needs
    // hasUsableRate first.
    return (double) reader.lengthInSamples / reader.sampleRate;
}

std::optional<AudioClip> decodeAudio (juce::AudioFormatReader& reader, const StopCheck& shouldStop)
{
    // A decoder's filter banks slow down on nearly silent input as much as our own filters do.
    const juce::ScopedNoDenormals noDenormals;
    const auto numChannels = (int) reader.numChannels;
    // The limit counts all channels together and applies before any memory is taken: 2^28 samples
    // are 2^27 per channel in stereo, about 50 minutes at 44.1 kHz.
    const auto length = toClipLength ((double) reader.lengthInSamples, numChannels);

    if (! length)
        return std::nullopt;

    AudioClip clip { { numChannels, *length }, reader.sampleRate };

    for (int start = 0; start < *length; start += decodeBlockLength)
    {
        if (shouldStop())
            return std::nullopt;

        // A file that fails part way, or has lost its end since it was opened, gives silence from there.
        reader.read (&clip.buffer, start, std::min (decodeBlockLength, *length - start), start, true, true);
    }

    // A stop during the last block leaves silence where the file has sound.
    return shouldStop() ? std::nullopt : std::optional (std::move (clip));
}

std::optional<AudioClip> decodeAudioFile (const juce::File& file, const StopCheck& shouldStop)
{
    // An empty result may mean a refused file, a stop or audio that is too long; whyNotAudio
    // explains only the first.
    const auto reader = openAudioFile (file, shouldStop);
    return reader != nullptr ? decodeAudio (*reader, shouldStop) : std::nullopt;
}
} // namespace quarvel
