#pragma once

#include "dialogs/DialogContent.h"
#include "dialogs/boxes/PendingBoxEdit.h"
#include "widgets/kx/inputs/Knob.h"
#include "widgets/kx/inputs/TextField.h"
#include "widgets/kx/pickers/ColorPicker.h"
#include "widgets/kx/pickers/IconPicker.h"
#include "widgets/kx/pickers/Select.h"

namespace quarvel
{
class OrvAudioProcessor;

/** Edits all the selected boxes at once. Every control starts blank, and only those that the user touches are written.
    Message thread. */
class EditBoxContent final : public DialogContent
{
public:
    explicit EditBoxContent (OrvAudioProcessor&);

private:
    void initCommonSection();
    void initLoopSection();
    void initSampleSection();
    void enableForSelection();
    void paintContent (juce::Graphics&) override;

    /** A control's callback, which stores its first argument in a field of `pending`. */
    auto recordIn (std::optional<int>&);

    template <typename DropDown>
    void addChoice (DropDown&, const juce::String& tooltip, juce::Point<int>, int width, std::optional<int>&);
    void addKnob (kx::Knob&, int right, std::optional<int>&);
    void addCheckbox (kx::Checkbox&, const juce::String& tooltip, juce::Point<int>, std::optional<bool>&);

    void readTextFields();
    void updateApplyButton();

    OrvAudioProcessor& processor;
    PendingBoxEdit pending;
    bool chokeTouched = false; // Tells a field that was emptied from one that was left alone.

    kx::IconPicker iconPicker;
    kx::ColorPicker colorPicker;
    kx::Select outputCombo, keyCombo;
    kx::SearchableSelect instrumentCombo;
    kx::Knob volumeKnob, panKnob;

    kx::Select groupCombo, lengthCombo;
    kx::TextField obpmField;
    kx::Checkbox loopCheckbox { "Loop" };

    kx::TextField chokeField;
    kx::Checkbox velocityCheckbox { "Enable Velocity" }, offCheckbox { "Stop on Note Off" };

    kx::Button applyBtn { kx::ButtonVariant::Primary, "Apply" };
};

} // namespace quarvel
