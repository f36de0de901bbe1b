#include "core/media/FolderCounts.h"

namespace quarvel
{
bool liesIn (const juce::File& file, const juce::File& folder)
{
    return file == folder || file.isAChildOf (folder);
}

bool liesInAny (const juce::File& file, const FileList& folders)
{
    return std::ranges::any_of (folders, [&] (const juce::File& folder) { return liesIn (file, folder); });
}

FolderCounts countFilesPerFolder (const FileList& files, const FileList& roots)
{
    FolderCounts directCounts;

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
