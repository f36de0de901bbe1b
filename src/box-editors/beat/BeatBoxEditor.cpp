/*
 * Connects the step grid, the track panel and the controls of a beat box to the box model. Edits
 * of the beat go through editBeat(), which changes the stored record and then refreshes the
 * decoded beat, the grid and the preview. It leaves the track panel alone, so moveNote(),
 * addTrack() and removeTrack() call selectTrack() after their edit. Changes from elsewhere arrive
 * through two subscriptions that last from loadBox() to closeBox().
 */
#include "box-editors/beat/BeatBoxEditor.h"

#include "box-editors/EditorLook.h"
#include "box-editors/NoteChoices.h"
#include "core/Values.h"
#include "core/beat/BeatKeys.h"
#include "plugin/OrvAudioProcessor.h"

namespace quarvel
{
namespace
{
/** The grid and its controls are drawn for a dark ground, whatever the theme. */
const juce::Colour background { 0xFF202528 };
} // namespace

BeatBoxEditor::BeatBoxEditor (OrvAudioProcessor& owner)
    : KindEditor (owner, BoxKind::beat),
      preview (owner.beats.noteRouter, [this] (auto position) { showPosition (position); })
{
    setLookAndFeel (&fieldLook);
    grid.onPress = [this] (StepGrid::Cell cell, juce::int64 timeMs) { pressCell (cell, timeMs); };

    addAndMakeVisible (grid);
    addChildComponent (trackPanel);
    addAndMakeVisible (controls);

    // Otherwise a click on a step or a button would put the caret into the first text field.
    for (auto* layer : getChildren())
        layer->setWantsKeyboardFocus (true);
}

BeatBoxEditor::~BeatBoxEditor()
{
    // JUCE needs a look to be released before it is destroyed.
    setLookAndFeel (nullptr);
}

BeatControls::Actions BeatBoxEditor::makeControlActions()
{
    // setBoxValue writes to the box itself, and setBeatValue to the beat record inside it, which
    // editBeat() has made sure is there.
    return {
        .setBoxValue = [this] (const auto& key, const auto& value) { setBoxValue (key, value); },
        .setBeatValue = [this] (const auto& key, const auto& value)
        { editBeat ([&] (const juce::var& beat) { beat.getDynamicObject()->setProperty (key, value); }); },
        .togglePreview = [this] { togglePreview(); },
        .load = [this] { openLibrary (ModalTypes::OpenLoadBeat); },
        .save = [this] { openLibrary (ModalTypes::OpenSaveBeat); },
        .exportBox = [this] { exportBox(); },
    };
}

TrackPanel::Actions BeatBoxEditor::makeTrackActions()
{
    // The selected track is looked up when an action runs, so the actions stay right as the
    // selection changes.
    return {
        .setValue = [this] (const auto& key, const auto& value) { setTrackValue (key, value); },
        .moveNote = [this] (int direction, bool sameType) { moveNote (direction, sameType); },
        .preview = [this] { previewTrackNote (grid.getSelectedTrack()); },
        .clear = [this]
        { editBeat ([this] (const juce::var& beat) { beatEdits::clearTrack (beat, grid.getSelectedTrack()); }); },
        .add = [this] { addTrack(); },
        .remove = [this] { removeTrack(); },
    };
}

void BeatBoxEditor::paint (juce::Graphics& g)
{
    paintEditorPanel (g, getLocalBounds().withTrimmedBottom (panelBottomMargin), background);
}

void BeatBoxEditor::resized()
{
    // The layers share the editor's coordinates, so selectTrack() can hand a height from the grid
    // to the track panel as it is.
    for (auto* layer : getChildren())
        layer->setBounds (getLocalBounds());
}

void BeatBoxEditor::loadBox()
{
    loadBeat();
    modalEvents =
        context.modalEvents.subscribe ([this] (ModalTypes type, const juce::var& payload) { handle (type, payload); });
    modelChanges = context.boxes.changes.subscribe ([this] (BoxModel::Change) { followModel(); });
}

void BeatBoxEditor::closeBox (Pending pending)
{
    modalEvents.unsubscribe();
    modelChanges.unsubscribe();
    preview.stop();

    if (pending == Pending::apply)
        rememberAsTemplate();
}

void BeatBoxEditor::loadBeat()
{
    // Decoding comes first, because selectTrack() and loadKeyMaps() read the decoded beat. The
    // selection is dropped, since its index may mean another track in the new beat.
    decodeTracks (getBox()[boxKey::data]);
    selectTrack (StepGrid::noTrack);
    loadKeyMaps();
}

void BeatBoxEditor::loadKeyMaps()
{
    const auto box = getBox();
    controls.loadGroups (processor.keyMapStore);
    controls.showBox (box, getDecoded());
    // Without a valid group there is no key map to look up, and the panel gets null.
    trackPanel.loadNoteCombo (isGroup (box.group()) ? &processor.keyMapStore.getGroupKeyMap (box.group()) : nullptr);
}

/** Our own edits change the beat in place. Another object means that a beat was imported or dropped on the box. */
void BeatBoxEditor::followModel()
{
    const auto box = getBox();

    if (! isLoaded() || box[boxKey::data].getDynamicObject() == getStored().getDynamicObject())
        return;

    loadBeat();
    preview.update (getStored(), box.group());
}

void BeatBoxEditor::handle (ModalTypes type, const juce::var& payload)
{
    if (type == ModalTypes::SettingsChanged)
        loadKeyMaps();

    if (type == ModalTypes::BeatLoaded && isRecord (payload) && isLoaded())
    {
        // Sets the beat and its group in one edit. The group comes from the settings, where
        // openLibrary() puts the box's own before it opens a dialog. The clone keeps later edits,
        // which work in place, from reaching the sender's object.
        context.boxes.editBox (getBoxId(),
                               [&] (juce::DynamicObject& record)
                               {
                                   record.setProperty (boxKey::data, payload.clone());
                                   record.setProperty (boxKey::group, context.settings.get (setting::beatGroup));
                               });
    }
}

void BeatBoxEditor::setBoxValue (const juce::Identifier& key, const juce::var& value)
{
    if (! isLoaded())
        return;

    context.boxes.setProperty (getBoxId(), key, value);
    rememberAsTemplate();

    // The preview and the list of notes both depend on the group, so they follow it at once.
    if (key == boxKey::group)
    {
        preview.update (getStored(), value);
        trackPanel.loadNoteCombo (&processor.keyMapStore.getGroupKeyMap (value));
    }
}

void BeatBoxEditor::editBeat (const std::function<void (const juce::var&)>& change)
{
    if (! isLoaded())
        return;

    // The change works on the box's own record, because a var shares its object. A box without a
    // beat first gets an empty record, so the change can count on having one.
    context.boxes.editBox (getBoxId(),
                           [&change] (juce::DynamicObject& record)
                           {
                               if (! isRecord (record.getProperty (boxKey::data)))
                                   record.setProperty (boxKey::data, makeRecord());

                               change (record.getProperty (boxKey::data));
                           });

    // The decoded beat is out of date until this has run, and the grid's presses and the buttons
    // rely on it.
    decodeTracks (getBox()[boxKey::data]);
    grid.repaint();
    preview.update (getStored(), getBox().group());
}

void BeatBoxEditor::setTrackValue (const juce::Identifier& key, const juce::var& value)
{
    editBeat ([&] (const juce::var& beat) { beatEdits::setTrackValue (beat, grid.getSelectedTrack(), key, value); });
}

void BeatBoxEditor::rememberAsTemplate()
{
    // Takes a clone, since later edits change the record in place and would alter the template
    // too.
    if (isLoaded())
        context.settings.set (setting::lastBeat, getBox().record().clone());
}

void BeatBoxEditor::pressCell (StepGrid::Cell cell, juce::int64 timeMs)
{
    const auto track = cell.track;

    switch (cell.column)
    {
        case StepGrid::Column::preview: return previewTrackNote (track);
        case StepGrid::Column::select:
            return selectTrack (track == grid.getSelectedTrack() ? StepGrid::noTrack : track);
        case StepGrid::Column::mute:
            return editBeat ([track] (const juce::var& beat) { beatEdits::toggleMute (beat, track); });
        case StepGrid::Column::solo:
            return editBeat ([track] (const juce::var& beat) { beatEdits::toggleSolo (beat, track); });
        case StepGrid::Column::steps: break;
    }

    // Only the step cells get this far. A click count of 1 takes the first velocity in the
    // settings, at index 0, and a count of 0 sets the velocity to 0, which clears the step.
    const auto isSet = getDecoded().tracks()[static_cast<size_t> (track)].steps.velocityAt (cell.step) > 0;
    const auto clicks = stepClicks.count (track, cell.step, isSet, timeMs);
    const auto velocity =
        clicks == 0 ? 0 : context.settings.get (setting::clickVelocity[static_cast<size_t> (clicks - 1)]);
    editBeat ([&] (const juce::var& beat) { beatEdits::setStep (beat, track, cell.step, velocity); });
}

void BeatBoxEditor::selectTrack (int track)
{
    const auto& beat = getDecoded();
    // An index outside the beat counts as no track and hides the panel. The buttons are updated in
    // either case, so that comes before the early return.
    const auto exists = juce::isPositiveAndBelow (track, beat.numTracks);

    grid.setSelectedTrack (exists ? track : StepGrid::noTrack);
    trackPanel.setVisible (exists);
    updateButtons();

    if (! exists)
        return;

    const auto name = readText (elementAt (getStored()[beatKeys::tracks], track)[beatKeys::trackName]);
    trackPanel.showTrack (beat.tracks()[static_cast<size_t> (track)], name);
    trackPanel.layoutTrackRows (grid.getRowsBottom(), beat.numTracks);
}

void BeatBoxEditor::addTrack()
{
    auto track = grid.getSelectedTrack();
    // If a track was added, the selection moves on by one, say from 2 to 3; otherwise it stays.
    // selectTrack() then lays out the panel for the new number of rows.
    editBeat ([&track] (const juce::var& beat) { track += beatEdits::addTrack (beat, track) ? 1 : 0; });
    selectTrack (track);
}

void BeatBoxEditor::removeTrack()
{
    const auto track = grid.getSelectedTrack();
    editBeat ([track] (const juce::var& beat) { beatEdits::removeTrack (beat, track); });
    // Removing index 3 of 4 tracks leaves 3, so index 2 is selected; removing index 1 keeps the
    // selection at 1.
    selectTrack (std::min (track, getDecoded().numTracks - 1));
}

void BeatBoxEditor::moveNote (int direction, bool sameType)
{
    const auto track = grid.getSelectedTrack();
    const auto note = BeatTrackData::fromVar (elementAt (getStored()[beatKeys::tracks], track)).note;
    const auto& keyMap = processor.keyMapStore.getGroupKeyMap (getBox().group());

    setTrackValue (beatKeys::note,
                   sameType ? neighbourOfSameType (keyMap, note, direction) : neighbourNote (note, direction));
    // Shows the new note in the panel, which setTrackValue() did not refresh.
    selectTrack (track);
    previewTrackNote (track);
}

void BeatBoxEditor::togglePreview()
{
    if (preview.isPlaying())
        preview.stop();
    else
        preview.start (getStored(), getBox().group());
}

void BeatBoxEditor::showPosition (std::optional<double> position)
{
    grid.setPosition (position);
    updateButtons();
}

void BeatBoxEditor::previewTrackNote (int track)
{
    if (const auto tracks = getDecoded().tracks(); juce::isPositiveAndBelow (track, tracks.size()))
        preview.playNote (tracks[static_cast<size_t> (track)].note, getBox().group());
}

void BeatBoxEditor::updateButtons()
{
    const auto numTracks = getDecoded().numTracks;
    const auto stopped = ! preview.isPlaying();
    controls.showPreviewing (! stopped);
    // Tracks can be added or removed only while the preview is stopped, and the last one has to
    // stay.
    trackPanel.enableButtons (stopped && numTracks < BeatData::maxTracks, stopped && numTracks > 1);
}

void BeatBoxEditor::openLibrary (ModalTypes dialog)
{
    const auto group = getBox().group();
    juce::var payload;

    if (dialog == ModalTypes::OpenSaveBeat)
    {
        payload = toBeatJson();
        payload.getDynamicObject()->setProperty (beatKeys::keyMap, processor.keyMapStore.getGroupKeyMapId (group));
    }

    preview.stop();
    // Must be stored before the dialog opens, as handle() reads the group from there once a beat
    // is loaded.
    context.settings.set (setting::beatGroup, group);
    context.modalEvents.publish (dialog, payload);
}

void BeatBoxEditor::exportBox()
{
    if (! isLoaded())
        return;

    // Works on a clone, so that swapping in the JSON form of the beat leaves the box itself
    // unchanged.
    const auto copy = getBox().record().clone();
    copy.getDynamicObject()->setProperty (boxKey::data, toBeatJson());
    context.modalEvents.publish (ModalTypes::ExportLoop, toJson (copy));
}
} // namespace quarvel
