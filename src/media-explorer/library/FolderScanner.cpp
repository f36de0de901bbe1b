/*
 * Lists the audio files under some roots, sorted by upper-cased name and then by file, without
 * duplicates. startScan() runs scan() on a worker, which leaves its list in results for the
 * finishing callback to take, while found grows so that progress can be read. scanNow() runs the
 * same scan on the caller's thread and returns the list directly.
 */
#include "media-explorer/library/FolderScanner.h"

#include "core/files/Folders.h"

namespace quarvel
{
namespace
{
constexpr auto listedExtensions = "wav;ogg;aif;aiff;caf";

// The bytes of UTF-8 sort as its code points do, and much faster.
using SortKey = std::pair<std::string, juce::File>;

SortKey sortKeyOf (const juce::File& file)
{
    return { file.getFileName().toUpperCase().toStdString(), file };
}
} // namespace

bool compareByFileName (const juce::File& a, const juce::File& b)
{
    return sortKeyOf (a) < sortKeyOf (b);
}

void FolderScanner::startScan (FileList roots, std::function<void (FileList)> onFinished)
{
    cancel();
    found = 0;

    runner.start ([this, roots = std::move (roots)] (const JobRunner::Worker& worker)
                  { results = scan (roots, worker.shouldStop, found); },
                  [this, onFinished = std::move (onFinished)] (bool wasStopped)
                  {
                      if (auto files = std::exchange (results, {}); ! wasStopped)
                          onFinished (std::move (files));
                  });
}

FileList FolderScanner::scanNow (const FileList& roots)
{
    std::atomic<int> unwatched { 0 };
    return scan (roots, neverStop, unwatched);
}

FileList FolderScanner::scan (const FileList& roots, const StopCheck& shouldStop, std::atomic<int>& progress)
{
    std::vector<SortKey> keys;

    const auto collect = [&] (const juce::File& file)
    {
        if (file.hasFileExtension (listedExtensions))
        {
            // The key is made once per file here, not anew in each comparison of the sort.
            keys.push_back (sortKeyOf (file));
            ++progress;
        }

        return ! shouldStop();
    };

    for (const auto& root : roots)
        walkFolder (root, true, collect, HiddenFiles::include);

    if (shouldStop())
        return {};

    // Sorting whole pairs puts equal files side by side, as std::unique needs. With roots /a and
    // /a/b, a file in /a/b is collected twice but listed once.
    std::sort (keys.begin(), keys.end());

    FileList files;
    std::ranges::transform (keys, std::back_inserter (files), &SortKey::second);

    // One root may lie inside another.
    files.erase (std::unique (files.begin(), files.end()), files.end());
    return files;
}
} // namespace quarvel
