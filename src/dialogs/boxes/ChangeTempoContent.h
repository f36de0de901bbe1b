#pragma once

#include "dialogs/DialogContent.h"
#include "widgets/kx/inputs/TextField.h"

namespace quarvel
{
class OrvAudioProcessor;

/** Asks for a tempo, and has the grid convert its selected loops to it. Message thread. */
class ChangeTempoContent final : public DialogContent
{
public:
    explicit ChangeTempoContent (OrvAudioProcessor&);

private:
    void initStepButton (kx::Button&, const juce::String& tooltip, int y, int delta);
    void paintContent (juce::Graphics&) override;

    int getTargetBpm() const { return tempoField.getText().getIntValue(); }
    void setTargetBpm (int);
    void validate();
    void convert();

    OrvAudioProcessor& processor;

    kx::TextField tempoField;
    kx::Button increaseBtn { kx::ButtonVariant::StepIcon, {}, icon::add };
    kx::Button decreaseBtn { kx::ButtonVariant::StepIcon, {}, icon::remove };
    kx::Button convertBtn { kx::ButtonVariant::Primary, "Convert" };
};

} // namespace quarvel
