#include "samples/conversion/ConvertedFileCache.h"

#include "core/Digest.h"
#include "core/files/Folders.h"
#include "samples/audio/AudioFiles.h"
#include "samples/audio/AudioStream.h"
#include "samples/audio/AudioWriter.h"

namespace quarvel
{
namespace
{
constexpr auto extension = ".wav";
constexpr int digestLength = 64;

bool isConvertedFile (const juce::File& file)
{
    const auto digest = file.getFileNameWithoutExtension();
    return file.getFileExtension() == extension && digest.length() == digestLength
           && digest.containsOnly ("0123456789abcdef");
}
} // namespace

juce::File ConvertedFileCache::makeConvertedFileName (const SampleSource& source) const
{
    if (folder == juce::File())
        return {};

    return folder.getChildFile (sha256Hex (makeConversionDescriptor (source)) + extension);
}

std::optional<AudioClip> ConvertedFileCache::read (const juce::File& convertedFile, const StopCheck& shouldStop)
{
    const auto reader = openAudioFile (convertedFile, shouldStop);

    if (reader == nullptr || isCutShort (convertedFile))
        return std::nullopt;

    return decodeAudio (*reader, shouldStop);
}

bool ConvertedFileCache::writeWavFile (const juce::File& convertedFile, const AudioClip& clip)
{
    juce::WavAudioFormat wav;
    return convertedFile != juce::File() && createFolder (convertedFile.getParentDirectory()).wasOk()
           && writeAudioFile (convertedFile, wav, clip.buffer, clip.sampleRate).wasOk();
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
