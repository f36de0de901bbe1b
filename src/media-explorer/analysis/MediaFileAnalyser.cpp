/*
 * Builds the record of one audio file by letting weaker sources write first and stronger ones
 * overwrite them. The opened reader yields an error text or else the duration, overview, metadata
 * and envelope. Then the file name is read, tempo, loop and key are worked out, and values
 * embedded in the file are laid on top. An unreadable file skips the audio part but is still
 * described from its path.
 */
#include "media-explorer/analysis/MediaFileAnalyser.h"

#include "core/Context.h"
#include "music-tools/Tools.h"
#include "samples/analysis/LoopRule.h"
#include "samples/audio/AudioFiles.h"
#include "samples/metadata/FileMetadata.h"
#include "samples/metadata/SampleMetadata.h"

namespace quarvel
{
namespace
{
juce::String whyUnreadable (const juce::AudioFormatReader* reader)
{
    if (reader == nullptr)
        return "Unable to read file. The format may be unsupported or the file may be corrupted.";

    if (reader->lengthInSamples <= 0)
        return "File contains no audio data (0 samples).";

    return hasUsableRate (*reader) ? "" : "File has an invalid sample rate.";
}

void applyName (MediaExplorerFileData& data, const FileNameInfo& info)
{
    data.name = info.name;
    data.key = info.key;
    data.color = info.colour;
    data.icon = info.icon;
    data.instrumentType = info.type;
    data.group = info.group;
}

/** What the user once saved into the file outranks every guess. */
void applyEmbedded (MediaExplorerFileData& data, const SampleMetadata& embedded)
{
    data.name = embedded.name.value_or (data.name);
    data.icon = embedded.icon.value_or (data.icon);
    data.color = embedded.color.value_or (data.color);
    data.group = embedded.group.value_or (data.group);
    // An isLoop of false does not make a one-shot: it falls through to loop, and without that the
    // guess stands.
    data.loop = embedded.isLoop.value_or (false) || embedded.loop.value_or (data.loop);

    // An empty optional compares as less than 0, so a missing tempo fails the test and is not
    // dereferenced; a stored 0 leaves the guess alone too.
    if (embedded.obpm > 0)
        data.bpm = *embedded.obpm;

    if (embedded.key > 0)
        data.key = keyNameForCode (*embedded.key);
}
} // namespace

MediaFileAnalyser::MediaFileAnalyser (int bpm) : defaultBpm (bpm) {}

std::optional<MediaExplorerFileData> MediaFileAnalyser::analyse (const juce::File& file, const StopCheck& shouldStop)
{
    const auto reader = inspectAudioFile (file, shouldStop);
    MediaExplorerFileData data;
    FileMetadata metadata;
    SampleEnvelope envelope;

    // Set for unreadable files as well; hasError tells those apart.
    data.parsed = true;
    data.errorMessage = whyUnreadable (reader.get());

    if (data.errorMessage.isEmpty())
    {
        data.duration = durationOf (*reader);
        metadata = readFileMetadata (file, *reader, DescriptionOrder::infoSoftwareFirst);

        // A file too long to load shows no waveform, but is still told apart as a loop or a one-shot.
        if (data.duration > Context::maxSampleSeconds)
            data.errorMessage = "File exceeds the 32-second limit and cannot be loaded.";
        else
            data.overview = overviewAnalyser.measure (*reader, shouldStop);

        // Independent of the load limit: a 100-second file gets the error above and still an
        // envelope, a 200-second file gets the error alone.
        if (data.duration <= MediaFileAnalyser::maxMeasuredSeconds)
            envelope = measureEnvelope (*reader, shouldStop);
    }

    data.hasError = data.errorMessage.isNotEmpty();

    // A stop may have cut the overview or the envelope short, so the record is dropped before
    // anything is concluded from it.
    if (shouldStop())
        return std::nullopt;

    const auto& path = file.getFullPathName();
    const auto named = Tools::analyseFileName (path, defaultBpm);
    applyName (data, named);

    // Must come before isLoop(), which takes this tempo as guessedBpm.
    data.bpm = (int) Tools::guessBpm (path, metadata.tempo, defaultBpm, data.duration);
    data.loop = isLoop (envelope, { .path = path,
                                    .seconds = data.duration,
                                    .nameBpm = named.bpm,
                                    .nameHasLoopWord = named.loop,
                                    .guessedBpm = data.bpm,
                                    .metadataBpm = metadata.tempo });

    if (data.key.isEmpty())
        data.key = keyNameForCode (parseKeyName (metadata.keySignature));

    applyEmbedded (data, SampleMetadata::fromJson (metadata.json));
    return data;
}
} // namespace quarvel
