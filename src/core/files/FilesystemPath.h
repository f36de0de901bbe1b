/*
 * Hands JUCE paths to std::filesystem in the platform's native form: wide characters on Windows,
 * UTF-8 bytes elsewhere.
 */
#pragma once

#include <juce_core/juce_core.h>

#include <filesystem>

namespace quarvel
{

inline std::filesystem::path toFilesystemPath (const juce::File& file)
{
#if JUCE_WINDOWS
    return file.getFullPathName().toWideCharPointer();
#else
    return file.getFullPathName().toRawUTF8();
#endif
}

} // namespace quarvel
