/*
 * Drives the editing that sample and loop boxes share. Loading readies the preview and the audio,
 * fills the views from the box and then subscribes to the model, so that later edits come back
 * through showBox. Form edits go straight to the box and its template, while the conversion knobs
 * wait for Apply, Play or closing. A timer refreshes the playback display and, less often, checks
 * the file and the external app. A start requested during a conversion is kept as a fraction until
 * the loader is done.
 */
#include "box-editors/audio/AudioBoxEditor.h"

#include "box-editors/BoxRecords.h"
#include "box-editors/EditorLook.h"
#include "box-editors/audio/AudioBoxRecords.h"
#include "plugin/OrvAudioProcessor.h"

// Taking up a box, showing it and editing it. What goes through files and the loader is in AudioBoxEditorFiles.cpp.
namespace quarvel
{
namespace
{
constexpr int tickMs = 66;
// 15 ticks of 66 ms make a file check about once a second (990 ms).
constexpr int ticksPerFileCheck = 15;
} // namespace

// The base class is initialised first, so it reads the kind before the details are moved from. The
// file bar, form and knobs are built from the description, which must therefore stay declared
// ahead of them.
AudioBoxEditor::AudioBoxEditor (OrvAudioProcessor& owner, Description details, std::unique_ptr<BoxPreview> boxPreview)
    : KindEditor (owner, details.kind),
      description (std::move (details)),
      preview (std::move (boxPreview)),
      sampleTools (owner.sampleLoader)
{
    for (auto* part : std::initializer_list<juce::Component*> { &fileBar, &waveform, &form, &dspPanel })
        addAndMakeVisible (part);

    connectFileBar();
    form.onEdit = [this] (const juce::NamedValueSet& values) { storeFormValues (values); };
    form.onKeyChosen = [this] (int key)
    {
        // Both values are worked out before the write, so the new name is still derived from the
        // old key. Key 0 becomes a void value, which removes the key from the box.
        store ({ { boxKey::key, key != 0 ? juce::var (key) : juce::var() },
                 { boxKey::name, nameForKey (getBox(), key) } });
    };
    dspPanel.onApply = [this] { applyFilters (true); };
    waveform.onClick = [this] (double fraction)
    {
        if (preview->canSeek() && preview->getLength() > 0.0)
            preview->startAt (fraction);
    };
}

void AudioBoxEditor::connectFileBar()
{
    fileBar.openFile.onClick = [this] { handleOpenBtn (chooseFiles); };
    fileBar.openFolder.onClick = [this] { handleOpenBtn (chooseFolder); };
    fileBar.convert.onClick = [this] { kx::notify (onConvertKind); };
    fileBar.saveMetadata.onClick = [this] { saveMetadata(); };
    fileBar.clear.onClick = [this] { confirmClear(); };
    fileBar.play.onClick = [this] { play(); };

    fileBar.stop.onClick = [this]
    {
        // Without this, a conversion still under way would start the box again when it ends.
        resumeFraction.reset();
        preview->stop();
        showPlayback();
    };

    fileBar.openExternally.onClick = [this]
    {
        if (! externalApp.open (getFile()))
            reportExternalAppFailure();
    };
}

void AudioBoxEditor::paint (juce::Graphics& g)
{
    paintBoxPanel (g, getLocalBounds(), getBoxId());
}

void AudioBoxEditor::resized()
{
    fileBar.setBounds (0, 0, getWidth(), 69);
    waveform.setWaveformBounds ({ 15, 69, getWidth() - 30, 136 });
    form.setBounds (0, 234, getWidth(), 236);
    dspPanel.setBounds (25, 470, 412, 110);
}

void AudioBoxEditor::loadBox()
{
    preview->open (getBoxId());
    processor.sampleLoader.clearWrittenFiles();
    ensureAudio();

    // Read after ensureAudio, which may have just set the error flag in the record.
    const auto box = getBox();
    remember (templateValuesOf (context, box));
    form.prepare (processor.samplePlayer);
    showFile (context.fileOf (box));
    showBox (box);
    dspPanel.revert();
    showPlayback();

    // Subscribed last, so the writes made while loading do not trigger a second showing. The
    // isLoaded test covers an edit that has changed the kind of the box.
    modelSubscription = context.boxes.changes.subscribe (
        [this] (BoxModel::Change change)
        {
            if (change == BoxModel::Change::edited && isLoaded())
                showBox (getBox());
        });

    ticks = 0;
    startTimer (tickMs);
}

// Runs while the box id is still set, as the pending writes need it. With Pending::discard,
// neither the typed name nor the knobs reach the box.
void AudioBoxEditor::closeBox (Pending pending)
{
    stopTimer();
    form.closePopups();
    preview->close();

    if (pending == Pending::apply)
    {
        form.commitName();

        if (dspPanel.isPending())
        {
            applyFilters (false);

            if (processor.loopPlayer.isPlaying())
                processor.loopPlayer.stop();
        }
    }

    modelSubscription.unsubscribe();
    // Must follow applyFilters, which can set the fraction. One left behind would make a late
    // conversion start whichever box is loaded next.
    resumeFraction.reset();
    showFile ({});
    processor.sampleLoader.deleteSupersededFiles();
}

void AudioBoxEditor::showBox (const Box& box)
{
    // An edit that leaves the file alone, such as one of the volume, does not restart the file
    // watch or reload the waveform.
    if (const auto file = context.fileOf (box); file != getFile())
        showFile (file);

    form.show (box);
    dspPanel.setApplied (DspSettings::fromBox (box));
}

void AudioBoxEditor::showFile (const juce::File& file)
{
    // False for an empty path too, so showing an empty file on closing tells the form and the
    // knobs that there is none.
    const auto exists = file.existsAsFile();

    fileWatcher.watch (file);
    fileBar.showFile (file);
    waveform.showFile (file);
    form.setHasFile (exists);
    dspPanel.setHasFile (exists);
}

void AudioBoxEditor::showPlayback()
{
    fileBar.showPlayback (preview->isPlaying(), preview->isBlinkedOut());
    waveform.showPlayback (preview->getPosition(), preview->getLength());
    dspPanel.showAudio (context.samples.getBoxSlot (getBoxId()));
}

void AudioBoxEditor::timerCallback()
{
    if (! isLoaded())
        return;

    if (opening && processor.sampleLoader.isBusy())
        processor.updateProgressSpinner();

    if (++ticks == ticksPerFileCheck)
    {
        ticks = 0;
        checkFile();

        if (externalApp.checkForFailure())
            reportExternalAppFailure();
    }

    preview->update();
    showPlayback();
}

void AudioBoxEditor::store (const juce::NamedValueSet& values)
{
    // writeToBox makes this test itself, but remember does not: without it a late answer from a
    // text field would still change the template.
    if (! isLoaded())
        return;

    writeToBox (values);
    remember (values);
}

void AudioBoxEditor::remember (const juce::NamedValueSet& values)
{
    rememberInTemplate (context.settings, description.boxTemplate, values);
}

void AudioBoxEditor::storeFormValues (const juce::NamedValueSet& values)
{
    if (! isLoaded())
        return;

    store (values);

    // Read back after the write, because the edit may hold just one of the values while the loader
    // takes volume, pan and output together.
    const auto box = getBox();
    processor.sampleLoader.setBoxMix (box.id(), box.volume(), box.pan(), box.outputPair());

    if (! processor.samplePlayer.isOutputAvailable (box.outputPair()))
        processor.samplePlayer.stopBox (box.id());
}

void AudioBoxEditor::play()
{
    if (! processor.samplePlayer.isOutputAvailable (getBox().outputPair()))
        return;

    // Comes before the test of the conversion count, which applyFilters raises, so that the start
    // waits for the audio the knobs ask for.
    if (dspPanel.isPending())
        applyFilters (true);

    // New audio arrives silent, so a start must wait for it.
    if (conversions > 0)
        resumeFraction = resumeFraction.value_or (0.0);
    else
        preview->play();

    showPlayback();
}

void AudioBoxEditor::confirmClear()
{
    // The host may restore another project while the question stands.
    processor.showConfirm (description.clearTitle, description.clearQuestion, "OK",
                           [self = SafePointer<AudioBoxEditor> (this), id = getBoxId()] (bool confirmed)
                           {
                               // Ignored if the editor is gone, has been closed (its id is then 0)
                               // or shows another box.
                               if (confirmed && self != nullptr && self->getBoxId() == id)
                                   kx::notify (self->onClearBox);
                           });
}

} // namespace quarvel
