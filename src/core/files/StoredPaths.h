#pragma once

#include <juce_core/juce_core.h>

// Paths as projects store them: absolute or relative to the project's folder, read with either separator and written
// with "/". None of these functions looks at the disk.
namespace quarvel
{

/** The text with each byte that no UTF-8 character holds, such as one of a file name in another encoding, turned
    into its stand-in: what every stored text holds. */
juce::String withByteStandIns (const juce::String&);

/** The same for a text that was stored with stand-ins and may hold stray bytes as well, which an earlier version
    wrote: the stand-ins stay as they are. */
juce::String withStandInsForStrayBytes (const juce::String&);

/** The text of stored bytes, such as a project's or a host's state: UTF-8 after any byte-order mark, or UTF-16 after
    its own, up to any character 0. Each byte that no UTF-8 character holds becomes its stand-in, and the rest of the
    text stays as it is; JUCE would read the whole text as Windows-1252 instead, in which five bytes become U+0007. */
juce::String storedText (const void* data, size_t size);

/** True when the text holds a byte that no UTF-8 character holds. */
bool holdsStrayBytes (const juce::String&);

/** The text with its stand-ins turned back into the bytes they stand for, as JUCE holds the names that a folder
    lists. */
juce::String withStrayBytes (const juce::String&);

/** True also for a path of another platform, such as C:\Loops\a.wav, which must survive a save here unchanged. */
bool isAbsoluteStoredPath (const juce::String& path);

/** The file that a stored path names; no file for an empty path, or for a relative one without a folder. */
juce::File resolveStoredPath (const juce::String& path, const juce::File& folder = {});

juce::String toStoredPath (const juce::File&);
juce::String toStoredPath (const juce::File&, const juce::File& relativeToFolder);

/** The file's name as it is stored: the project's "fileName". */
juce::String toStoredFileName (const juce::File&);

/** The last component of a stored path. */
juce::String storedFileName (const juce::String& path);

/** Rewrite the path of every sample and loop box in a box model. Without a folder they do nothing and return false. */
bool makeBoxPathsRelative (juce::var& launchpadData, const juce::File& folder);
bool makeBoxPathsAbsolute (juce::var& launchpadData, const juce::File& folder);

} // namespace quarvel
