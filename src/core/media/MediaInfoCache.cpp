/*
 * Guards one MediaDatabase that a background thread fills and other threads then share. The loader
 * works without the mutex, because nobody else gets past lockWhenLoaded until it signals. After
 * that, each access holds the mutex, and dirty records whether memory differs from what was last
 * loaded or saved.
 */
#include "core/media/MediaInfoCache.h"

#include "core/files/SafeRead.h"
#include "core/files/SafeWrite.h"

namespace quarvel
{
MediaInfoCache::MediaInfoCache (const juce::File& appDataFolder)
    : databaseFile (appDataFolder.isDirectory() ? appDataFolder.getChildFile ("mediadb.bin") : juce::File()),
      loader ([this] { load(); })
{
}

MediaInfoCache::~MediaInfoCache()
{
    // Every change waits for the load, so a load cut short here is never written back.
    closing = true;
    // A std::thread must be joined before it is destroyed. With closing already set, the read
    // gives up at its next entry.
    loader.join();
    save();
}

void MediaInfoCache::load()
{
    constexpr int bufferBytes = 16384;

    // A million files take about a quarter of this.
    constexpr juce::int64 maxDatabaseBytes = juce::int64 { 1 } << 30;

    if (const auto file = openRegularFile (databaseFile, maxDatabaseBytes))
    {
        juce::BufferedInputStream buffered (*file, bufferBytes);
        database = MediaDatabase::read (buffered, closing);
    }

    // Signalled even when no file was opened, or callers would wait forever.
    loaded.signal();
}

std::unique_lock<std::mutex> MediaInfoCache::lockWhenLoaded() const
{
    // Waiting comes before locking. The mutex is not recursive, so a method that holds this lock
    // must not call another that takes it.
    loaded.wait();
    return std::unique_lock (mutex);
}

bool MediaInfoCache::save()
{
    // Held during the write as well, so no change can slip in between toBytes and the new value of
    // dirty and be forgotten.
    const auto lock = lockWhenLoaded();

    if (dirty && databaseFile != juce::File())
    {
        const auto bytes = database.toBytes();
        dirty = writeFile (databaseFile, bytes.getData(), bytes.getSize()).failed();
    }

    return ! dirty;
}

std::optional<MediaInfo> MediaInfoCache::lookup (const juce::File& file) const
{
    const auto lock = lockWhenLoaded();
    const auto found = database.entries.find (file.getFullPathName());
    return found != database.entries.end() ? std::optional (found->second) : std::nullopt;
}

MediaExplorerFileData MediaInfoCache::fillFromCache (const juce::File& file) const
{
    const auto info = lookup (file);
    const bool isCurrent = info && info->modificationTime == file.getLastModificationTime().toMilliseconds();
    return isCurrent ? info->data : MediaExplorerFileData();
}

void MediaInfoCache::store (const juce::File& file, const MediaExplorerFileData& data, juce::int64 modificationTime)
{
    const auto lock = lockWhenLoaded();
    database.entries[file.getFullPathName()] = { data, modificationTime };
    dirty = true;
}

void MediaInfoCache::addScannedFolder (const juce::File& folder)
{
    const auto lock = lockWhenLoaded();
    dirty |= database.scannedFolders.insert (folder).second;
}

bool MediaInfoCache::isFolderScanned (const juce::File& folder) const
{
    const auto lock = lockWhenLoaded();
    return database.scannedFolders.contains (folder);
}

void MediaInfoCache::removeScannedFolder (const juce::File& folder)
{
    // Removing /a also removes /a/b, but not /ab.
    const auto lock = lockWhenLoaded();
    dirty |=
        std::erase_if (database.scannedFolders, [&] (const auto& scanned) { return liesIn (scanned, folder); }) > 0;
}

FolderCounts MediaInfoCache::countEntriesPerFolder (const FileList& roots) const
{
    FileList files;

    {
        // Only the copying of paths needs the lock; the slower counting runs after its release.
        const auto lock = lockWhenLoaded();

        for (const auto& entry : database.entries)
            files.push_back (juce::File::createFileWithoutCheckingPath (entry.first));
    }

    return countFilesPerFolder (files, roots);
}

void MediaInfoCache::clear()
{
    const auto lock = lockWhenLoaded();
    database = {};
    // Keeps the destructor from overwriting the file with an empty database.
    dirty = false;
}
} // namespace quarvel
