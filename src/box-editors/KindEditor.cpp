#include "box-editors/KindEditor.h"

#include "box-editors/BoxRecords.h"
#include "core/Values.h"
#include "plugin/OrvAudioProcessor.h"

namespace quarvel
{

KindEditor::KindEditor (OrvAudioProcessor& owner, BoxKind kindToEdit)
    : kind (kindToEdit), processor (owner), context (owner.context)
{
    setOpaque (true);

    // Otherwise a click on the background or on a button would put the caret into the first text field.
    setWantsKeyboardFocus (true);
}

void KindEditor::load (int id)
{
    boxId = id;
    loadBox();
    repaint();
}

void KindEditor::close (Pending pending)
{
    closeBox (pending);
    boxId = 0;
}

Box KindEditor::getBox() const
{
    return context.boxes.box (boxId);
}

void KindEditor::writeToBox (const juce::NamedValueSet& values)
{
    if (isLoaded())
        changeBox (context, boxId, values);
}

void KindEditor::exportRecord() const
{
    if (isLoaded())
        context.modalEvents.publish (ModalTypes::ExportLoop, toJson (getBox().record()));
}

} // namespace quarvel
