/*
 * Opens a list of files into a start box and the free boxes after it. read() runs on the job's
 * thread, where it loads and describes the files and posts each outcome; place() runs on the
 * message thread, where it picks the box and fills it. Posted calls run in order, so boxes follow
 * the order of the files, and result is written by those calls alone.
 */
#include "samples/jobs/OpenFilesJob.h"

#include "core/Context.h"
#include "samples/audio/AudioFiles.h"
#include "samples/boxes/BoxEdits.h"
#include "samples/conversion/LoadProgress.h"

namespace quarvel
{
namespace
{
bool isTooLong (const juce::File& file, const StopCheck& shouldStop)
{
    // An unreadable file does not count as too long, so it goes on to load() and is reported as
    // unreadable.
    const auto reader = openAudioFile (file, shouldStop);
    return reader != nullptr && durationOf (*reader) > Context::maxSampleSeconds;
}
} // namespace

OpenFilesJob::OpenFilesJob (BoxLoader& boxLoader, LoadProgress& loadProgress, int startId, BoxKind boxKind)
    : loader (boxLoader),
      progress (loadProgress),
      startBoxId (startId),
      kind (boxKind),
      tempo (ProjectTempo::of (loader.context)),
      converter (loader.makeConverter (&progress))
{
    // Follows the same chain as takeNextBox(). With start box 4 and only 6 and 7 free after it,
    // this counts 3.
    for (auto id = startBoxId; isBoxId (id); id = findFreeBox (loader.context, id))
        ++boxesLeft;
}

void OpenFilesJob::read (const FilesToOpen& toOpen, const JobRunner::Worker& worker)
{
    progress.setTitle (kind == BoxKind::loop ? "Loading loops" : "Loading samples");
    // Each posted call holds a share of the job, which keeps it alive until the call has run or
    // been dropped.
    const auto self = shared_from_this();
    const auto& files = toOpen.files;
    worker.post ([self, skipped = toOpen.skipped] { self->result.skipped.add (skipped); });

    for (int i = 0; i < files.size(); ++i)
    {
        const auto& file = files.getReference (i);

        if (worker.shouldStop())
            return;

        // With 3 boxes left and 5 readable files of allowed length, the last 2 are listed as
        // having no room.
        if (boxesLeft == 0)
        {
            juce::StringArray noRoom;

            for (int left = i; left < files.size(); ++left)
                noRoom.add (files.getReference (left).getFileName());

            worker.post ([self, noRoom] { self->result.skipped.noRoom.addArray (noRoom); });
            return;
        }

        progress.setFile (file.getFileName());

        if (isTooLong (file, worker.shouldStop))
        {
            worker.post ([self, file] { self->result.skipped.tooLong.add (file.getFileNameWithoutExtension()); });
            continue;
        }

        const auto slot = converter.load ({ file }, false, worker.shouldStop);

        // load() returns null for a stop too, and without this check the file would be reported as
        // unreadable.
        if (worker.shouldStop())
            return;

        if (slot == nullptr)
            worker.post ([self, file] { self->result.skipped.unreadable.add (file.getFileName()); });

        // An unreadable sample leaves a gap, so that the rest of a kit keeps its layout. Loops close up.
        if (slot == nullptr && kind == BoxKind::loop)
            continue;

        --boxesLeft;
        worker.post (
            [self, slot, record = slot != nullptr ? describeSample (file, *slot, tempo) : describeFailure (file)]
            { self->place (record, slot); });
    }
}

void OpenFilesJob::place (SampleFile record, const SampleSlotPtr& slot)
{
    record.id = takeNextBox();

    if (! isBoxId (record.id) || ! loader.setVoice (record.id, slot))
        return;

    result.boxIds.push_back (record.id);

    if (record.id == startBoxId)
        result.first = record;

    fillBoxFromFile (loader.context, record.id, record, kind, FillMode::replace);
}

int OpenFilesJob::takeNextBox()
{
    // Looked up only now, on the message thread, so that a box filled since the job began can be
    // passed over.
    lastBoxId = lastBoxId ? findFreeBox (loader.context, *lastBoxId) : startBoxId;
    return *lastBoxId;
}
} // namespace quarvel
