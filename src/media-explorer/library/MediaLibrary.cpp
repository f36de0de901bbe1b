/*
 * Takes the file list through two background stages: a scan finds the files of the selected
 * folder, then a parse fills in their records. selectFolder() goes straight to the parse when the
 * files are known already. setFiles() ends both workers before it replaces the list, because parse
 * results refer to it by index. While there is work, a timer reports progress and passes on
 * finished records in batches.
 */
#include "media-explorer/library/MediaLibrary.h"

#include "core/Context.h"

namespace quarvel
{
namespace
{
constexpr int progressIntervalMs = 100;

// New records make the list filter all its files again, so they are handed over only now and then.
constexpr int ticksPerHandover = 10;
} // namespace

MediaLibrary::MediaLibrary (Context& owner) : context (owner), folders (owner), parser (owner.mediaInfoCache) {}

void MediaLibrary::removeFolder (const juce::File& folder)
{
    folders.remove (folder);
    selectFolder ({});
}

void MediaLibrary::selectFolder (const FolderChoice& choice)
{
    selected = choice;

    if (const auto known = folders.getScannedFiles (selected))
        showFiles (*known);
    else
        rescan();
}

FileList MediaLibrary::gatherFiles (const FolderChoice& choice) const
{
    auto known = folders.getScannedFiles (choice);
    return known ? std::move (*known) : FolderScanner::scanNow (folders.rootsOf (choice));
}

void MediaLibrary::rescan()
{
    // Copied into the callback, since the files found must be merged under the very roots that
    // were scanned.
    const auto roots = folders.rootsOf (selected);
    setFiles ({});

    scanner.startScan (roots,
                       [this, roots] (const FileList& found)
                       {
                           folders.mergeScan (roots, found);
                           showFiles (found);
                       });
    activityChanged();
}

void MediaLibrary::startParse()
{
    if (isIdle() && ! files.empty())
    {
        // Has the order of files, so that the index in each result fits in takeRecords().
        FileList paths;
        std::ranges::transform (files, std::back_inserter (paths), &MediaFile::file);

        parser.start (std::move (paths), (int) context.settings.get (setting::bpm),
                      [this]
                      {
                          // Fetches what the last handover left. A stop gets here too, before
                          // parser.stop() returns, while files is still the list that the indexes
                          // belong to.
                          takeRecords();
                          activityChanged();
                      });
    }

    activityChanged();
}

void MediaLibrary::suspend()
{
    // Must be asked before the workers are stopped. The |= keeps the mark of an earlier suspend
    // when nothing is running any more.
    scanInterrupted |= scanner.isBusy();
    parseInterrupted |= parser.isBusy();
    scanner.cancel();
    parser.stop();
    activityChanged();
}

void MediaLibrary::resume()
{
    // One restart is enough: a finished scan starts the parse by itself, and rescan() clears the
    // parse mark through setFiles().
    if (std::exchange (scanInterrupted, false))
        rescan();
    else if (std::exchange (parseInterrupted, false))
        startParse();
}

// Both workers go first: what they were about to deliver belongs to the old list.
void MediaLibrary::setFiles (const FileList& newFiles)
{
    scanner.cancel();
    parser.stop();
    scanInterrupted = parseInterrupted = false;

    files.clear();
    files.reserve (newFiles.size());

    for (const auto& file : newFiles)
        files.push_back ({ file, {} });

    onFilesChanged();
}

void MediaLibrary::showFiles (const FileList& newFiles)
{
    setFiles (newFiles);
    startParse();
}

void MediaLibrary::takeRecords()
{
    for (auto& result : parser.takeResults())
        files[result.index].data = std::move (result.data);

    onRecordsChanged();
}

void MediaLibrary::activityChanged()
{
    ticks = 0;

    if (isIdle())
        stopTimer();
    else
        startTimer (progressIntervalMs);

    onActivity();
}

void MediaLibrary::timerCallback()
{
    // The first tick of a parse hands over, then every tenth: at 100 ms a tick, about once a
    // second.
    if (parser.isBusy() && ticks++ % ticksPerHandover == 0)
        takeRecords();

    onActivity();
}
} // namespace quarvel
