#pragma once

#include "core/files/FilesystemPath.h"

#include <optional>

namespace quarvel
{

/** Notices that a file has been written to, when asked. One thread at a time. */
class FileWatcher
{
public:
    /** A file that does not exist now is not watched. */
    void watch (const juce::File& newFile)
    {
        file = newFile;
        stamp = readStamp();
    }

    const juce::File& getFile() const { return file; }

    /** True once for each change. A file that has gone counts as unchanged until it is back. */
    bool checkForChange()
    {
        const auto now = stamp ? readStamp() : std::nullopt;
        return now && std::exchange (stamp, now) != now;
    }

private:
    // Finer than JUCE's whole seconds, which would miss the end of a save that was caught half way.
    using Stamp = std::optional<std::filesystem::file_time_type>;

    Stamp readStamp() const
    {
        std::error_code error;
        const auto time = std::filesystem::last_write_time (toFilesystemPath (file), error);
        return error || ! file.existsAsFile() ? Stamp() : time;
    }

    juce::File file;
    Stamp stamp;
};

} // namespace quarvel
