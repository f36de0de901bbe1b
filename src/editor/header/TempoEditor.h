/*
 * Declares the tempo panel, which leaves the choice of what to show to TempoDisplay and the timing
 * of taps to TapTempo, and itself connects both to the processor's settings, boxes and player.
 */
#pragma once

#include "core/events/EventEmitter.h"
#include "editor/header/TapTempo.h"
#include "editor/header/TempoDisplay.h"
#include "widgets/kx/buttons/Button.h"
#include "widgets/kx/inputs/TextField.h"

namespace quarvel
{
class OrvAudioProcessor;

/** The project's tempo: a field, step buttons and tap tempo, and "Apply" while some loops have another tempo.
    Message thread. */
class TempoEditor final : public juce::Component, private juce::Timer
{
public:
    // The processor is kept by reference and must outlive the panel.
    explicit TempoEditor (OrvAudioProcessor&);

    void paint (juce::Graphics&) override;
    void paintOverChildren (juce::Graphics&) override;
    void mouseDown (const juce::MouseEvent&) override;

private:
    void initBpmEditor();
    void initStepButton (kx::Button&, const juce::String& tooltip, int y, int delta);
    void initTapTempoBtn();
    void initApplyBtn();

    // Reads 0 for an empty field.
    int typedBpm() const { return bpmEditor.getText().getIntValue(); }
    void commitBpmText();
    void changeBpmBy (int delta);
    void setProjectBpm (int);

    int countTempoMismatches (int bpm) const;
    void refreshApplyButton();
    void askToApply();
    void applyBpmChange();

    TempoDisplay::Transport readTransport() const;
    void projectBpmChanged();
    void timerCallback() override;

    OrvAudioProcessor& processor;
    // Holds the result of the last tick, though setProjectBpm also writes bpm between ticks.
    TempoDisplay display;
    TapTempo tapTempo;

    kx::TextField bpmEditor { kx::TextFieldVariant::Large };
    kx::Button applyBtn { kx::ButtonVariant::SmallDanger, "Apply" };
    kx::Button incBtn { kx::ButtonVariant::StepIcon, {}, icon::add };
    kx::Button decBtn { kx::ButtonVariant::StepIcon, {}, icon::remove };
    kx::Button tapTempoBtn { kx::ButtonVariant::MutedIcon, {}, icon::metronome };

    // Declared last and so destroyed first, before the controls that their callbacks touch.
    Subscription bpmSubscription, boxesSubscription;
};

} // namespace quarvel
