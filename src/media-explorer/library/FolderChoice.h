#pragma once

#include <juce_core/juce_core.h>

namespace quarvel
{
/** What a row of the folder tree stands for: one folder, or all media folders at once. The default is neither. */
struct FolderChoice
{
    static FolderChoice allFolders() { return { {}, true }; }

    bool isNone() const { return *this == FolderChoice(); }

    juce::String getName() const
    {
        if (isAll)
            return "All Folders";

        return folder.isRoot() ? folder.getFullPathName() : folder.getFileName();
    }

    bool operator== (const FolderChoice&) const = default;

    juce::File folder;
    bool isAll = false;
};
} // namespace quarvel
