/*
 * Builds the form that edits one note box and lets it be heard. Most changes go through store(),
 * which writes them to the box and to the template in the settings. The note list and the step
 * buttons meet in setNote(), which also takes the new note's name from the key map of the box's
 * group; that is why a new group or changed settings refill the note list. A preview button acts
 * first and plays afterwards, and heldNote keeps what was started until stopNote() ends it.
 */
#include "box-editors/simple/NoteBoxEditor.h"

#include "assets/IconIndex.h"
#include "box-editors/BoxRecords.h"
#include "box-editors/NoteChoices.h"
#include "plugin/OrvAudioProcessor.h"
#include "widgets/BoxChoices.h"

namespace quarvel
{
namespace
{
// Applies to typed names only; setNote() stores a key map's abbreviation uncut.
constexpr int maxNameLength = 5;
constexpr int lastOfferedIcon = 155;
constexpr int noteRowY = 10, nameRowY = 45, lookRowY = 85;
constexpr int fieldX = 85, fieldWidth = 185, stepButtonWidth = 25;
} // namespace

NoteBoxEditor::NoteBoxEditor (OrvAudioProcessor& owner)
    : FormEditor (owner, BoxKind::note, "Note Box ", { 400, nameRowY })
{
    addTextField (nameField, fieldX, nameRowY, fieldWidth);
    nameField.onTextChange = [this] { storeTypedName(); };

    initButtons();
    initPickers();
    initCombos();
}

void NoteBoxEditor::initCombos()
{
    noteCombo.setComboBounds (fieldX, noteRowY, fieldWidth, 250);
    noteCombo.setOnChange ([this] (int note) { setNote (note); });
    addAndMakeVisible (noteCombo);

    groupCombo.setComboBounds (195, lookRowY, 195, 150);
    groupCombo.setOnChange (
        [this] (int group)
        {
            // The group must be in the box first, because loadNoteCombo() reads it back from there
            // to pick the key map. The box keeps its note and name.
            store ({ { boxKey::group, group } });
            loadNoteCombo();
        });
    addAndMakeVisible (groupCombo);
}

void NoteBoxEditor::initPickers()
{
    for (const auto colour : boxColours)
        colourPicker.addColour (colour);

    colourPicker.setPickerBounds (fieldX, lookRowY, 100, 4);
    colourPicker.setOnChange ([this] (int colour) { store ({ { boxKey::color, colour } }); });
    addAndMakeVisible (colourPicker);

    // The blank icon is on offer too, as the way to take an icon off again; see setIcon().
    for (int index = icon::blank; index <= lastOfferedIcon; ++index)
        iconPicker.addIcon (index);

    iconPicker.setPickerBounds (140, lookRowY, 186, 5);
    iconPicker.setTooltip ("Icon picker");
    iconPicker.setOnChange ([this] (int index) { setIcon (index); });
    addAndMakeVisible (iconPicker);
}

void NoteBoxEditor::initButtons()
{
    const auto addStepButton = [this] (Glyph glyph, int x, std::function<void()> step) {
        addPreviewButton (glyph, {}, { x, noteRowY }, stepButtonWidth, std::move (step));
    };

    // At either end of the range the step has no effect but the note still sounds: from note 0,
    // setNote() refuses -1 and the press plays note 0 again.
    addStepButton (Glyph::expandLess, 280, [this] { setNote (getBox().note() - 1); });
    addStepButton (Glyph::expandMore, 308, [this] { setNote (getBox().note() + 1); });
    addStepButton (Glyph::chevronLeft, 336, [this] { stepToSameType (-1); });
    addStepButton (Glyph::chevronRight, 364, [this] { stepToSameType (1); });
    addPreviewButton (Glyph::volumeUp, "Play", { 281, nameRowY }, 110, [] {});
}

void NoteBoxEditor::addPreviewButton (Glyph glyph, const juce::String& text, juce::Point<int> position, int width,
                                      std::function<void()> action)
{
    auto* button = previewButtons.add (
        std::make_unique<MyIconButton> (WidgetTheme::iconButton1, glyph, text, position.x, position.y, width));

    button->setOnMouseDown (
        [this, action = std::move (action)]
        {
            // The action comes first because playNote() reads the note from the box, so a step
            // button sounds the note it has moved to.
            action();
            playNote();
        });
    button->setOnMouseUp ([this] { stopNote(); });
    addAndMakeVisible (button);
}

void NoteBoxEditor::paintLabels (juce::Graphics& g) const
{
    drawLabel (g, "Midi Note:", 10, 6, fieldX - 10);
    drawLabel (g, "Name:", 10, 43);
    drawLabel (g, "Color:", 10, 81);
}

void NoteBoxEditor::loadBox()
{
    const auto box = getBox();

    // Loading a box is enough to make its name, icon and note the template. Its colour and group
    // get there only when they are changed in this form.
    rememberInTemplate (context.settings, setting::lastNote,
                        { { boxKey::name, box.name() },
                          { boxKey::iconPresent, box.hasNoteIcon() },
                          { boxKey::iconNo, box.noteIcon() },
                          { boxKey::no, box.note() } });

    showName (box.name());
    colourPicker.setSelectedId (box.color(), false);
    iconPicker.setSelectedIcon (box.hasNoteIcon() ? box.noteIcon() : icon::blank, false);
    loadGroups();

    // The settings dialog gives groups their names and key maps.
    keyMapSubscription = context.modalEvents.subscribe (
        [this] (ModalTypes type, const juce::var&)
        {
            if (type == ModalTypes::SettingsChanged)
                loadGroups();
        });
}

// Stops a note still sounding, whether or not edits are kept. A name that the field has not
// reported yet is stored only for Pending::apply and is otherwise dropped.
void NoteBoxEditor::closeBox (Pending pending)
{
    keyMapSubscription.unsubscribe();
    stopNote();

    if (pending == Pending::apply)
        storeTypedName();
}

// Also runs while the box stays open, after a change of settings, so the stored group and note are
// selected again once their lists have been refilled.
void NoteBoxEditor::loadGroups()
{
    listGroups (groupCombo, processor.keyMapStore);
    showChoice (groupCombo, getBox().group());
    loadNoteCombo();
}

void NoteBoxEditor::loadNoteCombo()
{
    const auto box = getBox();

    // A box whose group is not a valid one has no key map, so the list is then built without one.
    listNotes (noteCombo, isGroup (box.group()) ? &processor.keyMapStore.getGroupKeyMap (box.group()) : nullptr);
    showChoice (noteCombo, box.note());
}

// Sets knownName together with the field, so that a late report finds them equal and stores
// nothing. The false keeps the text field from announcing this as typing.
void NoteBoxEditor::showName (const juce::String& name)
{
    knownName = name;
    nameField.setText (name, false);
}

void NoteBoxEditor::store (const juce::NamedValueSet& values)
{
    // Without a loaded box the template must stay as it is too, so this leaves before both writes.
    if (! isLoaded())
        return;

    writeToBox (values);
    rememberInTemplate (context.settings, setting::lastNote, values);
}

void NoteBoxEditor::setNote (int note)
{
    // Leaving on an unchanged note also protects a typed name, which the key map's abbreviation
    // would otherwise replace.
    if (! juce::isPositiveAndBelow (note, numNotes) || note == getBox().note())
        return;

    // This sets knownName, which store() writes below, so the box gets the note and its name in
    // one change.
    showName (processor.keyMapStore.getGroupKeyMap (getBox().group()).getNote (note).abbr);
    showChoice (noteCombo, note);
    store ({ { boxKey::no, note }, { boxKey::name, knownName } });
}

void NoteBoxEditor::stepToSameType (int direction)
{
    const auto box = getBox();
    // The result passes the checks in setNote(), so getting the current note back changes nothing.
    setNote (neighbourOfSameType (processor.keyMapStore.getGroupKeyMap (box.group()), box.note(), direction));
}

void NoteBoxEditor::setIcon (int index)
{
    // Blank only clears the flag and leaves the icon number unwritten. A real icon writes both, so
    // that the flag and the number agree.
    if (index == icon::blank)
        store ({ { boxKey::iconPresent, false } });
    else
        store ({ { boxKey::iconPresent, true }, { boxKey::iconNo, index } });
}

void NoteBoxEditor::storeTypedName()
{
    // The field reports late, perhaps after it has been filled from another box.
    if (nameField.getText() == knownName)
        return;

    // The cut name goes back into the field as well: "Cowbell" becomes "Cowbe" in the field, in
    // knownName and in the box.
    showName (nameField.getText().substring (0, maxNameLength));
    store ({ { boxKey::name, knownName } });
}

void NoteBoxEditor::playNote()
{
    // There is room for one held note, so an earlier one has to end before it is overwritten.
    stopNote();

    if (! isLoaded())
        return;

    const auto box = getBox();
    // Keeps the note and group as they are now, since the box may change before the button is
    // released.
    heldNote =
        NoteEvent { .noteOn = true, .note = box.note(), .velocity = randomPreviewVelocity(), .group = box.group() };
    publishNoteEvent (*heldNote);

    // Without this, nothing would be heard until an instrument has been connected to the group.
    processor.beats.noteRouter.strikeDrum (heldNote->note, heldNote->velocity);
}

// The exchange empties heldNote, so a second call, such as closing the box after the button was
// released, publishes nothing.
void NoteBoxEditor::stopNote()
{
    // It ends the note that was started, which a pad or a restore may have taken out of the editor since.
    if (const auto held = std::exchange (heldNote, std::nullopt))
        publishNoteEvent ({ .sampleOffset = 1, .noteOn = false, .note = held->note, .group = held->group });
}

} // namespace quarvel
