/*
 * Turns each request into work for a single background runner and passes the outcome back.
 * Requests plan their boxes on the calling thread, then go through start(), which refuses while a
 * job runs, resets the shared progress and hands the work over. When the job ends, jobEnded()
 * settles the box loader, reports to the requester and then serves those queued by whenIdle(). The
 * immediate calls further down bypass the runner and use the box loader or the samples directly.
 */
#include "samples/SampleLoader.h"

#include "core/Context.h"
#include "samples/audio/AudioFiles.h"
#include "samples/jobs/OpenFilesJob.h"

#include <numeric>

namespace quarvel
{
namespace
{
constexpr int enginePollMs = 20;

std::vector<int> allBoxIds()
{
    std::vector<int> ids (numBoxes);
    std::iota (ids.begin(), ids.end(), 1);
    return ids;
}

FilesToOpen findFilesToOpen (const juce::File& folder, const StopCheck& shouldStop)
{
    FilesToOpen found { .files = findAudioFiles (folder, shouldStop),
                        .skipped = { .leftOut = findLeftOutFiles (folder, shouldStop) } };

    // A folder that yielded neither usable nor left-out files is reported by name, so that the
    // result can say why nothing was opened.
    if (found.files.isEmpty() && found.skipped.isEmpty())
        found.skipped.emptyFolders.add (folder.getFileName());

    return found;
}
} // namespace

SampleLoader::SampleLoader (Context& context) : boxLoader (context) {}

bool SampleLoader::requestLoadAllSamples (Completion onEnded)
{
    if (isBusy())
        return false;

    // Drops the errors gathered before this load. It comes after the busy check, so a refused
    // request loses none.
    takeLoadErrors();

    // The plan is made here, in the capture, before the worker exists; the worker only waits and
    // then runs the finished work.
    const auto work = [this, load = boxLoader.makeWork (boxLoader.plan (allBoxIds()), false, &progress)] (
                          const JobRunner::Worker& worker)
    {
        // Samples are kept at the engine's rate, so loading has to wait for prepare(). The stop
        // check keeps the job from hanging if that call does not come.
        while (! boxLoader.isEngineReady() && ! worker.shouldStop())
            juce::Thread::sleep (enginePollMs);

        load (worker);
    };

    return start ({}, {}, work, std::move (onEnded));
}

bool SampleLoader::requestLoadBoxFile (int boxId, bool reloadFromSource, Completion onEnded)
{
    return start ({}, {}, boxLoader.makeWork (boxLoader.plan ({ boxId }), reloadFromSource, &progress),
                  std::move (onEnded));
}

bool SampleLoader::requestReloadBoxes (const std::vector<int>& boxIds, Completion onEnded)
{
    return start ({}, {}, boxLoader.makeWork (boxLoader.plan (boxIds), false, &progress), std::move (onEnded));
}

bool SampleLoader::requestUpdateBpm (const std::vector<int>& boxIds, int bpm, Completion onEnded)
{
    return ! boxIds.empty() && bpm >= 1
           && start ("Updating BPM", {}, boxLoader.makeWork (boxLoader.plan (boxIds, bpm), false, &progress),
                     std::move (onEnded));
}

bool SampleLoader::requestOpenFiles (int startBoxId, BoxKind kind, const juce::Array<juce::File>& files,
                                     OpenCallback onOpened)
{
    return ! files.isEmpty()
           && startOpening (
               startBoxId, kind, kind == BoxKind::loop ? "Opening loop" : "Opening sample", files[0].getFileName(),
               [files] (const StopCheck&) { return FilesToOpen { .files = files }; }, std::move (onOpened));
}

bool SampleLoader::requestOpenDirectory (int startBoxId, BoxKind kind, const juce::File& folder, OpenCallback onOpened)
{
    return startOpening (
        startBoxId, kind, kind == BoxKind::loop ? "Opening loop directory" : "Opening sample directory",
        folder.getFullPathName(),
        [folder] (const StopCheck& shouldStop) { return findFilesToOpen (folder, shouldStop); }, std::move (onOpened));
}

bool SampleLoader::requestClearCache (Completion onEnded)
{
    const ConvertedFileCache cache (getContext().config.values().cacheFolder);

    return start (
        "Clearing sample cache", {}, [cache] (const JobRunner::Worker& worker) { cache.clear (worker.shouldStop); },
        std::move (onEnded));
}

void SampleLoader::whenIdle (std::function<void()> call, std::function<void()> onAbandoned)
{
    if (isBusy())
        waiting.push_back ({ std::move (call), std::move (onAbandoned) });
    else
        call();
}

void SampleLoader::abandonJobs()
{
    // The queue is emptied before the runner is abandoned, so that no old waiter can still get a
    // turn. Looping over a separate list also lets onAbandoned call whenIdle() without disturbing
    // the loop.
    const auto abandoned = std::exchange (waiting, {});
    runner.abandon();

    for (const auto& waiter : abandoned)
        if (waiter.onAbandoned != nullptr)
            waiter.onAbandoned();
}

bool SampleLoader::loadFileIntoBox (int boxId)
{
    const auto loads = boxLoader.plan ({ boxId });
    const auto loaded = ! loads.empty() && boxLoader.loadNow (loads.front());
    boxLoader.settle();
    return loaded;
}

void SampleLoader::reloadMissingVoices()
{
    auto& context = getContext();

    for (const auto& load : boxLoader.plan (allBoxIds()))
    {
        const auto slot = context.samples.getBoxSlot (load.boxId);

        // A matching key means that the voice already holds the wanted audio, so only its mix is
        // restored and no conversion is needed.
        if (slot != nullptr && slot->slotKey == makeSlotKey (load.wanted))
            context.samples.setBoxMix (load.boxId, mixOf (context.boxes.box (load.boxId)));
        else
            boxLoader.loadNow (load);
    }

    boxLoader.settle();
}

bool SampleLoader::loadConvertedFile (const juce::File& file, int voiceId, const ConversionSettings& settings)
{
    return setVoice (voiceId, makeConverter().load ({ file, settings }));
}

void SampleLoader::setBoxMix (int voiceId, int volume, int pan, int outputPair)
{
    getContext().samples.setBoxMix (voiceId, VoiceMix::fromBox (volume, pan, outputPair));
}

void SampleLoader::deleteConvertedFile (int voiceId)
{
    if (const auto slot = getContext().samples.getBoxSlot (voiceId);
        slot != nullptr && slot->convertedFile.isNotEmpty())
        if (const juce::File file (slot->convertedFile); file.existsAsFile())
            file.deleteFile();
}

void SampleLoader::deleteSupersededFiles()
{
    auto files = progress.takeWrittenFiles();
    // The last file written belongs to the settings kept. With A, B, C, B written and a slot
    // playing A, this removes both Bs, the loop below removes A, and only C is deleted.
    files.removeAllInstancesOf (files.getLast());

    for (const auto& slot : getContext().samples.getSlots())
        files.removeAllInstancesOf (slot->convertedFile);

    for (const auto& file : files)
        if (file.existsAsFile())
            file.deleteFile();
}

bool SampleLoader::start (const juce::String& title, const juce::String& file, JobRunner::Work work, Completion onEnded)
{
    if (isBusy())
        return false;

    // Reached only when idle, so the title and file of a running job are not wiped by a refused
    // request.
    progress.clear();
    progress.setTitle (title);
    progress.setFile (file);
    return runner.start (std::move (work), [this, onEnded] (bool wasStopped) { jobEnded (onEnded, ! wasStopped); });
}

bool SampleLoader::startOpening (int startBoxId, BoxKind kind, const juce::String& title, const juce::String& subject,
                                 std::function<FilesToOpen (const StopCheck&)> listFiles, OpenCallback onOpened)
{
    // A box that a newer version wrote is kept whole.
    if (getContext().boxes.box (startBoxId).kind() == BoxKind::unknown)
        return false;

    // Shared by the work, which fills it on the worker, and the completion, which reads its result
    // afterwards, so it outlives this call.
    const auto job = std::make_shared<OpenFilesJob> (boxLoader, progress, startBoxId, kind);
    const auto work = [=] (const JobRunner::Worker& worker) { job->read (listFiles (worker.shouldStop), worker); };

    return start (title, subject, work,
                  [=] (bool completed)
                  {
                      if (onOpened != nullptr)
                          onOpened (completed ? job->getResult() : OpenedFiles());
                  });
}

void SampleLoader::jobEnded (const Completion& onEnded, bool completed)
{
    // Must come before onEnded, which may start another job; clearing later would wipe that job's
    // title.
    progress.clear();
    boxLoader.settle();

    if (onEnded != nullptr)
        onEnded (completed);

    // A waiter may start a job, which ends the loop. If the second of three does so, the third is
    // called when that job ends.
    while (! isBusy() && ! waiting.empty())
    {
        // Taken off the queue before the call, because the call may itself add waiters or empty
        // the queue through abandonJobs().
        const auto next = std::move (waiting.front());
        waiting.pop_front();
        next.call();
    }
}
} // namespace quarvel
