/*
 * Lays out and fills the controls that loop and sample boxes have in common, and reports what the
 * user changes in them. Rows are placed by number in one of two columns, knobs by their x
 * position, and checkboxes below the rows in the order they are added. An editor adds its own
 * controls to the same grid, calls prepare() to renew the outputs and clear leftovers, and then
 * show() to fill in a box. Most controls report through writerOf(), while the name and the key
 * take paths of their own.
 */
#include "box-editors/audio/views/BoxForm.h"

#include "box-editors/EditorLook.h"
#include "core/model/Box.h"
#include "core/model/BoxTexts.h"
#include "engine/voices/SamplePlayerProcessor.h"
#include "widgets/AudioBoxChoices.h"
#include "widgets/BoxChoices.h"

namespace quarvel
{
namespace
{
constexpr int rowHeight = 28, labelHeight = 25, labelY = 1, controlY = 3;
constexpr int numRows = 6;

/** Each list may open wider than its select, up to these widths. */
constexpr float outputsPopupWidth = 160.0f, keysPopupWidth = 260.0f, instrumentsPopupWidth = 200.0f;
} // namespace

// Checkboxes begin under the six rows, at 3 + 6 * 28 = 171. Rows 0 to 4 of the left column are
// partly or wholly taken here, so an editor's own fields go into what is left.
BoxForm::BoxForm (int nameLabelWidth)
    : volumeKnob (volumeKnobOptions()), panKnob (panKnobOptions()), nextCheckboxY (controlY + numRows * rowHeight)
{
    setWantsKeyboardFocus (true); // or a click on a knob would put the caret into the name

    nameField.onTextChange = [this] (const juce::String&) { commitName(); };
    addField ({ "Name:", nameLabelWidth }, nameField, left, 0);

    addPickers();
    addSelects();
    addKnob (volumeKnob, boxKey::vol, 290);
    addKnob (panKnob, boxKey::pan, 360);
}

void BoxForm::addPickers()
{
    addBoxIcons (iconPicker);
    iconPicker.setTooltip ("Icon picker");
    iconPicker.onChange = writerOf (boxKey::icon);
    addField ({ "Icon:", 100 }, iconPicker, left, 1);

    addBoxColours (colourPicker);
    colourPicker.setTooltip ("Colour picker");
    colourPicker.onChange = writerOf (boxKey::color);
    addField ({ "Color:", 100 }, colourPicker, left, 2);
}

void BoxForm::addSelects()
{
    outputSelect.setTooltip ("Audio output channels");
    outputSelect.popupWidth = outputsPopupWidth;
    outputSelect.onChange = writerOf (boxKey::out);
    addField ({ "Outputs:", 100 }, outputSelect, left, 3);

    addInstrumentCategories (instrumentSelect);
    instrumentSelect.setTooltip ("Instrument type");
    instrumentSelect.popupWidth = instrumentsPopupWidth;
    instrumentSelect.onChange = writerOf (boxKey::instrument);
    addField ({ "Instr. type:", 100 }, instrumentSelect, left, 4);

    addKeys (keySelect);
    keySelect.setTooltip ("Key / Scale");
    keySelect.popupWidth = keysPopupWidth;
    // A key is passed on as a code instead of being written directly, so its handler decides what
    // gets stored.
    keySelect.onChange = [this] (int code, const juce::String&) { onKeyChosen (code); };
    addField ({ "Key:", 110 }, keySelect, right, 3);
}

void BoxForm::addKnob (kx::Knob& knob, const juce::Identifier& key, int x)
{
    knob.onValueChange = writerOf (key);
    knob.setTopLeftPosition (x, 0);
    addAndMakeVisible (knob);
    disableWithoutFile (knob);
}

// Stacks a checkbox under the one before it, so the order of the calls decides the order on
// screen. The gap is extra space above it. The width is rounded up, since rounding down could cut
// off the end of the text.
void BoxForm::addCheckbox (kx::Checkbox& checkbox, int gap)
{
    checkbox.setBounds (left.x, nextCheckboxY + gap, juce::roundToInt (std::ceil (checkbox.getContentWidth())),
                        checkbox.getPreferredHeight());
    nextCheckboxY = checkbox.getBottom();
    addAndMakeVisible (checkbox);
    disableWithoutFile (checkbox);
}

// Row 3 puts the label at 1 + 3 * 28 = 85 and the control at 87. The label is just noted here and
// drawn later by paint(), so it is no child component.
void BoxForm::place (const Label& label, juce::Component& control, int height, Column column, int row)
{
    labels.push_back ({ label.text, { column.labelX, labelY + row * rowHeight, label.width, labelHeight } });
    control.setBounds (column.x, controlY + row * rowHeight, column.width, height);
    addAndMakeVisible (control);
}

void BoxForm::prepare (const SamplePlayerProcessor& player)
{
    nameField.reset();
    iconPicker.clearSearch();
    // The list is rebuilt because the available outputs depend on the player. Without clearing it
    // first, the pairs would be added again at each call.
    outputSelect.clear();
    addOutputPairs (outputSelect, [&player] (int pair) { return player.isOutputAvailable (pair); });
}

void BoxForm::show (const Box& box)
{
    nameField.showStored (box.name());
    iconPicker.setSelectedIcon (box.icon());
    colourPicker.setSelectedId (box.color());
    outputSelect.setSelectedId (box.outputPair());
    instrumentSelect.setSelectedId (box.instrument());
    keySelect.setSelectedId (box.key());
    volumeKnob.setValue (box.volume());
    panKnob.setValue (box.pan());
}

void BoxForm::setHasFile (bool hasFile)
{
    // Covers the controls that were registered with disableWithoutFile(). Name, icon, colour and
    // the selects made here are not among them and stay usable in an empty box.
    for (auto* control : fileControls)
        control->setEnabled (hasFile);
}

void BoxForm::commitName()
{
    if (! nameField.isEdited())
        return;

    // The name is cut before it is both shown and reported, so the field cannot display more than
    // the box receives.
    const auto name = nameField.getText().substring (0, maxBoxNameLength);
    nameField.setText (name);
    onEdit ({ { boxKey::name, name } });
}

void BoxForm::closePopups()
{
    // Finds the drop-downs by type, so those that an editor has added to the form are closed as
    // well, with no list to maintain.
    for (auto* child : getChildren())
        if (auto* dropDown = dynamic_cast<kx::DropDown*> (child))
            dropDown->closePopup();
}

juce::Rectangle<int> BoxForm::getLabelBounds (const juce::String& text) const
{
    const auto label = std::ranges::find (labels, text, &PlacedLabel::text);
    // A text that no label has gives an empty rectangle. The match is exact, including the colon,
    // and the first of two equal labels wins.
    return label != labels.end() ? label->bounds : juce::Rectangle<int>();
}

void BoxForm::paint (juce::Graphics& g)
{
    setEditorText (g, kx::activeTheme().textSize);

    for (const auto& label : labels)
        g.drawText (label.text, label.bounds, juce::Justification::centredLeft);
}

} // namespace quarvel
