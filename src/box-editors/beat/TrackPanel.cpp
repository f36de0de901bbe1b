/*
 * Builds, places and fills the controls of one beat track, and turns each edit into a call on the
 * actions that the owner passed in. Values come in through showTrack and leave through
 * actions.setValue under a beat key. The number fields all come from one table, which also drives
 * their loading, placing and captions. The constructor creates the controls without a final
 * height. layoutTrackRows then sets `top`, from which both the controls and the painted frame take
 * their place, so it has to run before the panel looks right.
 */
#include "box-editors/beat/TrackPanel.h"

#include "box-editors/NoteChoices.h"
#include "core/beat/BeatKeys.h"
#include "engine/keymaps/KeyMap.h"
#include "widgets/my/MyLookAndFeel.h"

namespace quarvel
{
namespace
{
// A row's index here is also its index in `fields`. initFields adds the fields in this order, and
// showTrack, layoutTrackRows and paint count through both together, so the fields must not be
// reordered on their own.
const NumberFieldRow<BeatTrackData> trackFields[] {
    { beatKeys::velocity, &BeatTrackData::velocity, { -1, 200 }, 13, "Track velocity", "velocity" },
    { beatKeys::humanVelocity, &BeatTrackData::humanVelocity, { 0, 100 }, 50, "Velocity humanization", "hum vel" },
    { beatKeys::humanTime, &BeatTrackData::humanTime, { 0, 100 }, 100, "Time humanization", "hum time" },
    { beatKeys::swing, &BeatTrackData::swing, { -1, 100 }, 150, "Swing", "swing" },
    { beatKeys::swingVelocity, &BeatTrackData::swingVelocity, { 0, 200 }, 190, "Track swing velocity", "velocity" },
    { beatKeys::shift, &BeatTrackData::shift, { -100, 100 }, 295, "Time shift", "shift" },
};

constexpr int gapBelowGrid = 8, firstRowY = 3, secondRowY = 35;

/** Where the frame's outline runs, from the top of the panel and in from the editor's sides. */
constexpr int frameTop = 1, frameHeight = 61, frameMargin = 11;
constexpr float frameThickness = 2.0f, frameCornerRadius = 4.0f;
constexpr int buttonWidth = 25;

/** The more tracks, the less room there is under the panel. */
MyScrollableCombo::PopupDirection popupDirectionFor (int numTracks)
{
    using enum MyScrollableCombo::PopupDirection;
    // Up to 18 tracks open the list below, 19 to 25 centre it, and 26 or more open it above.
    return numTracks < 19 ? below : numTracks < 26 ? centred : above;
}
} // namespace

TrackPanel::TrackPanel (Actions editorActions) : actions (std::move (editorActions))
{
    // The panel itself takes no clicks but its children do. Otherwise it would swallow the presses
    // meant for what lies under it, since it covers the whole editor.
    setInterceptsMouseClicks (false, true);

    noteCombo.setTooltip ("Select patch");
    // The note is stored before the action runs, so that a later loadNoteCombo selects the user's
    // choice again.
    noteCombo.setOnChange ([this] (int note) { actions.setValue (beatKeys::note, shownNote = note); });
    addAndMakeVisible (noteCombo);

    swingStepCombo.setTooltip ("Swing step");
    swingStepCombo.addItem ("-", BeatTrackData::followBeat);

    for (const auto step : { 1, 2, 4 })
        swingStepCombo.addItem (juce::String (step), step);

    swingStepCombo.setOnChange ([this] (int step) { actions.setValue (beatKeys::swingStep, step); });
    addAndMakeVisible (swingStepCombo);

    initButtons();
    initFields();
}

MyIconButton& TrackPanel::addButton (Glyph glyph, int x, const juce::String& tooltip)
{
    // The array owns the button, so the returned reference lasts as long as the panel. The y of 0
    // stands only until layoutTrackRows moves the button; x is final.
    auto& button = *buttons.add (new MyIconButton (WidgetTheme::iconButton1, glyph, {}, x, 0, buttonWidth));
    button.setTooltip (tooltip);
    addAndMakeVisible (button);
    return button;
}

void TrackPanel::initButtons()
{
    addButton (Glyph::expandLess, 196, "Previous patch").setOnMouseDown ([this] { actions.moveNote (-1, false); });
    addButton (Glyph::expandMore, 224, "Next patch").setOnMouseDown ([this] { actions.moveNote (1, false); });
    addButton (Glyph::chevronLeft, 252, "Previous patch of the same type")
        .setOnMouseDown ([this] { actions.moveNote (-1, true); });
    addButton (Glyph::chevronRight, 280, "Next patch of the same type")
        .setOnMouseDown ([this] { actions.moveNote (1, true); });
    addButton (Glyph::volumeUp, 315, "Preview patch").setOnMouseDown (actions.preview);
    addButton (Glyph::clear, 350, "Clear track").setOnMouseUp (actions.clear);

    addTrackButton = &addButton (Glyph::add, 378, "Add new track");
    addTrackButton->setOnMouseUp (actions.add);

    removeTrackButton = &addButton (Glyph::trash, 406, "Remove selected track");
    removeTrackButton->setOnMouseUp (actions.remove);
}

void TrackPanel::initFields()
{
    // The handler keeps a reference to its row, which is sound because the table has static
    // storage.
    for (const auto& row : trackFields)
        addAndMakeVisible (fields.add (new BeatNumberField (
            row.limits, row.tooltip, [this, &row] (int value) { actions.setValue (row.key, value); })));

    MyLookAndFeel::applyTextStyle (nameField);
    nameField.setTooltip ("Track Name");
    nameField.onTextChange = [this]
    {
        // Stores the new text and compares it with the old in one step. With "Kick" shown, a
        // report of "Kick" is dropped, while "Kick 2" is stored and passed on.
        if (const auto name = nameField.getText(); std::exchange (shownName, name) != name)
            actions.setValue (beatKeys::trackName, name);
    };
    addAndMakeVisible (nameField);
}

void TrackPanel::loadNoteCombo (const KeyMap* keyMap)
{
    // Refilling the list comes first, then the note from `shownNote` is selected in the new
    // entries.
    listNotes (noteCombo, keyMap);
    showChoice (noteCombo, shownNote);
}

void TrackPanel::showTrack (const BeatTrackData& track, const juce::String& name)
{
    shownNote = track.note;
    showChoice (noteCombo, shownNote);
    showChoice (swingStepCombo, track.swingStep);

    for (int i = 0; const auto& row : trackFields)
        fields[i++]->setValue (track.*row.value);

    // Loading a track must not count as an edit: `false` stops the change message, and the stored
    // name makes the handler ignore a report of the same text.
    shownName = name;
    nameField.setText (name, false);
}

void TrackPanel::layoutTrackRows (int rowsBottom, int numTracks)
{
    // For a grid that ends at 300, `top` is 308, the first row lies at 311, the second at 343, and
    // the frame runs from 309 to 370.
    top = rowsBottom + gapBelowGrid;

    noteCombo.popupDirection = swingStepCombo.popupDirection = popupDirectionFor (numTracks);
    noteCombo.setComboBounds (13, top + firstRowY, 180, 200);

    for (auto* button : buttons)
        button->setTopLeftPosition (button->getX(), top + firstRowY);

    for (int i = 0; const auto& row : trackFields)
        fields[i++]->setTopLeftPosition (row.x, top + secondRowY);

    swingStepCombo.setComboBounds (230, top + secondRowY, 60, 100);
    nameField.setBounds (335, top + secondRowY, 115, BeatNumberField::height);
    // The frame and captions are painted by the panel itself, so moving the children is not
    // enough.
    repaint();
}

void TrackPanel::enableButtons (bool canAdd, bool canRemove)
{
    // Both pointers are set in initButtons, which the constructor calls, so they are valid here.
    addTrackButton->setDisabled (! canAdd);
    removeTrackButton->setDisabled (! canRemove);
}

void TrackPanel::paint (juce::Graphics& g)
{
    // The outline is widened by half its thickness, 1 pixel on each side: in a panel 480 wide it
    // spans 10 to 470 instead of 11 to 469.
    const juce::Rectangle outline (frameMargin, top + frameTop, getWidth() - 2 * frameMargin, frameHeight);
    Shapes::drawRoundedRect (g, juce::Colour (0xFF222121), juce::Colours::black,
                             outline.toFloat().expanded (frameThickness / 2.0f), frameThickness, frameCornerRadius);

    for (int i = 0; const auto& row : trackFields)
        drawCaption (g, row.caption, *fields[i++]);

    if (! swingStepCombo.isOpen())
        drawCaption (g, "on note", swingStepCombo);

    drawCaption (g, "track name", nameField);
}
} // namespace quarvel
