#include "media-explorer/library/FolderScanner.h"

#include "core/files/Folders.h"

namespace quarvel
{
namespace
{
constexpr auto listedExtensions = "wav;ogg;aif;aiff;caf";

// Sorting a large library compares names a million times, so this copies nothing.
juce::CharPointer_UTF8 nameWithinPath (const juce::File& file)
{
    const auto* path = file.getFullPathName().toRawUTF8();
    const auto* separator = std::strrchr (path, (char) juce::File::getSeparatorChar());
    return juce::CharPointer_UTF8 (separator != nullptr ? separator + 1 : path);
}
} // namespace

bool compareByFileName (const juce::File& a, const juce::File& b)
{
    const int order = juce::CharacterFunctions::compareIgnoreCase (nameWithinPath (a), nameWithinPath (b));
    return order != 0 ? order < 0 : a < b;
}

void FolderScanner::startScan (FileList roots, std::function<void (FileList)> onFinished)
{
    cancel();
    found = 0;

    runner.start ([this, roots = std::move (roots)] (const JobRunner::Worker& worker)
                  { results = scan (roots, worker.shouldStop, found); },
                  [this, onFinished = std::move (onFinished)] (bool wasStopped)
                  {
                      if (auto files = std::exchange (results, {}); ! wasStopped)
                          onFinished (std::move (files));
                  });
}

FileList FolderScanner::scanNow (const FileList& roots)
{
    std::atomic<int> unwatched { 0 };
    return scan (roots, neverStop, unwatched);
}

FileList FolderScanner::scan (const FileList& roots, const StopCheck& shouldStop, std::atomic<int>& progress)
{
    FileList files;

    const auto collect = [&] (const juce::File& file)
    {
        if (file.hasFileExtension (listedExtensions))
        {
            files.push_back (file);
            ++progress;
        }

        return ! shouldStop();
    };

    for (const auto& root : roots)
        walkFolder (root, true, collect, HiddenFiles::include);

    if (shouldStop())
        return {};

    // One root may lie inside another.
    std::sort (files.begin(), files.end(), compareByFileName);
    files.erase (std::unique (files.begin(), files.end()), files.end());
    return files;
}
} // namespace quarvel
