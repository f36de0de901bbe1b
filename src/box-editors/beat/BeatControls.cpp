/*
 * Lays out the box row and the beat row, and carries values both ways between them and the editor.
 * What the user changes leaves through the actions as a key and a value; nothing is stored here
 * but the name last shown. showBox() brings the stored values back into the controls. The number
 * fields are driven by one table, whose order ties each row to its field when it is created,
 * filled and captioned.
 */
#include "box-editors/beat/BeatControls.h"

#include "box-editors/NoteChoices.h"
#include "core/beat/BeatKeys.h"
#include "core/model/Box.h"
#include "core/model/BoxTexts.h"
#include "engine/keymaps/KeyMapStore.h"
#include "widgets/BoxChoices.h"
#include "widgets/my/MyLookAndFeel.h"

namespace quarvel
{
namespace
{
// A row added here gets its field, its value and its caption without further code. The limits clip
// what is typed: 250 as velocity becomes 200.
const NumberFieldRow<BeatData> beatFields[] {
    { beatKeys::velocity, &BeatData::velocity, { 0, 200 }, 155, "Velocity [%]", "" },
    { beatKeys::swing, &BeatData::swing, { 0, 100 }, 265, "Swing", "swing" },
    { beatKeys::swingVelocity, &BeatData::swingVelocity, { 0, 200 }, 305, "Track swing velocity", "velocity" },
};

constexpr int stepCounts[] { 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 18, 20, 22, 24, 26, 28, 32 };
constexpr int quantizations[] { 4, 8, 16, 32 };
constexpr int swingSteps[] { 1, 2, 4 };

// The checkbox and the icon buttons have the same 10 and 40 written into their initialisers in the
// header, so moving a row takes a change in both places.
constexpr int boxRowY = 10, beatRowY = 40;
} // namespace

// The actions are moved in before the rows are built, because initButtons() hands them to the
// buttons right away.
BeatControls::BeatControls (Actions editorActions) : actions (std::move (editorActions))
{
    // The first flag is for this component, the second for its children. With the first one true,
    // it would swallow the presses meant for whatever lies under it.
    setInterceptsMouseClicks (false, true);
    initBoxRow();
    initBeatRow();
    initButtons();
}

void BeatControls::initBoxRow()
{
    MyLookAndFeel::applyTextStyle (nameField);
    nameField.setBounds (10, boxRowY, 145, BeatNumberField::height);
    nameField.onTextChange = [this] { nameChanged(); };
    addAndMakeVisible (nameField);

    for (const auto colour : boxColours)
        colourPicker.addColour (colour);

    colourPicker.setPickerBounds (160, boxRowY, 100, 4);
    colourPicker.setOnChange ([this] (int colour) { actions.setBoxValue (boxKey::color, colour); });
    addAndMakeVisible (colourPicker);

    groupCombo.setComboBounds (215, boxRowY, 100, 150);
    groupCombo.setOnChange ([this] (int group) { actions.setBoxValue (boxKey::group, group); });
    addAndMakeVisible (groupCombo);

    loopCheckbox.setOnMouseUp (
        [this]
        {
            // The handler flips the checkbox itself, and must do so before reading the state that
            // goes into the box.
            loopCheckbox.setSelected (! loopCheckbox.isSelected());
            actions.setBoxValue (boxKey::loop, loopCheckbox.isSelected());
        });
    addAndMakeVisible (loopCheckbox);
}

void BeatControls::initBeatRow()
{
    const auto initCombo = [this] (MyScrollableCombo& combo, const juce::Identifier& key, const char* tooltip,
                                   std::span<const int> values, const char* prefix)
    {
        // The value doubles as the item's id, so a choice reports the number to store: picking
        // "1/16" sends 16.
        for (const auto value : values)
            combo.addItem (prefix + juce::String (value), value);

        combo.setTooltip (tooltip);
        // The callback keeps a reference to the key long after this call, so a temporary
        // identifier must not be passed.
        combo.setOnChange ([this, &key] (int value) { actions.setBeatValue (key, value); });
        addAndMakeVisible (combo);
    };

    initCombo (stepsCombo, beatKeys::steps, "Steps", stepCounts, "");
    initCombo (quantizationCombo, beatKeys::quantization, "Quantization", quantizations, "1/");
    initCombo (swingStepCombo, beatKeys::swingStep, "Swing step", swingSteps, "");
    stepsCombo.setComboBounds (85, beatRowY, 65, 250);
    quantizationCombo.setComboBounds (195, beatRowY, 65, 116);
    swingStepCombo.setComboBounds (345, beatRowY, 60, 90);

    for (const auto& row : beatFields)
    {
        // The array owns the field, and the callback refers to a row of the static table, which
        // outlives it.
        auto* field = fields.add (new BeatNumberField (
            row.limits, row.tooltip, [this, &row] (int value) { actions.setBeatValue (row.key, value); }));
        field->setTopLeftPosition (row.x, beatRowY);
        addAndMakeVisible (field);
    }
}

void BeatControls::initButtons()
{
    const auto initButton = [this] (MyIconButton& button, const char* tooltip, const std::function<void()>& action)
    {
        button.setTooltip (tooltip);
        button.setOnMouseUp (action);
        addAndMakeVisible (button);
    };

    initButton (loadButton, "Load beat", actions.load);
    initButton (saveButton, "Save beat", actions.save);
    initButton (exportButton, "Import/export beat", actions.exportBox);
    initButton (playButton, "Play/stop beat", actions.togglePreview);
}

void BeatControls::nameChanged()
{
    // The notification comes later than the keystroke, when the field may already show another box's name.
    if (nameField.getText() == shownName)
        return;

    // The name is cut first and written back without a notification, so a repeated notification
    // for the same text ends at the check above.
    shownName = nameField.getText().substring (0, maxBoxNameLength);
    nameField.setText (shownName, false);
    actions.setBoxValue (boxKey::name, shownName);
}

void BeatControls::loadGroups (const KeyMapStore& keyMaps)
{
    listGroups (groupCombo, keyMaps);
}

void BeatControls::showBox (const Box& box, const BeatData& beat)
{
    // Has to change together with the field. Otherwise a late notification would take this box's
    // name for something typed and store it again.
    shownName = box.name();
    nameField.setText (shownName, false);
    colourPicker.setSelectedId (box.color(), false);
    showChoice (groupCombo, box.group());
    loopCheckbox.setSelected (box.loops());

    showChoice (stepsCombo, beat.steps);
    showChoice (quantizationCombo, beat.quantization);
    showChoice (swingStepCombo, beat.swingStep);

    // Fields were added in table order, so counting along the rows finds the right one. setValue()
    // does not report, so showing a beat does not edit it.
    for (int i = 0; const auto& row : beatFields)
        fields[i++]->setValue (beat.*row.value);
}

// The button has one action for both states, so only its icon has to follow the preview.
void BeatControls::showPreviewing (bool previewing)
{
    playButton.setIcon (previewing ? Glyph::stop : Glyph::play);
    stepsCombo.setDisabled (previewing);
}

void BeatControls::paint (juce::Graphics& g)
{
    // A caption fills the 10 pixels above its control and reaches 10 past either side: for the
    // swing field at x 265, 35 wide, it spans 255 to 310.
    for (int i = 0; const auto& row : beatFields)
        drawCaption (g, row.caption, *fields[i++]);

    drawCaption (g, "steps", swingStepCombo);
}
} // namespace quarvel
