/*
 * Fills in the records for a list of files on a worker thread. run() first delivers what the cache
 * holds, then analyses the rest one by one, storing each record in the cache and queueing it in
 * results. takeResults() empties that queue under the same mutex, so records can be fetched while
 * the run goes on. Each result carries the index of its file in the list given to start().
 */
#include "media-explorer/library/MediaExplorerParser.h"

#include "media-explorer/analysis/MediaFileAnalyser.h"

namespace quarvel
{
void MediaExplorerParser::start (FileList files, int defaultBpm, std::function<void()> onFinished)
{
    // The old run must be over before results is emptied, or its records could turn up with
    // indexes into another list.
    stop();
    results.clear();
    total = done = 0;

    runner.start ([this, files = std::move (files), defaultBpm] (const JobRunner::Worker& worker)
                  { run (files, defaultBpm, worker.shouldStop); },
                  [onFinished = std::move (onFinished)] (bool) { onFinished(); });
}

std::vector<MediaExplorerParser::Result> MediaExplorerParser::takeResults()
{
    const std::scoped_lock lock (resultsMutex);
    return std::exchange (results, {});
}

void MediaExplorerParser::run (const FileList& files, int defaultBpm, const StopCheck& shouldStop)
{
    const auto indexes = deliverCachedRecords (files, shouldStop);
    MediaFileAnalyser analyser (defaultBpm);
    total = (int) indexes.size();

    for (const auto index : indexes)
    {
        // Taken first, so that a file which changes while it is read is parsed again next time.
        const auto modified = files[index].getLastModificationTime().toMilliseconds();
        const auto data = analyser.analyse (files[index], shouldStop);

        // Analysis gives nothing when stopped; breaking out still reaches the save below, which
        // keeps the records finished so far.
        if (! data)
            break;

        cache.store (files[index], *data, modified);
        deliver ({ index, *data });
        ++done;
    }

    cache.save();
}

/** Returns the indexes of the other files. */
std::vector<size_t> MediaExplorerParser::deliverCachedRecords (const FileList& files, const StopCheck& shouldStop)
{
    std::vector<size_t> uncached;

    for (size_t index = 0; index < files.size() && ! shouldStop(); ++index)
    {
        if (auto data = cache.fillFromCache (files[index]); data.parsed)
            deliver ({ index, std::move (data) });
        else
            uncached.push_back (index);
    }

    return uncached;
}

void MediaExplorerParser::deliver (Result result)
{
    const std::scoped_lock lock (resultsMutex);
    results.push_back (std::move (result));
}
} // namespace quarvel
