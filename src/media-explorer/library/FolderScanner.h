#pragma once

#include "core/media/FolderCounts.h"
#include "samples/audio/AudioClip.h"
#include "samples/jobs/JobRunner.h"

namespace quarvel
{
/** The order of the file list: by name without regard to case, and files of one name by path. */
bool compareByFileName (const juce::File&, const juce::File&);

/** Lists the audio files under some folders in the background. Only the message thread calls it. */
class FolderScanner
{
public:
    /** Replaces a running scan. The callback gets every file once, in list order; a cancelled scan never calls it. */
    void startScan (FileList roots, std::function<void (FileList)> onFinished);

    void cancel() { runner.abandon(); }
    bool isBusy() const { return runner.isBusy(); }
    int getNumFound() const { return found; }

    /** The same scan, on the calling thread. */
    static FileList scanNow (const FileList& roots);

private:
    static FileList scan (const FileList& roots, const StopCheck&, std::atomic<int>& progress);

    FileList results;
    std::atomic<int> found { 0 };
    JobRunner runner { "FolderScanner" };
};
} // namespace quarvel
