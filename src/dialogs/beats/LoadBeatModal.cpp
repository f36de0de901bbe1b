/*
 * Lets the user pick a library beat, hear it with other notes, tempo and speed, and import it. The
 * browser's choice goes through selectVariant() to the audition and the preview, while a new group
 * and the note buttons go through setNoteMap(). Both paths reach updateTranslation(), which hands
 * the combined maps to the shared router. show() resets the audition and starts the timer that
 * moves the playhead; hide() stops both and clears the router's maps. Import publishes the beat
 * with its notes already mapped.
 */
#include "dialogs/beats/LoadBeatModal.h"

#include "core/beat/BeatKeys.h"
#include "plugin/OrvAudioProcessor.h"

namespace quarvel
{
namespace
{
constexpr int playheadPeriodMs = 50;
constexpr double halfSpeed = 0.5, normalSpeed = 1.0, doubleSpeed = 2.0;

/** A copy of a library pattern that plays the notes it was auditioned with. */
juce::var withMappedNotes (const juce::var& pattern, const NoteMaps& maps)
{
    // A juce::var shares its objects by reference, so the notes are written into a deep clone and
    // the library's pattern keeps its own.
    const auto copy = pattern.clone();

    for (const auto& track : *copy[beatKeys::tracks].getArray())
        track.getDynamicObject()->setProperty (beatKeys::note, maps.apply (BeatTrackData::fromVar (track).note));

    return copy;
}
} // namespace

LoadBeatModal::LoadBeatModal (OrvAudioProcessor& owner)
    : MyModal ("LOAD BEAT", 620, 400, "Import"),
      processor (owner),
      router (owner.beats.noteRouter),
      audition (router, owner.settings),
      browser (owner.beatLibrary, owner.settings)
{
    browser.onVariantChosen = [this] (int id) { selectVariant (id); };
    box.addAndMakeVisible (browser);

    preview.setBounds (420, 200, 185, 185);
    box.addAndMakeVisible (preview);

    groupSelector.setComboBounds (415, 5, 200, 200);
    groupSelector.setOnChange ([this] (int id) { selectGroup (id); });
    box.addAndMakeVisible (groupSelector);

    initButtons();
}

LoadBeatModal::~LoadBeatModal()
{
    // The window can close while the dialog is open, and the player outlives it.
    if (isVisible())
        router.setNoteMaps ({});
}

void LoadBeatModal::initButtons()
{
    auto& keyMaps = processor.keyMapStore;

    const std::pair<MyButtonBase&, std::function<void()>> actions[] {
        { playButton, [this] { audition.isPlaying() ? audition.stop() : audition.play(); } },
        { dawButton, [this] { audition.setTempoSource (true); } },
        { presetButton, [this] { audition.setTempoSource (false); } },
        { halfSpeedButton, [this] { audition.setSpeed (halfSpeed); } },
        { normalSpeedButton, [this] { audition.setSpeed (normalSpeed); } },
        { doubleSpeedButton, [this] { audition.setSpeed (doubleSpeed); } },
        { resetButton, [this] { setNoteMap (identityNoteTable(), nullptr); } },
        { groupsButton, [this, &keyMaps] { setNoteMap (keyMaps.randomSameTypeNoteTable (group), &groupsButton); } },
        { randomButton, [this, &keyMaps] { setNoteMap (keyMaps.randomNoteTable (group), &randomButton); } },
        { translationCheckbox,
          [this]
          {
              translationCheckbox.setSelected (! translationCheckbox.isSelected());
              updateTranslation();
          } },
    };

    for (const auto& [button, action] : actions)
    {
        // The action is copied into the callback because the array ends with this method.
        // updateButtons() follows each action, so the buttons show the new state at once and not
        // only at the next tick.
        button.setOnMouseUp (
            [this, run = action]
            {
                run();
                updateButtons();
            });
        box.addAndMakeVisible (button);
    }
}

void LoadBeatModal::show()
{
    translationCheckbox.setSelected (true);
    audition.setTempoSource (true);
    audition.setSpeed (normalSpeed);
    fillGroupSelector();
    browser.refill();

    startTimer (playheadPeriodMs);
    MyModal::show();
}

void LoadBeatModal::hide()
{
    stopTimer();
    audition.stop();
    preview.setPlayhead ({});
    router.setNoteMaps ({});

    MyModal::hide();
    processor.context.modalEvents.publish (ModalTypes::BeatModalClosed);
}

void LoadBeatModal::okClicked()
{
    if (audition.getBeat().isVoid())
        return;

    // The group is stored before BeatLoaded goes out, so a receiver that reads the setting finds
    // the new one. hide() publishes BeatModalClosed, which therefore comes after the beat.
    processor.settings.set (setting::beatGroup, group);
    processor.context.modalEvents.publish (ModalTypes::BeatLoaded, withMappedNotes (audition.getBeat(), maps));
    hide();
}

void LoadBeatModal::fillGroupSelector()
{
    groupSelector.clear();

    for (int number = 1; number <= numGroups; ++number)
        groupSelector.addItem (juce::String (number) + " - " + processor.keyMapStore.getGroupKeyMapName (number),
                               number);

    // The editor leaves its box's group here. A note map is kept for as long as the group it was made for.
    const auto boxGroup = processor.settings.get (setting::beatGroup);
    groupSelector.setSelectedId (boxGroup, boxGroup != group);
    // selectGroup() is not meant to run for an unchanged group, since it would reset the note map,
    // so the router is given the group here.
    router.setGroup (group);
}

void LoadBeatModal::selectVariant (int variantId)
{
    audition.setBeat (variantId == BeatLibrary::noPreset ? juce::var()
                                                         : processor.beatLibrary.buildPattern (variantId));
    preview.setBeat (audition.getBeat());
    updateTranslation();
    updateButtons();
}

void LoadBeatModal::selectGroup (int newGroup)
{
    group = newGroup;
    router.setGroup (group);
    // A random map was made for the old group, so a new group starts with unchanged notes and both
    // latches off.
    setNoteMap (identityNoteTable(), nullptr);
}

void LoadBeatModal::setNoteMap (const NoteTable& map, const MyButton* latch)
{
    maps.groupMap = map;
    preview.setNoteMap (map);
    // The addresses are compared, so at most one of the two buttons is lit, and a null latch puts
    // out both.
    groupsButton.setSelected (latch == &groupsButton);
    randomButton.setSelected (latch == &randomButton);
    updateTranslation();
}

void LoadBeatModal::updateTranslation()
{
    // The mapping depends on the beat and on the group, so this method has to run after a change
    // of either.
    const auto mapping = processor.keyMapStore.findMidiMapping (audition.getBeat(), group);
    translationCheckbox.setDisabled (! mapping);

    // Without a mapping the disabled checkbox may still be ticked; the identity table then makes
    // the translation change nothing.
    maps.translationMap = mapping.value_or (identityNoteTable());
    maps.translationOn = translationCheckbox.isSelected();
    router.setNoteMaps (maps);
}

void LoadBeatModal::updateButtons()
{
    const auto playing = audition.isPlaying();
    playButton.setDisabled (audition.getBeat().isVoid());
    playButton.setIcon (playing ? Glyph::stop : Glyph::play);
    playButton.setText (playing ? "Stop" : "Play");
    playButton.setSelected (playing);

    dawButton.setSelected (audition.followsProject());
    presetButton.setSelected (! audition.followsProject());
    // Comparing doubles exactly works here because the speed is set from these same constants.
    halfSpeedButton.setSelected (audition.getSpeed() == halfSpeed);
    normalSpeedButton.setSelected (audition.getSpeed() == normalSpeed);
    doubleSpeedButton.setSelected (audition.getSpeed() == doubleSpeed);
    box.repaint();
}

void LoadBeatModal::timerCallback()
{
    // The router is asked, not the audition: in the pause before a restart the playhead is hidden,
    // while the button still says Stop.
    preview.setPlayhead (router.isPlaying() ? std::optional (router.getPosition()) : std::nullopt);

    // The engine can stop the player too.
    if (playButton.isSelected() != audition.isPlaying())
        updateButtons();
}

void LoadBeatModal::paintBox (juce::Graphics& g)
{
    g.setColour (juce::Colour (0x1AFFFFFF));
    g.fillRect (415, 60, 200, 80);
    g.fillRect (415, 145, 200, 35);

    g.setColour (juce::Colour (0x99FFFFFF));
    // The speed is left out of this number: a beat at 120 BPM and half speed shows 120 and plays
    // at 60.
    g.drawText (juce::String (audition.getTempo()) + " BPM", 430, 67, 70, 30, juce::Justification::centredLeft);
}
} // namespace quarvel
