/*
 * Finds the sample boxes that hold loops and turns them into loop boxes. The returned work loads
 * and describes each file on the job's thread and puts it to holdsLoop(); for a yes it posts
 * turnIntoLoop(), which edits the box on the message thread. A box may change in between, so
 * isSampleOf() is asked when the work is planned and again just before the edit.
 */
#include "samples/jobs/LoopDetectionJob.h"

#include "core/Context.h"
#include "music-tools/Tools.h"
#include "samples/analysis/LoopRule.h"
#include "samples/boxes/BoxEdits.h"
#include "samples/boxes/SampleDescription.h"
#include "samples/metadata/SampleMetadata.h"

namespace quarvel
{
namespace
{
bool holdsLoop (const SampleFile& record, const SampleSlot& slot, const MediaInfoCache& mediaInfo, int projectBpm)
{
    // A tag that says no is as final as one that says yes; only a missing tag lets the search go
    // on.
    if (const auto tagged = SampleMetadata::fromJson (slot.metadataJson).isLoop)
        return *tagged;

    // An entry that has not been parsed yet holds no verdict.
    if (const auto known = mediaInfo.lookup (record.filePath); known && known->data.parsed)
        return known->data.loop;

    const auto name = Tools::analyseFileName (record.filePath, projectBpm);
    const LoopClues clues { .path = record.filePath,
                            .seconds = record.seconds,
                            .nameBpm = name.bpm,
                            .nameHasLoopWord = name.loop,
                            .guessedBpm = record.bpm,
                            .metadataBpm = record.metadataBpm };

    // Only a yes from the name spares measuring the audio; after a no, the envelope decides.
    return isLoopByName (clues) || isLoop (measureEnvelope (slot.buffer), clues);
}

bool isSampleOf (const Context& context, int boxId, const juce::File& file)
{
    const auto box = context.boxes.box (boxId);
    return box.kind() == BoxKind::sample && context.fileOf (box) == file;
}

void turnIntoLoop (Context& context, int boxId, const SampleFile& record)
{
    if (isSampleOf (context, boxId, record.filePath))
        fillBoxFromFile (context, boxId, record, BoxKind::loop, FillMode::merge);
}
} // namespace

JobRunner::Work makeLoopDetectionWork (BoxLoader& loader, const std::vector<int>& boxIds)
{
    auto& context = loader.context;
    auto samples = loader.plan (boxIds);
    std::erase_if (samples, [&] (const auto& load) { return ! isSampleOf (context, load.boxId, load.original.file); });

    return [&context, samples, tempo = ProjectTempo::of (context),
            converter = loader.makeConverter()] (const JobRunner::Worker& worker) mutable
    {
        for (const auto& sample : samples)
        {
            // For a box that was just opened this is the audio that its voice already holds.
            const auto slot = converter.load ({ sample.original.file }, false, worker.shouldStop);

            // Also null after a stop. The remaining samples then pass quickly, as load() returns
            // at once.
            if (slot == nullptr)
                continue;

            const auto record = describeSample (sample.original.file, *slot, tempo);

            if (holdsLoop (record, *slot, context.mediaInfoCache, tempo.bpm))
                worker.post ([&context, id = sample.boxId, record] { turnIntoLoop (context, id, record); });
        }
    };
}
} // namespace quarvel
