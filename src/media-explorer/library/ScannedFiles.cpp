/*
 * Keeps three things in step: the roots that have been scanned, the files found under them, and a
 * count for each folder. Both methods that change them end by recounting, so coverage, files and
 * counts agree.
 */
#include "media-explorer/library/ScannedFiles.h"

#include "media-explorer/library/FolderScanner.h"

namespace quarvel
{
void ScannedFiles::merge (const FileList& scannedRoots, const FileList& found)
{
    const auto isReplaced = [&] (const juce::File& file) { return liesInAny (file, scannedRoots); };
    std::erase_if (roots, isReplaced);
    std::erase_if (files, isReplaced);

    roots.insert (roots.end(), scannedRoots.begin(), scannedRoots.end());
    const auto firstNew = files.insert (files.end(), found.begin(), found.end());
    // Both halves must already be in compareByFileName order. Erasing keeps the order of the old
    // files, and the new ones arrive sorted.
    std::inplace_merge (files.begin(), firstNew, files.end(), compareByFileName);
    counts = countFilesPerFolder (files, roots);
}

void ScannedFiles::keepOnly (const FileList& folders)
{
    std::erase_if (roots, [&] (const juce::File& root) { return ! liesInAny (root, folders); });
    files = filesUnder (roots);
    counts = countFilesPerFolder (files, roots);
}

bool ScannedFiles::coversAll (const FileList& folders) const
{
    return std::ranges::all_of (folders, [this] (const juce::File& folder) { return covers (folder); });
}

FileList ScannedFiles::filesUnder (const FileList& folders) const
{
    FileList under;
    std::ranges::copy_if (files, std::back_inserter (under), [&] (auto& file) { return liesInAny (file, folders); });
    return under;
}

int ScannedFiles::countUnder (const juce::File& folder) const
{
    const auto found = counts.find (folder);
    // A folder without an entry also gives 0, so ask covers() first to tell an empty folder from
    // an unscanned one.
    return found != counts.end() ? found->second : 0;
}
} // namespace quarvel
