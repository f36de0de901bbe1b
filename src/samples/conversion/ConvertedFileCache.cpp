#include "samples/conversion/ConvertedFileCache.h"

#include "core/Digest.h"
#include "core/files/Folders.h"
#include "core/files/SafeRead.h"
#include "samples/audio/AudioFiles.h"
#include "samples/audio/AudioStream.h"
#include "samples/audio/AudioWriter.h"

namespace quarvel
{
namespace
{
constexpr auto extension = ".wav";
constexpr int digestLength = 64;

// Floating point keeps every level within the engine's bound, and every bit, of what the first load made.
constexpr int bitsPerSample = 32;

/** Earlier versions cached 24 bits, clipped at full scale, and a file of another shape than the source's is no
    conversion of it: either is made again, as a missing one is. */
bool isInCacheFormat (const juce::AudioFormatReader& cached, const juce::AudioFormatReader& source)
{
    return cached.usesFloatingPointData && cached.bitsPerSample == bitsPerSample
           && cached.numChannels == source.numChannels && cached.sampleRate == std::floor (source.sampleRate);
}

bool isConvertedFile (const juce::File& file)
{
    const auto digest = file.getFileNameWithoutExtension();
    return file.getFileExtension() == extension && digest.length() == digestLength
           && digest.containsOnly ("0123456789abcdef");
}

bool holdsWav (const juce::File& file)
{
    constexpr int headerBytes = 12, formOffset = 8;
    const auto stream = file.isSymbolicLink() ? nullptr : openRegularFile (file, maxAudioFileBytes);
    char header[headerBytes] {};

    return stream != nullptr && stream->read (header, headerBytes) == headerBytes
           && (std::string_view (header, 4) == "RIFF" || std::string_view (header, 4) == "RF64")
           && std::string_view (header + formOffset, 4) == "WAVE";
}
} // namespace

juce::File ConvertedFileCache::makeConvertedFileName (const SampleSource& source) const
{
    if (folder == juce::File())
        return {};

    return folder.getChildFile (sha256Hex (makeConversionDescriptor (source)) + extension);
}

juce::Array<juce::File> ConvertedFileCache::findOldEntries (const SampleSource& source) const
{
    juce::Array<juce::File> entries;

    if (folder == juce::File())
        return entries;

    for (const auto& descriptor : makeOldConversionDescriptors (source))
        if (const auto file = folder.getChildFile (sha256Hex (descriptor) + extension);
            isConvertedFile (file) && holdsWav (file))
            entries.add (file);

    return entries;
}

std::optional<AudioClip> ConvertedFileCache::read (const juce::File& convertedFile,
                                                   const juce::AudioFormatReader& source, const StopCheck& shouldStop)
{
    // A link at an entry's name is none of ours: the load converts again, and the new entry takes the link's place.
    const auto reader = convertedFile.isSymbolicLink() ? nullptr : openAudioFile (convertedFile, shouldStop);

    if (reader == nullptr || ! isInCacheFormat (*reader, source) || isCutShort (convertedFile))
        return std::nullopt;

    auto clip = decodeAudio (*reader, shouldStop);

    if (clip)
        clip->sampleRate = source.sampleRate; // a WAV file holds the rate in whole hertz

    return clip;
}

bool ConvertedFileCache::writeWavFile (const juce::File& convertedFile, const AudioClip& clip,
                                       const StopCheck& shouldStop)
{
    juce::WavAudioFormat wav;
    return convertedFile != juce::File() && createFolder (convertedFile.getParentDirectory()).wasOk()
           && writeAudioFile (convertedFile, wav, clip.buffer, clip.sampleRate, bitsPerSample, shouldStop,
                              AtALink::replace)
                  .wasOk();
}

void ConvertedFileCache::clear (const StopCheck& shouldStop) const
{
    if (! folder.isDirectory())
        return;

    for (const auto& file : folder.findChildFiles (juce::File::findFiles, false))
        if (! shouldStop() && isConvertedFile (file))
            file.deleteFile();
}
} // namespace quarvel
