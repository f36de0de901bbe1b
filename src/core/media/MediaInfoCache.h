#pragma once

#include "core/media/FolderCounts.h"
#include "core/media/MediaDatabase.h"

#include <mutex>
#include <optional>
#include <thread>

namespace quarvel
{
/** Remembers what the media explorer found out about each file, from one run of the program to the next.

    Loads mediadb.bin in the background when it is built and saves it when it is destroyed. Any thread but the audio
    thread may call it; a call made while the file is still loading waits for it.
*/
class MediaInfoCache
{
public:
    /** Without an existing folder the cache works in memory only. */
    explicit MediaInfoCache (const juce::File& appDataFolder);
    ~MediaInfoCache();

    const juce::File& getDatabaseFile() const { return databaseFile; }

    /** Writes the file if anything changed. After a failure the old file stands and the next call tries again. */
    bool save();

    /** The stored entry, whether or not the file has changed since. */
    std::optional<MediaInfo> lookup (const juce::File&) const;

    /** The stored record if the file is unchanged on disk, else one that is not parsed. */
    MediaExplorerFileData fillFromCache (const juce::File&) const;

    void store (const juce::File&, const MediaExplorerFileData&, juce::int64 modificationTime);

    void addScannedFolder (const juce::File&);
    bool isFolderScanned (const juce::File&) const;
    /** Forgets that the folder, or any folder under it, was scanned. The records of their files stay. */
    void removeScannedFolder (const juce::File&);

    FolderCounts countEntriesPerFolder (const FileList& roots) const;

    /** Forgets everything in memory, and leaves the file alone. */
    void clear();

private:
    void load();
    [[nodiscard]] std::unique_lock<std::mutex> lockWhenLoaded() const;

    const juce::File databaseFile;
    mutable std::mutex mutex;
    MediaDatabase database;
    bool dirty = false;

    std::atomic<bool> closing { false };
    juce::WaitableEvent loaded { true };
    std::thread loader; // Last, so that it starts after the other members exist.

    JUCE_DECLARE_NON_COPYABLE (MediaInfoCache)
};
} // namespace quarvel
