/*
 * Exports a project in two stages. The constructor captures the project's state and holds on to
 * the sample slots; run then writes each slot as a WAV file, rewrites that box's record in the
 * captured state to match, and writes the project file from the result. The project file must come
 * last, since exportBox keeps editing the state until then.
 */
#include "plugin/project/ProjectExporter.h"

#include "core/Context.h"
#include "core/files/StoredPaths.h"
#include "core/project/ProjectFile.h"
#include "engine/MasterGain.h"
#include "samples/audio/AudioWriter.h"
#include "samples/metadata/MetadataWriter.h"

namespace quarvel
{
namespace
{
constexpr auto loopsFolder = "loops";
constexpr auto oneShotsFolder = "one-shots";
constexpr int fullVolume = 100;
constexpr int assumedRecordingBpm = 120;

juce::File unusedWavFile (const juce::File& folder, const Box& box)
{
    // With "kick.wav" and "kick_2.wav" already in the folder, a box that plays "kick.aiff" gets
    // "kick_3.wav".
    const auto name = storedFileName (box.filePath());
    const auto base = name.upToLastOccurrenceOf (".", false, false);
    auto file = resolveStoredPath ("./" + base + ".wav", folder);

    for (int number = 2; file.exists(); ++number)
        file = resolveStoredPath ("./" + base + "_" + juce::String (number) + ".wav", folder);

    return file;
}

juce::Result writeWavFile (const SampleSlot& slot, const juce::File& file, float gain)
{
    auto audio = slot.buffer;
    // Keeps the existing samples and cuts off what lies beyond the playable length.
    audio.setSize (audio.getNumChannels(), slot.playableLength(), true, false, true);
    audio.applyGain (gain);

    juce::WavAudioFormat wav;
    return writeAudioFile (file, wav, audio, slot.sampleRate);
}

/** The exported audio has been through the box's conversion, which must not be applied to it a second time. */
void dropConversion (const Box& box, juce::DynamicObject& record)
{
    // A loop of 120 BPM with a ratio of 0.8 is recorded as 120 / 0.8 = 150 BPM. A ratio of 0 or 1
    // leaves the tempo as it was.
    if (const auto ratio = box.tempoRatio(); box.kind() == BoxKind::loop && ratio > 0.0 && ratio != 1.0)
    {
        const auto playedBpm = std::nearbyint (box.originalBpm (box.bpm (assumedRecordingBpm)) / ratio);
        const auto bpm = static_cast<int> (std::clamp<double> (playedBpm, 1.0, Box::maxBpm));

        record.setProperty (boxKey::obpm, bpm);
        record.setProperty (boxKey::bpm, bpm);
    }

    // Removed for one-shots too, and only after the ratio has been read above.
    for (const auto& key : { boxKey::tempoRatio, boxKey::transpose, boxKey::stretch, boxKey::lpf, boxKey::hpf })
        record.removeProperty (key);
}
} // namespace

ProjectExporter::ProjectExporter (const Context& context, const juce::File& parentFolder,
                                  const juce::String& projectName)
    : folder (resolveStoredPath ("./" + projectName, parentFolder)),
      projectFile (resolveStoredPath ("./" + projectName + projectExtension, folder)),
      state (ProjectState::capture (context.settings, context.boxes)),
      gain (static_cast<float> (context.settings.get (setting::sampleOverallVol)) / fullVolume)
{
    // Boxes without a file, with an error or without playable audio get no slot, so run counts
    // them neither as exported nor as failed.
    for (int id = 1; id <= numBoxes; ++id)
        if (const auto box = context.boxes.box (id); box.hasFile() && ! box.hasError())
            if (auto slot = context.samples.getBoxSlot (id); slot != nullptr && slot->playableLength() > 0)
                slots[id] = std::move (slot);

    state.moveTo (projectFile);
    state.set (setting::relativePaths, true);
    // The volume goes into the audio instead: a setting of 50 gives a gain of 0.5, and the
    // exported project plays at 100 so that it is not applied twice.
    state.set (setting::sampleOverallVol, fullVolume);
}

ProjectExporter::Outcome ProjectExporter::run()
{
    // A folder that cannot be made shows in the writes that follow.
    for (const auto* name : { loopsFolder, oneShotsFolder })
        folder.getChildFile (name).createDirectory();

    Outcome outcome;

    for (const auto& [id, slot] : slots)
        ++(exportBox (boxIn (state.launchpadData, id), *slot) ? outcome.exported : outcome.failed);

    outcome.projectFile = writeProjectFile (projectFile, state.toText());
    return outcome;
}

bool ProjectExporter::exportBox (const Box& box, const SampleSlot& slot)
{
    const auto isLoop = box.kind() == BoxKind::loop;
    const auto file = unusedWavFile (folder.getChildFile (isLoop ? loopsFolder : oneShotsFolder), box);

    // Leaves before the record is touched, so a failed box keeps its old path and conversion.
    if (writeWavFile (slot, file, gain).failed())
        return false;

    auto& record = boxRecordIn (state.launchpadData, box.id());
    dropConversion (box, record);
    record.setProperty (boxKey::filePath, toStoredPath (file, folder));

    // The project file holds the same settings, so a file that could not be tagged is still fully exported.
    writeSampleMetadata (file, box.record(), isLoop);
    return true;
}

} // namespace quarvel
