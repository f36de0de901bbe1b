#include "core/media/FolderCounts.h"

#include <unordered_map>

namespace quarvel
{
namespace
{
// A folder's files need not be neighbours in the list, and all their paths begin alike, so a sorted map would compare
// nearly whole paths, many times for every file. The same walk spells one folder the same way each time.
struct PathHash
{
    size_t operator() (const juce::File& folder) const { return (size_t) folder.getFullPathName().hashCode64(); }
};

struct SamePath
{
    bool operator() (const juce::File& a, const juce::File& b) const
    {
        return a.getFullPathName() == b.getFullPathName();
    }
};
} // namespace

bool liesIn (const juce::File& file, const juce::File& folder)
{
    // As File::isAChildOf judges, without making the path of every folder in between: this runs for every file listed.
    const auto& path = file.getFullPathName();
    const auto& folderPath = folder.getFullPathName();

    if (folderPath.isEmpty())
        return path.isEmpty();

    const auto startsLikeFolder =
        juce::File::areFileNamesCaseSensitive() ? path.startsWith (folderPath) : path.startsWithIgnoreCase (folderPath);
    if (! startsLikeFolder)
        return false;

    // A root, such as "/", already ends with the separator.
    const auto separator = juce::File::getSeparatorChar();
    const auto next = *(path.getCharPointer() + folderPath.length());
    return next == 0 || next == separator || folderPath.getLastCharacter() == separator;
}

bool liesInAny (const juce::File& file, const FileList& folders)
{
    return std::ranges::any_of (folders, [&] (const juce::File& folder) { return liesIn (file, folder); });
}

FolderCounts countFilesPerFolder (const FileList& files, const FileList& roots)
{
    std::unordered_map<juce::File, int, PathHash, SamePath> directCounts;

    for (const auto& file : files)
        ++directCounts[file.getParentDirectory()];

    FolderCounts counts;

    for (const auto& [parent, count] : directCounts)
    {
        for (auto folder = parent; liesInAny (folder, roots); folder = folder.getParentDirectory())
        {
            counts[folder] += count;

            if (folder.isRoot())
                break;
        }
    }

    return counts;
}
} // namespace quarvel
