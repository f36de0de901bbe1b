#pragma once

#include <juce_core/juce_core.h>

#include <optional>

// How QUARVEL opens files that come from outside. Only regular files are read: a folder, FIFO, socket or device is
// refused at once, without waiting for a writer, and so is a file larger than the caller's bound for its kind. Any
// thread but the audio thread.
namespace quarvel
{

/** True for a regular file, or a link that ends in one. */
bool isRegularFile (const juce::File&);

/** Why a file cannot be read within the bound, naming it; empty when it can. */
juce::String whyUnreadable (const juce::File&, juce::int64 maxBytes);

/** A stream over the file as it was when it was opened: it never reads past the size seen then. Null when
    `whyUnreadable` finds a reason, which goes to `reason` when given. */
std::unique_ptr<juce::InputStream> openRegularFile (const juce::File&, juce::int64 maxBytes,
                                                    juce::String* reason = nullptr);

/** The whole file, under the same conditions. */
std::optional<juce::MemoryBlock> readRegularFile (const juce::File&, juce::int64 maxBytes,
                                                  juce::String* reason = nullptr);

} // namespace quarvel
