/*
 * Keeps a box's audio in step with its file and settings. Loading, applying the knobs, opening a
 * file and a change on disk can each lead to reloadAudio, which counts the jobs given to the
 * loader and resumes playback after the last. A callback may find another box loaded, or none, so
 * it checks before it touches the views.
 */
#include "box-editors/audio/AudioBoxEditor.h"

#include "box-editors/audio/AudioBoxRecords.h"
#include "plugin/OrvAudioProcessor.h"
#include "samples/SkippedFiles.h"
#include "samples/metadata/MetadataWriter.h"

// The editor's dealings with the box's file and with the loader, whose jobs may end after the editor has moved on.
namespace quarvel
{

void AudioBoxEditor::ensureAudio()
{
    const auto box = getBox();
    const auto source = sourceOf (context, box);
    const auto slot = context.samples.getBoxSlot (box.id());

    if (! source.file.existsAsFile())
    {
        // A sample that still has audio in its slot counts as playable without its file. A loop is
        // flagged here just when it names no file.
        const auto isUnplayable = ! box.hasFile() || (kind == BoxKind::sample && slot == nullptr);

        if (isUnplayable && ! box.hasError())
            writeToBox ({ { boxKey::error, true } });
    }
    else if (slot == nullptr)
    {
        processor.sampleLoader.loadFileIntoBox (box.id());
    }
    else if ((box.hasError() || slot->slotKey != makeSlotKey (source)) && ! preview->isPlaying())
    {
        // Reached if the box carries an error although its file exists, or if the slot was made
        // from other settings than the box has now. Stale audio is left alone while it plays.
        reloadAudio (box.id());
    }
}

void AudioBoxEditor::applyFilters (bool showSpinner)
{
    if (! isLoaded())
        return;

    // Noted before the reload, and as a fraction because the converted audio may differ in length:
    // 3 of 12 gives 0.25. A length of 0 resumes from the start.
    if (const auto length = preview->getLength(); preview->isPlaying())
        resumeFraction = length > 0.0 ? preview->getPosition() / length : 0.0;

    store (valuesFor (dspPanel.getPending()));
    reloadAudio (getBoxId(), showSpinner ? "Applying Filters" : "");
}

void AudioBoxEditor::reloadAudio (int id, const juce::String& spinnerTitle, bool fromSource)
{
    const auto showsSpinner = spinnerTitle.isNotEmpty();

    if (showsSpinner)
        processor.showSpinner (spinnerTitle);

    // Counted before the job is handed over, so that the callback has its own job to take off.
    ++conversions;
    sampleTools.reloadBox (id, fromSource,
                           [this, showsSpinner]
                           {
                               if (showsSpinner)
                                   processor.hideSpinnerOnly();

                               // The count drops first, so it stays right even if the editor has
                               // closed meanwhile. With several jobs under way, just the last to
                               // end goes on to resume playback.
                               if (--conversions > 0 || ! isLoaded())
                                   return;

                               // Taking the fraction out empties it, so one request leads to one
                               // start.
                               if (const auto fraction = std::exchange (resumeFraction, std::nullopt))
                                   preview->startAt (*fraction);

                               showPlayback();
                           });
}

void AudioBoxEditor::checkFile()
{
    if (opening || conversions > 0 || ! fileWatcher.checkForChange())
        return;

    waveform.showFile (getFile());
    processor.sampleLoader.deleteConvertedFile (getBoxId());
    reloadAudio (getBoxId(), "Reloading File", true);
}

void AudioBoxEditor::handleOpenBtn (const Chooser& choose)
{
    // Must be read before silenceAll, which would change the answer.
    const auto wasPlaying = preview->isPlaying();
    context.samples.silenceAll();

    if (processor.loopPlayer.isHostPlaying())
        return;

    opening = true;
    choose (getBoxId(),
            [this, id = getBoxId(), wasPlaying] (const OpenedFiles& opened)
            {
                opening = false;
                processor.hideSpinnerOnly();

                // The first result decides whether the box is refreshed; skipped files are
                // reported either way.
                if (opened.first.processed && ! opened.first.error)
                    onFileLoaded (id, wasPlaying);

                if (! opened.skipped.isEmpty())
                    processor.showAlert (description.skippedTitle, opened.skipped.describe (description.plural));
            });
}

void AudioBoxEditor::onFileLoaded (int id, bool wasPlaying)
{
    // Done for the box that was opened, even if the editor has moved on. It also comes before the
    // template is updated, so that the template takes the values left after the reset.
    if (resetConversionForNewFile (context, id))
        reloadAudio (id);

    if (! isLoaded() || id != getBoxId())
        return;

    remember (templateValuesOf (context, getBox()));
    showFile (getFile()); // The same path may have been chosen again, for a file that has changed or come back.
    showBox (getBox());
    dspPanel.revert();
    fileOpened (wasPlaying);
}

void AudioBoxEditor::saveMetadata()
{
    // An empty text means that the metadata was written.
    if (const auto error = writeSampleMetadata (getFile(), getBox().record(), kind == BoxKind::loop);
        error.isNotEmpty())
        processor.showAlert ("Save Metadata", error);
}

void AudioBoxEditor::reportExternalAppFailure()
{
    processor.showAlert ("Open in External App", "The file is not an audio file, or no application could open it.");
}

} // namespace quarvel
