#pragma once

#include "core/media/FolderCounts.h"

namespace quarvel
{
/** What the finished scans have found, so that going back to a folder, or into one, needs no walk of the disk. */
class ScannedFiles
{
public:
    /** Replaces what was known under the roots. The files are in list order. */
    void merge (const FileList& scannedRoots, const FileList& found);

    /** Forgets every scan of a folder that lies in none of these. */
    void keepOnly (const FileList& folders);

    bool covers (const juce::File& folder) const { return liesInAny (folder, roots); }
    bool coversAll (const FileList& folders) const;

    /** Each file once, in list order. */
    FileList filesUnder (const FileList& folders) const;

    /** The number of files under a folder that is covered. */
    int countUnder (const juce::File& folder) const;

private:
    FileList roots;
    FileList files;
    FolderCounts counts;
};
} // namespace quarvel
