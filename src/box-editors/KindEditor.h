#pragma once

#include "core/model/Box.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace quarvel
{
class Context;
class OrvAudioProcessor;

/** The editor of one kind of box, as the BoxEditor sees it. Message thread.

    It keeps the id of its box and never the record, so nothing it holds can outlive the model it came from.
*/
class KindEditor : public juce::Component
{
public:
    /** What becomes of changes that are not in the box yet. */
    enum class Pending
    {
        apply,
        discard ///< The box is being cleared or has been replaced: nothing may be written to it.
    };

    /** What an editor may ask of the frame. Both close the editor before they return. */
    std::function<void()> onClearBox;
    std::function<void()> onConvertKind; ///< a sample box into a loop box, or back

    /** Takes up a box of this editor's kind. Every load is followed by one close, before the next. */
    void load (int id);
    void close (Pending);

    /** 0 while closed. */
    int getBoxId() const { return boxId; }

    /** False while closed, and once something else has changed the box's kind. Text fields and dialogs answer late,
        so ask before writing. */
    bool isLoaded() const { return boxId != 0 && getBox().kind() == kind; }

    const BoxKind kind;

protected:
    KindEditor (OrvAudioProcessor&, BoxKind);

    /** `getBox` gives the box during both. */
    virtual void loadBox() = 0;
    virtual void closeBox (Pending) {}

    /** The box as it is now; an empty one while closed. */
    Box getBox() const;

    /** Writes into the box, if it is loaded. A void value removes its key. */
    void writeToBox (const juce::NamedValueSet&);

    /** Shows the box's record in the export dialog. */
    void exportRecord() const;

    OrvAudioProcessor& processor;
    Context& context;

private:
    int boxId = 0;
};

} // namespace quarvel
