/*
 * Helpers for tests that put audio files below the home folder and read them back through a media
 * library. Paths are relative to that folder.
 */
#pragma once

#include "media-explorer/library/MediaLibrary.h"
#include "support/AudioFiles.h"
#include "support/MessageLoop.h"
#include "support/TemporaryHome.h"

namespace quarvel::test
{
inline juce::File inHome (const juce::String& path)
{
    return home().getChildFile (path);
}

/** Writes a tone to a path in the home folder. */
inline juce::File writeTone (const juce::String& path, double seconds = 0.1, double frequency = 440.0)
{
    inHome (path).getParentDirectory().createDirectory();
    return writeAudio (inHome (path), sine (frequency, seconds));
}

// File::create also makes missing parent folders. The extension may promise audio, but the content
// is plain text.
inline juce::File writeGarbage (const juce::String& path)
{
    inHome (path).create();
    inHome (path).appendText ("This is not audio.");
    return inHome (path);
}

// The file list and the counts are final only after this has returned true.
[[nodiscard]] inline bool settle (const MediaLibrary& library)
{
    return waitUntil ([&] { return library.isIdle(); });
}

inline juce::String listedNames (const MediaLibrary& library)
{
    juce::StringArray names;

    for (const auto& media : library.getFiles())
        names.add (media.file.getFileName());

    return names.joinIntoString (" ");
}
} // namespace quarvel::test
