#pragma once

#include "widgets/kx/inputs/TextField.h"

namespace quarvel
{

/** A text field for a value of a box, which knows what the box holds. Message thread.

    That lets an edit elsewhere leave half-typed text alone, and lets a callback that arrives after another box has
    been loaded see that it has nothing to write.
*/
class BoxTextField : public kx::TextField
{
public:
    /** Replaces the text if the box's value has changed. */
    void showStored (const juce::String& text)
    {
        if (std::exchange (stored, text) != text)
            setText (text);
    }

    /** For taking up another box: the next value is shown whatever it is. */
    void reset() { stored.reset(); }

    bool isEdited() const { return stored && *stored != getText(); }

private:
    std::optional<juce::String> stored;
};

} // namespace quarvel
