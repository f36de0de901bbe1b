#pragma once

#include "box-editors/audio/views/BoxTextField.h"
#include "widgets/kx/buttons/Button.h"
#include "widgets/kx/inputs/Knob.h"
#include "widgets/kx/pickers/ColorPicker.h"
#include "widgets/kx/pickers/IconPicker.h"
#include "widgets/kx/pickers/Select.h"

namespace quarvel
{
class Box;
class SamplePlayerProcessor;

/** The settings of a sample or loop box that take effect at once. It has those that the two share, and rows for an
    editor to add its own. Message thread. */
class BoxForm final : public juce::Component
{
public:
    struct Column
    {
        int labelX, x, width;

        constexpr Column withWidth (int newWidth) const { return { labelX, x, newWidth }; }
    };

    static constexpr Column left { 15, 110, 150 }, right { 272, 382, 60 };

    /** A label's text and the width that it is given, which may reach under the control beside it. */
    struct Label
    {
        juce::String text;
        int width;
    };

    std::function<void (const juce::NamedValueSet&)> onEdit;
    std::function<void (int keyCode)> onKeyChosen;

    explicit BoxForm (int nameLabelWidth);

    template <typename Control>
    void addField (const Label& label, Control& control, Column column, int row)
    {
        place (label, control, control.getPreferredHeight(), column, row);
    }

    /** Goes `gap` pixels under the rows, or under the checkbox added before. It works only while the box has a
        file. */
    void addCheckbox (kx::Checkbox&, int gap);
    void disableWithoutFile (juce::Component& control) { fileControls.push_back (&control); }

    /** Forgets the last box, and marks the outputs that the host has not enabled. */
    void prepare (const SamplePlayerProcessor&);
    void show (const Box&);
    void setHasFile (bool);

    /** Reports a typed name now, rather than when the text field gets round to it. */
    void commitName();
    void closePopups();

    /** Where a label is drawn; empty for a text that no label has. */
    juce::Rectangle<int> getLabelBounds (const juce::String& text) const;

    void paint (juce::Graphics&) override;

private:
    struct PlacedLabel
    {
        juce::String text;
        juce::Rectangle<int> bounds;
    };

    void addPickers();
    void addSelects();
    void addKnob (kx::Knob&, const juce::Identifier& key, int x);
    void place (const Label&, juce::Component&, int height, Column, int row);

    /** A callback for any control that reports a number first. */
    auto writerOf (const juce::Identifier& key)
    {
        return [this, key] (int value, auto&&...) { onEdit ({ { key, value } }); };
    }

    BoxTextField nameField;
    kx::IconPicker iconPicker;
    kx::ColorPicker colourPicker;
    kx::Select outputSelect, keySelect;
    kx::SearchableSelect instrumentSelect;
    kx::Knob volumeKnob, panKnob;

    std::vector<PlacedLabel> labels;
    std::vector<juce::Component*> fileControls;
    int nextCheckboxY;
};

} // namespace quarvel
