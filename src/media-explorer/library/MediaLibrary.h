#pragma once

#include "media-explorer/MediaFile.h"
#include "media-explorer/library/FolderScanner.h"
#include "media-explorer/library/MediaExplorerParser.h"
#include "media-explorer/library/MediaFolders.h"

namespace quarvel
{
/** The explorer's model: takes the chosen folder through scan and parse to a list of files with their records.

    Only the message thread calls it, and its callbacks come on that thread.
*/
class MediaLibrary : private juce::Timer
{
public:
    explicit MediaLibrary (Context&);

    /** getFiles() holds other files: pointers and indexes into it are void. */
    std::function<void()> onFilesChanged = [] {};
    /** The same files have new records. */
    std::function<void()> onRecordsChanged = [] {};
    /** A scan or a parse has started, moved on or ended. */
    std::function<void()> onActivity = [] {};

    const MediaFolders& getFolders() const { return folders; }
    void addFolder (const juce::File& folder) { folders.add (folder); }
    /** Leaves no folder chosen. Neither the files nor their records are deleted. */
    void removeFolder (const juce::File&);

    /** Lists the files of a folder, scanning only if no earlier scan covers it, and then parses them. */
    void selectFolder (const FolderChoice&);
    const FolderChoice& getSelectedFolder() const { return selected; }
    const MediaFiles& getFiles() const { return files; }

    /** The files of any folder, at once; this walks the disk if the folder has not been scanned. */
    FileList gatherFiles (const FolderChoice&) const;

    void rescan();
    void startParse();
    void stopParse() { parser.stop(); }

    /** Ends all background work. What has been parsed is kept; an unfinished scan is thrown away. */
    void suspend();
    /** Starts again whatever suspend() cut short. */
    void resume();

    bool isScanning() const { return scanner.isBusy(); }
    /** False for a run that only fetches records from the database. */
    bool isParsing() const { return parser.isBusy() && parser.getTotal() > 0; }
    bool isIdle() const { return ! scanner.isBusy() && ! parser.isBusy(); }

    const FolderScanner& getScanner() const { return scanner; }
    const MediaExplorerParser& getParser() const { return parser; }

private:
    void setFiles (const FileList&);
    void showFiles (const FileList&);
    void takeRecords();
    void activityChanged();
    void timerCallback() override;

    Context& context;
    MediaFolders folders;
    FolderChoice selected;
    MediaFiles files;
    bool scanInterrupted = false, parseInterrupted = false;
    int ticks = 0;

    FolderScanner scanner;
    MediaExplorerParser parser;
};
} // namespace quarvel
