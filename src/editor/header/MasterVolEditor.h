#pragma once

#include "core/events/EventEmitter.h"
#include "editor/header/PeakMeter.h"
#include "widgets/kx/inputs/Knob.h"

namespace quarvel
{
class OrvAudioProcessor;

/** The master volume, and the meters of the first output. A click on the clip lights clears them. Message thread. */
class MasterVolEditor final : public juce::Component, private juce::Timer
{
public:
    explicit MasterVolEditor (OrvAudioProcessor&);

    void paint (juce::Graphics&) override;
    void resized() override;
    void mouseDown (const juce::MouseEvent&) override;

private:
    void showVolume();
    void timerCallback() override;

    OrvAudioProcessor& processor;
    kx::Knob volumeKnob;
    PeakMeter leftMeter, rightMeter;
    Subscription volumeSubscription;
};

} // namespace quarvel
