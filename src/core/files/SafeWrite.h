#pragma once

#include <juce_core/juce_core.h>

#include <functional>

// How QUARVEL writes files: into a temporary file beside the target, which takes the target's place in one step once
// it is complete and on disk. A failure, a full disk or a killed process leaves the old file whole. Only regular files
// are written: a link is followed to its target, which is replaced in its own folder so that the link stays, unless
// the folder is QUARVEL's own, and a folder, FIFO, socket or device is refused and left as it is. Any thread but the
// audio thread.
namespace quarvel
{

/** How the message begins when a file could not even be opened. */
inline constexpr auto cannotCreateFile = "Cannot create output file: ";

/** What a write does with a symbolic link at the target's name. */
enum class AtALink
{
    /** Replaces the file that it leads to, as the user who made the link meant. */
    follow,
    /** Replaces the link itself and leaves what it leads to alone: in a folder that is QUARVEL's own, such as the
        cache, a link is nothing that QUARVEL made, and whatever it leads to is someone else's. */
    replace
};

/** `produce` fills the temporary file it is given, best with writeNewFile, and may read it back to check it. The
    temporary file is a hidden one with a name of its own and the target's extension, unless the caller names one that
    does not exist yet; either way it is created empty and exclusively before `produce` runs, and it is the only file
    that a failure deletes. Temporary files that killed writers left beside the target go on the way. */
juce::Result replaceFile (const juce::File& target,
                          const std::function<juce::Result (const juce::File& temporary)>& produce,
                          const juce::File& temporary = {}, AtALink = AtALink::follow);

/** Deletes the temporary files that killed writers left in a folder, as `replaceFile` does beside its target: regular
    files with the names that it gives, and nothing else, whatever it looks like. One that a write has touched within
    the last hour is kept: another instance may still be filling it. */
void removeStaleTemporaries (const juce::File& folder);

/** Fails when any write to the stream fails, whether or not `write` noticed. */
juce::Result writeFile (const juce::File& target, const std::function<juce::Result (juce::OutputStream&)>& write,
                        AtALink = AtALink::follow);

juce::Result writeFile (const juce::File& target, const void* data, size_t numBytes);

/** Writes a file that does not exist yet, or the empty temporary file that `replaceFile` made, with every write
    checked: the usual way to fill that temporary. */
juce::Result writeNewFile (const juce::File&, const std::function<juce::Result (juce::OutputStream&)>& write);

/** A stream that forwards to another, for writers that insist on owning theirs. */
std::unique_ptr<juce::OutputStream> borrowStream (juce::OutputStream&);

} // namespace quarvel
