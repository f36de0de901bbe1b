#pragma once

#include "core/model/BoxKind.h"
#include "core/voices/SampleFile.h"

// Writing what was found out about a file into a box. Message thread.
namespace quarvel
{
class Context;

enum class FillMode
{
    replace, ///< the file's values, and the default mix, take the place of the box's
    merge    ///< they fill only the keys that the box lacks
};

/** Makes the box a sample or loop box for a file that was read. Keys that a file has no say in are kept. */
void fillBoxFromFile (Context&, int boxId, const SampleFile&, BoxKind, FillMode);

/** The first empty box after this one, on any page; 0 when there is none. */
int findFreeBox (const Context&, int boxId);

enum class KindConversion
{
    done = 1,
    needsReload = 2, ///< the tempo had to be adjusted, so the audio must be converted again
    impossible = 3   ///< the box is unchanged
};

/** Turns a sample box into a loop box or back. It reads only the file's header and metadata. When it is impossible,
    `whyNot` gets a sentence for the user. */
KindConversion convertBoxKind (Context&, int boxId, BoxKind newKind, juce::String* whyNot = nullptr);
} // namespace quarvel
