#pragma once

#include "widgets/kx/buttons/Button.h"
#include "widgets/kx/inputs/TextField.h"

namespace quarvel
{
class OrvAudioProcessor;

/** The field that sets the arrangement's length. A length that loses nothing applies at once; one that would cut off
    clips waits for Apply, and asks. Message thread. */
class TimelineLengthEditor final : public juce::Component
{
public:
    explicit TimelineLengthEditor (OrvAudioProcessor&);

    /** Shows the present length in place of whatever was typed. */
    void updateFromModel();

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    void initStepButton (kx::Button&, const juce::String& tooltip, int step);
    void stepLength (int step);
    void checkLength();
    void applyChange();
    void confirmReduction (int numBars, int usedBars);
    void showApply (bool shouldShow);

    int typedLength() const { return barsField.getText().getIntValue(); }
    int currentLength() const;
    int usedLength() const;

    OrvAudioProcessor& processor;

    kx::TextField barsField { kx::TextFieldVariant::Large };
    kx::Button increaseButton { kx::ButtonVariant::StepIcon, {}, icon::add };
    kx::Button decreaseButton { kx::ButtonVariant::StepIcon, {}, icon::remove };
    kx::Button applyButton { kx::ButtonVariant::SmallPrimary, "Apply" };
};
} // namespace quarvel
