#pragma once

#include "core/media/MediaExplorerFileData.h"

#include <set>
#include <unordered_map>

namespace quarvel
{
/** The content of mediadb.bin, and its file format. A plain value: MediaInfoCache adds the locking.

    Integers are little-endian, and a text is its UTF-8 bytes after their count:
    "BDVQ", version, entry count, the entries, folder count, the folders.
*/
struct MediaDatabase
{
    std::unordered_map<juce::String, MediaInfo> entries; ///< By full path.
    std::set<juce::File> scannedFolders;

    /** Keeps every whole and sound entry of a damaged file; a foreign or newer file gives an empty database. */
    static MediaDatabase read (juce::InputStream&, const std::atomic<bool>& shouldStop);

    juce::MemoryBlock toBytes() const;
};
} // namespace quarvel
