#pragma once

#include <juce_core/juce_core.h>

#include <sys/stat.h>

namespace quarvel::test
{

/** A FIFO with no writer: what stands in for a device, since opening one to read waits for ever. */
inline juce::File makeFifo (const juce::File& file)
{
    mkfifo (file.getFullPathName().toRawUTF8(), 0644);
    return file;
}

inline bool isFifo (const juce::File& file)
{
    struct stat status
    {
    };
    return lstat (file.getFullPathName().toRawUTF8(), &status) == 0 && S_ISFIFO (status.st_mode);
}

/** A link beside the file, to it. */
inline juce::File linkTo (const juce::File& target, const juce::String& linkName)
{
    const auto link = target.getSiblingFile (linkName);
    target.createSymbolicLink (link, true);
    return link;
}

} // namespace quarvel::test
