#pragma once

#include "media-explorer/library/FolderChoice.h"
#include "media-explorer/library/ScannedFiles.h"

#include <optional>

namespace quarvel
{
class Context;

/** The user's media folders as config.ini keeps them, and what is known of the files in them. Message thread only. */
class MediaFolders
{
public:
    /** On a first start, the list is filled with the usual places for samples. */
    explicit MediaFolders (Context&);

    /** In the order they were added. */
    const FileList& getFolders() const { return folders; }

    /** Does nothing for a folder that is listed already, or does not exist. */
    void add (const juce::File&);
    void remove (juce::File);

    FileList rootsOf (const FolderChoice&) const;
    void mergeScan (const FileList& roots, const FileList& found);

    /** The files in list order; nothing when they have not all been scanned yet. */
    std::optional<FileList> getScannedFiles (const FolderChoice&) const;

    /** The number of files, from a scan or else from the media database; nothing when neither knows. */
    std::optional<int> getCount (const FolderChoice&) const;

private:
    void restoreFolderCounts();
    std::optional<int> countUnder (const juce::File&) const;

    Context& context;
    FileList folders;
    ScannedFiles scannedFiles;
    FolderCounts restoredCounts;
};
} // namespace quarvel
