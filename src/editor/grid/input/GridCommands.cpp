/*
 * Turns each grid command into edits, selection changes or a tempo conversion. Commands that
 * change boxes push an undo snapshot before the change. Cut, erase and paste then clear the
 * selection, while the conversions leave it alone. The paste preview is held here between the
 * commands that show and hide it, and goes when the selection is cleared.
 */
#include "editor/grid/input/GridCommands.h"

#include "editor/grid/edits/GridEdits.h"
#include "plugin/OrvAudioProcessor.h"

namespace quarvel
{
GridCommands::GridCommands (OrvAudioProcessor& owner) : processor (owner), context (owner.context) {}

void GridCommands::perform (GridCommand command)
{
    switch (command)
    {
        case GridCommand::deselect: return clearSelection();
        case GridCommand::paste: return paste();
        case GridCommand::showPastePreview: pastePreview = planBoxPaste (context); return;
        case GridCommand::hidePastePreview: pastePreview = {}; return;

        case GridCommand::copy: copySelectedBoxes (context, false); return clearSelection();

        case GridCommand::cut:
            context.undoHistory.push();
            // The copy must come first, since the deletion empties the very records that the
            // clipboard takes.
            copySelectedBoxes (context, true);
            deleteSelectedBoxes (processor);
            return clearSelection();

        case GridCommand::erase:
            // Ends a pending cut: the next paste is a plain copy and moves no references.
            context.boxClipboard.fromCut = false;
            context.undoHistory.push();
            deleteSelectedBoxes (processor);
            return clearSelection();

        case GridCommand::convertSelectedLoops:
            context.undoHistory.push();
            return tempoConversion.convertSelectedTempo();

        case GridCommand::convertAllLoops: context.undoHistory.push(); return tempoConversion.convertTempoAll();
    }
}

void GridCommands::clearSelection()
{
    context.selection = {};
    pastePreview = {};
    context.modalEvents.publish (ModalTypes::BoxesChanged);
}

void GridCommands::paste()
{
    // Planned afresh, as the preview may be absent or older than the present selection.
    const auto placement = planBoxPaste (context);

    if (context.selection.isEmpty() || placement.fit == Placement::Fit::blocked)
        return;

    // Only reached by a paste that goes ahead, so a refused one leaves no undo step.
    context.undoHistory.push();
    pasteBoxes (processor, placement);
    clearSelection();
}
} // namespace quarvel
