/*
 * Builds a dialog of three panels whose controls write to optional fields in pending, one field
 * per control. The constructor fills, places and wires up the controls, then disables those that
 * do not apply to the selected kinds of box. Changes end in updateApplyButton(), which keeps Apply
 * off while pending is empty. Apply reads the text fields once more, hands pending's values to the
 * boxes and closes; the boxes stay untouched until then.
 */
#include "dialogs/boxes/EditBoxContent.h"

#include "core/model/BoxTexts.h"
#include "plugin/OrvAudioProcessor.h"
#include "widgets/AudioBoxChoices.h"
#include "widgets/BoxChoices.h"
#include "widgets/kx/Panel.h"

namespace quarvel
{
namespace
{
/** A titled panel with rows of controls. */
struct Section
{
    // Rows start 32 below the panel's top and are 28 apart: common.control (2) is (10 + 85, 10 +
    // 32 + 56), so (95, 98).
    juce::Point<int> at (int x, int row) const { return bounds.getPosition().translated (x, 32 + 28 * row); }
    juce::Point<int> control (int row) const { return at (controlX, row); }

    const char* title;
    juce::Rectangle<int> bounds;
    int controlX;
};

/** How tall the lists of this dialog may open; the box editors let theirs open wider instead. */
constexpr float outputsPopupHeight = 160.0f, instrumentsPopupHeight = 200.0f, keysPopupHeight = 260.0f,
                lengthsPopupHeight = 160.0f;

const Section common { "Common", { 10, 10, 560, 158 }, 85 };
const Section loop { "Loop", { 10, 178, 275, 150 }, 115 };
const Section sample { "Sample", { 295, 178, 275, 150 }, 115 };

struct Label
{
    const char* text;
    const Section& section;
    int row;
    int x = 15;
};

// Rows match those passed to control() and at() in the init methods, so moving a control means
// moving its label here. The key shares row 3 with the instrument type and has its own x.
const Label labels[] {
    { "Icon:", common, 0 },          { "Color:", common, 1 },        { "Outputs:", common, 2 },
    { "Instr. type:", common, 3 },   { "Key:", common, 3, 255 },     { "Group No:", loop, 0 },
    { "Duration [bars]:", loop, 1 }, { "Original Tempo:", loop, 2 }, { "Choke samples:", sample, 0 },
};

void enableAll (std::initializer_list<juce::Component*> controls, bool shouldBeEnabled)
{
    for (auto* control : controls)
        control->setEnabled (shouldBeEnabled);
}
} // namespace

EditBoxContent::EditBoxContent (OrvAudioProcessor& processorToEdit)
    : DialogContent ("Edit Box Content", 580, 368, "Cancel"),
      processor (processorToEdit),
      volumeKnob (volumeKnobOptions()),
      panKnob (panKnobOptions())
{
    initCommonSection();
    initLoopSection();
    initSampleSection();
    enableForSelection();

    applyBtn.onClick = [this]
    {
        readTextFields(); // They report their changes late.
        pending.apply (processor.context, processor.sampleLoader);
        close();
    };

    placeButtons ({ &closeBtn, &applyBtn }, { .width = 90, .right = 14, .bottom = 4 });
    updateApplyButton();
}

// Holds a reference into pending, which is declared before the controls and so outlives them. The
// trailing pack swallows further callback arguments, letting drop-downs and knobs share it. The
// return type is deduced, so this body has to stay above its callers.
auto EditBoxContent::recordIn (std::optional<int>& field)
{
    return [this, &field] (int value, const auto&...)
    {
        field = value;
        updateApplyButton();
    };
}

template <typename DropDown>
void EditBoxContent::addChoice (DropDown& choice, const juce::String& tooltip, juce::Point<int> position, int width,
                                std::optional<int>& field)
{
    choice.setTooltip (tooltip);
    choice.clearSelection();
    // Wired up after clearSelection(), so that clearing cannot count as an edit.
    choice.onChange = recordIn (field);
    place (choice, position, width);
}

void EditBoxContent::addKnob (kx::Knob& knob, int right, std::optional<int>& field)
{
    const auto size = knob.getPreferredSize();

    // Shows the default, though the boxes may hold other values; the callback comes after it so
    // that this is not recorded.
    knob.setValue (knob.getOptions().defaultValue);
    knob.onValueChange = recordIn (field);
    knob.setBounds (right - size, common.control (0).y, size, size);
    addAndMakeVisible (knob);
}

void EditBoxContent::addCheckbox (kx::Checkbox& checkbox, const juce::String& tooltip, juce::Point<int> position,
                                  std::optional<bool>& field)
{
    checkbox.setTooltip (tooltip);
    checkbox.onClick = [this, &checkbox, &field]
    {
        // Unticking stores false, which is not the same as untouched: two clicks leave a value
        // that will be written.
        field = checkbox.isSelected();
        updateApplyButton();
    };

    place (checkbox, position, static_cast<int> (std::ceil (checkbox.getContentWidth())));
}

void EditBoxContent::initCommonSection()
{
    constexpr int width = 150;

    // The choices go in before addChoice() clears the selection and attaches the callback.
    addBoxIcons (iconPicker);
    addBoxColours (colorPicker);
    addOutputPairs (outputCombo, [this] (int pair) { return processor.samplePlayer.isOutputAvailable (pair); });
    addInstrumentCategories (instrumentCombo);
    addKeys (keyCombo);
    outputCombo.popupMaxHeight = outputsPopupHeight;
    instrumentCombo.popupMaxHeight = instrumentsPopupHeight;
    keyCombo.popupMaxHeight = keysPopupHeight;

    addChoice (iconPicker, "Icon", common.control (0), width, pending.icon);
    addChoice (colorPicker, "Color", common.control (1), width, pending.color);
    addChoice (outputCombo, "Audio outputs", common.control (2), width, pending.out);
    addChoice (instrumentCombo, "Instrument type", common.control (3), width, pending.instrument);
    addChoice (keyCombo, "Key / Scale", common.at (285, 3), 70, pending.key);

    // Pan goes first, because the volume knob is placed from its x. With a size of 40, pan spans
    // 430 to 470 and volume 382 to 422.
    addKnob (panKnob, common.bounds.getRight() - 100, pending.pan);
    addKnob (volumeKnob, panKnob.getX() - 8, pending.vol);
}

void EditBoxContent::initLoopSection()
{
    constexpr int width = 80;

    addLoopGroups (groupCombo);
    addLoopLengths (lengthCombo);
    lengthCombo.popupMaxHeight = lengthsPopupHeight;
    addChoice (groupCombo, "Group number", loop.control (0), width, pending.group);
    addChoice (lengthCombo, "Duration [bars]", loop.control (1), width, pending.length);

    obpmField.setTooltip ("Original tempo (BPM)");
    obpmField.editor.setInputRestrictions (3, "0123456789");
    obpmField.onTextChange = [this] (const auto&) { readTextFields(); };
    place (obpmField, loop.control (2), width);

    addCheckbox (loopCheckbox, "Loop", loop.control (3), pending.loop);
}

void EditBoxContent::initSampleSection()
{
    chokeField.setTooltip ("Choke samples (IDs, comma separated)");
    chokeField.editor.setInputRestrictions (100, "0123456789,");
    chokeField.onTextChange = [this] (const auto&)
    {
        chokeTouched = true;
        readTextFields();
    };
    place (chokeField, sample.control (0), 140);

    addCheckbox (velocityCheckbox, "Enable velocity", sample.control (1), pending.enableVel);
    addCheckbox (offCheckbox, "Stop on Note Off", sample.control (2), pending.off);
}

void EditBoxContent::enableForSelection()
{
    const auto selectionHas = [&context = processor.context] (BoxKind kind)
    {
        return std::ranges::any_of (context.selectedBoxIds(),
                                    [&] (int id) { return context.boxes.box (id).kind() == kind; });
    };

    // A mixed selection enables both panels, and PendingBoxEdit keeps each field to its own kind
    // of box. With neither kind selected, only the icon, colour, output, pan and volume controls
    // stay open for editing.
    const auto hasLoop = selectionHas (BoxKind::loop), hasSample = selectionHas (BoxKind::sample);

    enableAll ({ &groupCombo, &lengthCombo, &obpmField, &loopCheckbox }, hasLoop);
    enableAll ({ &chokeField, &velocityCheckbox, &offCheckbox }, hasSample);
    enableAll ({ &instrumentCombo, &keyCombo }, hasLoop || hasSample);
}

void EditBoxContent::paintContent (juce::Graphics& g)
{
    const auto& theme = kx::activeTheme();

    for (const auto* section : { &common, &loop, &sample })
    {
        kx::Panel::draw (g, kx::PanelVariant::Inset, section->bounds);
        g.setColour (kx::themeColour (kx::ColourRole::text));
        g.setFont (theme.boldFont);
        g.drawText (section->title, section->bounds.withTrimmedTop (5).withHeight (20), juce::Justification::centred);
    }

    // The panel titles have left the bold font set.
    g.setFont (theme.regularFont);

    for (const auto& label : labels)
        drawLabel (g, label.text, label.section.at (label.x, label.row).translated (0, -2), 120);
}

void EditBoxContent::readTextFields()
{
    const auto tempo = obpmField.getText().getIntValue();
    // An empty field or 0 withdraws the tempo edit, so Apply goes off again if nothing else is
    // pending.
    pending.obpm = tempo > 0 ? std::optional (tempo) : std::nullopt;

    // Non-empty text counts even before the late callback has set chokeTouched. Once that is set,
    // an emptied field is read too, which lets the user clear the choke list.
    if (chokeTouched || chokeField.getText().isNotEmpty())
        pending.choke = parseChokeList (chokeField.getText());

    updateApplyButton();
}

void EditBoxContent::updateApplyButton()
{
    applyBtn.setEnabled (! pending.isEmpty());
}

} // namespace quarvel
