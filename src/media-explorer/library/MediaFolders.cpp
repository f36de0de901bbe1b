/*
 * Keeps the list of media folders in step between memory and the config, and answers which files
 * lie under them. Changes to folders are repeated on the stored list through
 * changeStoredFolders(), which works from the stored values. Counts come from scannedFiles where
 * it covers a folder, else from restoredCounts, which restoreFolderCounts() rebuilds from the
 * media database. When a folder is removed, both must follow.
 */
#include "media-explorer/library/MediaFolders.h"

#include "core/Context.h"
#include "core/files/StoredPaths.h"

namespace quarvel
{
namespace
{
constexpr auto folderSeparator = ConfigValues::folderSeparator;

FileList defaultFolders()
{
    using juce::File;
    const auto documents = File::getSpecialLocation (File::userDocumentsDirectory);

    FileList folders { File::getSpecialLocation (File::userMusicDirectory), documents.getChildFile ("Splice"),
                       documents.getChildFile ("Native Instruments"), documents.getChildFile ("Ableton/Factory Packs"),
                       File::getSpecialLocation (File::userHomeDirectory).getChildFile ("Loopcloud/Sounds") };
#if JUCE_WINDOWS
    folders.push_back (File::getSpecialLocation (File::commonDocumentsDirectory));
#endif
    return folders;
}

// Paths that are not absolute are dropped, since juce::File expects an absolute one.
FileList parseFolders (const juce::String& text)
{
    FileList folders;

    // Split and trimmed with stand-ins in the place of stray bytes, which a text cut character by character loses.
    for (const auto& token : juce::StringArray::fromTokens (withByteStandIns (text), folderSeparator, {}))
        if (const auto path = withStrayBytes (token.trim()); juce::File::isAbsolutePath (path))
            folders.emplace_back (path);

    return folders;
}

bool append (FileList& folders, const juce::File& folder)
{
    if (! folder.isDirectory() || std::ranges::count (folders, folder) > 0)
        return false;

    folders.push_back (folder);
    return true;
}

/** The media folders that exist, each once. */
FileList foldersIn (const ConfigValues& config)
{
    // An unset value stands for the defaults; one that is set but lists nothing yields no folders.
    const auto& stored = config.mediaExplorerFolders;
    FileList folders;

    for (const auto& folder : stored ? parseFolders (*stored) : defaultFolders())
        append (folders, folder);

    return folders;
}

/** Changes the list as it is stored now, so that what another instance has added or removed meanwhile stands. */
void changeStoredFolders (ConfigFile& configFile, const std::function<void (FileList&)>& change)
{
    configFile.change (
        [&] (ConfigValues& config)
        {
            auto folders = foldersIn (config);
            change (folders);

            juce::StringArray paths;

            for (const auto& folder : folders)
                paths.add (folder.getFullPathName());

            config.mediaExplorerFolders = paths.joinIntoString (folderSeparator);
        });
}
} // namespace

MediaFolders::MediaFolders (Context& owner) : context (owner), folders (foldersIn (context.config.values()))
{
    // The defaults are chosen once, on the first start, whose config.ini already holds an empty list.
    if (! context.config.values().mediaExplorerFolders)
        changeStoredFolders (context.config,
                             [this] (FileList& stored)
                             {
                                 // Here folders already holds the defaults, which foldersIn()
                                 // picked for the unset value. A stored list that has entries by
                                 // now is left as it is.
                                 if (stored.empty())
                                     stored = folders;
                             });

    restoreFolderCounts();
}

void MediaFolders::add (const juce::File& folder)
{
    // The stored list may differ from the one in memory, so it is checked for the folder on its
    // own.
    if (append (folders, folder))
        changeStoredFolders (context.config, [&] (FileList& stored) { append (stored, folder); });
}

// Takes a copy because the caller may pass an element of folders itself, which the erase would
// overwrite.
void MediaFolders::remove (juce::File folder)
{
    // The database must forget the folder, and folders must lose it, before restoreFolderCounts()
    // consults both; keepOnly() needs the shortened list as well.
    context.mediaInfoCache.removeScannedFolder (folder);
    std::erase (folders, folder);
    scannedFiles.keepOnly (folders);
    restoreFolderCounts();
    changeStoredFolders (context.config, [&] (FileList& stored) { std::erase (stored, folder); });
}

FileList MediaFolders::rootsOf (const FolderChoice& choice) const
{
    if (choice.isAll)
        return folders;

    return choice.isNone() ? FileList() : FileList { choice.folder };
}

void MediaFolders::mergeScan (const FileList& roots, const FileList& found)
{
    scannedFiles.merge (roots, found);

    // Roots without any files are recorded too, so that their count can later be restored as 0.
    for (const auto& root : roots)
        context.mediaInfoCache.addScannedFolder (root);
}

std::optional<FileList> MediaFolders::getScannedFiles (const FolderChoice& choice) const
{
    const auto roots = rootsOf (choice);
    return scannedFiles.coversAll (roots) ? std::optional (scannedFiles.filesUnder (roots)) : std::nullopt;
}

std::optional<int> MediaFolders::getCount (const FolderChoice& choice) const
{
    if (! choice.isAll)
        return countUnder (choice.folder);

    int sum = 0;
    bool allKnown = true, anyScanned = false;

    // With 100 files under /a, 20 of them in /a/b, and both folders listed, only /a adds to the
    // sum: 100, not 120.
    for (const auto& folder : folders)
    {
        const auto count = countUnder (folder);
        // Tests whether there is a count at all, so a count of 0 is known too.
        allKnown = allKnown && count;
        anyScanned = anyScanned || scannedFiles.covers (folder);

        // The files of a media folder inside another are in that one's count already.
        if (std::ranges::none_of (folders, [&] (const juce::File& other) { return folder.isAChildOf (other); }))
            sum += count.value_or (0);
    }

    // If /a was scanned with 100 files and /b is unknown, the answer is 100; if the count of /a
    // was merely restored, there is no answer yet. An empty folder list gives 0.
    return allKnown || anyScanned ? std::optional (sum) : std::nullopt;
}

std::optional<int> MediaFolders::countUnder (const juce::File& folder) const
{
    if (scannedFiles.covers (folder))
        return scannedFiles.countUnder (folder);

    const auto restored = restoredCounts.find (folder);
    return restored != restoredCounts.end() ? std::optional (restored->second) : std::nullopt;
}

void MediaFolders::restoreFolderCounts()
{
    auto scannedBefore = folders;
    std::erase_if (scannedBefore, [this] (auto& folder) { return ! context.mediaInfoCache.isFolderScanned (folder); });

    restoredCounts = context.mediaInfoCache.countEntriesPerFolder (scannedBefore);

    // A folder scanned without finding files has no entries to count, so it is entered as 0
    // instead of staying unknown; counts already there are kept.
    for (const auto& folder : scannedBefore)
        restoredCounts.try_emplace (folder, 0);
}
} // namespace quarvel
