/*
 * Decides from the selection, the clipboard and the undo history which page commands are possible,
 * and runs them. perform asks canPerform first, then sends a grid message, opens a dialog or does
 * the work here. Copy, cut, paste, erase and deselect are messages to the grid, while conversions,
 * history steps and metadata are handled by the private methods. The selected ids are read from
 * the context at each use and never kept, so both halves see the current selection.
 */
#include "box-editors/page/PageActions.h"

#include "box-editors/BoxRecords.h"
#include "plugin/OrvAudioProcessor.h"
#include "samples/metadata/MetadataWriter.h"

namespace quarvel
{
namespace
{
constexpr auto saveMetadataTitle = "Save Metadata";
constexpr int maxErrorsShown = 3;

bool hasContent (const Box& box)
{
    return ! box.isEmpty() && ! box.hasError();
}

// Wider than hasContent: a box with an error can be erased but not copied or cut, even if it also
// counts as empty.
bool canBeErased (const Box& box)
{
    return ! box.isEmpty() || box.hasError();
}

juce::String counted (int count, const juce::String& noun)
{
    // Gives "1 file", but "0 files" and "3 files".
    return juce::String (count) + " " + noun + (count == 1 ? "" : "s");
}
} // namespace

PageActions::PageActions (OrvAudioProcessor& owner) : processor (owner), context (owner.context) {}

bool PageActions::canPerform (PageCommand command) const
{
    const auto holds = [this] (BoxKind kind) { return context.selectionHasBoxOfType (kind); };
    const auto hasSelection = ! context.selection.isEmpty();

    switch (command)
    {
        case PageCommand::edit: return holds (BoxKind::sample) || holds (BoxKind::loop);
        case PageCommand::copy:
        case PageCommand::cut: return ! selectedIds (hasContent).empty();
        case PageCommand::paste: return hasSelection && ! context.boxClipboard.records.empty();
        case PageCommand::erase: return ! selectedIds (canBeErased).empty();
        case PageCommand::toSamples:
        case PageCommand::changeTempo: return holds (BoxKind::loop);
        case PageCommand::toLoops: return holds (BoxKind::sample);
        case PageCommand::deselect: return hasSelection;
        case PageCommand::undo: return context.undoHistory.canUndo();
        case PageCommand::redo: return context.undoHistory.canRedo();
        case PageCommand::saveMetadata: return ! taggableIds().empty();
    }

    // Reached only by a value without a case above, which is thereby refused.
    return false;
}

void PageActions::perform (PageCommand command)
{
    // Callers need not check first: a keyboard shortcut arrives here even while its button is
    // disabled.
    if (! canPerform (command))
        return;

    switch (command)
    {
        case PageCommand::edit: return arrangeBoxes();
        case PageCommand::copy: return processor.sendLaunchpadMessage (GridCommand::copy);
        case PageCommand::paste: return processor.sendLaunchpadMessage (GridCommand::paste);
        case PageCommand::cut: return processor.sendLaunchpadMessage (GridCommand::cut);
        case PageCommand::erase: return processor.sendLaunchpadMessage (GridCommand::erase);
        case PageCommand::toSamples: return convertLoopsToSamples();
        case PageCommand::toLoops: return convertSamplesToLoops();
        case PageCommand::changeTempo: return processor.openChangeTempoDialog();
        case PageCommand::deselect: return processor.sendLaunchpadMessage (GridCommand::deselect);
        case PageCommand::undo:
        case PageCommand::redo: return stepThroughHistory (command);
        case PageCommand::saveMetadata: return askToSaveMetadata();
    }
}

std::vector<int> PageActions::selectedIds (const std::function<bool (const Box&)>& matches) const
{
    // Filters a local list, so the selection itself stays as it is. With 3, 5 and 8 selected and 5
    // empty, hasContent leaves 3 and 8.
    auto ids = context.selectedBoxIds();
    std::erase_if (ids, [&] (int id) { return ! matches (context.boxes.box (id)); });
    return ids;
}

std::vector<int> PageActions::selectedIds (BoxKind kind) const
{
    return selectedIds ([kind] (const Box& box) { return box.kind() == kind && ! box.hasError(); });
}

std::vector<int> PageActions::taggableIds() const
{
    return selectedIds ([this] (const Box& box)
                        { return box.hasFile() && ! box.hasError() && isAudioFileExtension (context.fileOf (box)); });
}

void PageActions::arrangeBoxes()
{
    if (processor.loopPlayer.isPlaying())
        publishPlayerEvent ({ PlayerEvent::Stop });

    processor.openEditBoxDialog();
}

void PageActions::convertLoopsToSamples()
{
    // Pushed once and before the first change, so that the whole selection is one step in the
    // history.
    context.undoHistory.push();
    publishPlayerEvent ({ PlayerEvent::Stop });

    // The ids are collected once, before the loop starts. Boxes that stop being loops along the
    // way therefore do not disturb the list being walked.
    for (const auto id : selectedIds (BoxKind::loop))
        convertToSample (processor, id);
}

void PageActions::convertSamplesToLoops()
{
    // The history entry has to come before the converter changes any box.
    context.undoHistory.push();
    loopConverter.convert (selectedIds (BoxKind::sample));
}

void PageActions::stepThroughHistory (PageCommand direction)
{
    if (direction == PageCommand::undo)
        context.undoHistory.undo();
    else
        context.undoHistory.redo();

    // The reload follows the step because it is the restored boxes that may lack their voices. The
    // selection is dropped last.
    processor.sampleLoader.reloadMissingVoices();
    processor.sendLaunchpadMessage (GridCommand::deselect);
}

void PageActions::askToSaveMetadata()
{
    // This count serves the question only. saveMetadata collects the ids again, so it writes to
    // what is selected when the user confirms.
    const auto count = static_cast<int> (taggableIds().size());

    processor.showConfirm (saveMetadataTitle, "Save metadata to " + counted (count, "selected file") + "?", "Save",
                           [self = juce::WeakReference (this)] (bool confirmed)
                           {
                               // The answer may come after this object is gone; the weak reference
                               // is then null and nothing is written.
                               if (confirmed && self != nullptr)
                                   self->saveMetadata();
                           });
}

void PageActions::saveMetadata()
{
    juce::StringArray errors;

    for (const auto id : taggableIds())
    {
        const auto box = context.boxes.box (id);
        // Each file adds one entry, which is empty when there is no error to report.
        errors.add (writeSampleMetadata (context.fileOf (box), box.record(), box.kind() == BoxKind::loop));
    }

    // Without this, successful files would be counted as failures below.
    errors.removeEmptyStrings();

    // The count covers all failures but the messages stop at maxErrorsShown: five failures give "5
    // files failed to save metadata." and the first three messages.
    if (! errors.isEmpty())
        processor.showAlert (saveMetadataTitle, counted (errors.size(), "file") + " failed to save metadata.\n"
                                                    + errors.joinIntoString ("\n", 0, maxErrorsShown));
}

} // namespace quarvel
