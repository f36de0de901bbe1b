#pragma once

#include "core/media/MediaInfoCache.h"
#include "samples/audio/AudioClip.h"
#include "samples/jobs/JobRunner.h"

namespace quarvel
{
/** Finds the records of a list of files in the background: from the cache where it can, else by analysis.

    A run stores what it analyses under its own paths and saves the cache, whatever has become of the list it was
    started for. Only the message thread calls it.
*/
class MediaExplorerParser
{
public:
    struct Result
    {
        size_t index; ///< In the run's list of files.
        MediaExplorerFileData data;
    };

    explicit MediaExplorerParser (MediaInfoCache& mediaInfoCache) : cache (mediaInfoCache) {}

    void start (FileList files, int defaultBpm, std::function<void()> onFinished);

    /** Ends the run, and reports that before returning. The file in hand stays unparsed. */
    void stop() { runner.stop(); }

    bool isBusy() const { return runner.isBusy(); }

    /** How many files the run has to analyse: 0 until the cache has been consulted. */
    int getTotal() const { return total; }
    int getDone() const { return done; }

    /** The run's records that have not been taken yet. */
    std::vector<Result> takeResults();

private:
    void run (const FileList&, int defaultBpm, const StopCheck&);
    std::vector<size_t> deliverCachedRecords (const FileList&, const StopCheck&);
    void deliver (Result);

    MediaInfoCache& cache;
    std::mutex resultsMutex;
    std::vector<Result> results;
    std::atomic<int> total { 0 }, done { 0 };
    JobRunner runner { "MediaExplorerParser" };
};
} // namespace quarvel
