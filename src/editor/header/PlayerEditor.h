#pragma once

#include "core/events/ProcessEvents.h"
#include "widgets/kx/buttons/Button.h"

namespace quarvel
{
class OrvAudioProcessor;

/** The transport: play or stop, a ring that fills once in each bar, and the name of the mode. A playing host is in
    charge, and disables the buttons. Message thread. */
class PlayerEditor final : public juce::Component, private juce::Timer
{
public:
    explicit PlayerEditor (OrvAudioProcessor&);

    /** How much of the ring is filled, from 0 to 1; nothing while no ring is shown. */
    std::optional<float> getBarProgress() const { return barProgress; }

    void paint (juce::Graphics&) override;
    void paintOverChildren (juce::Graphics&) override;

private:
    void initTransportButton (kx::Button&, const juce::String& tooltip, PlayerEvent::Type);
    void activateArrangement();
    void updateArrangementButton();
    void timerCallback() override;
    std::optional<float> readBarProgress() const;

    OrvAudioProcessor& processor;
    std::optional<float> barProgress;

    kx::Button playButton { kx::ButtonVariant::TransportIcon, {}, icon::play };
    kx::Button stopButton { kx::ButtonVariant::AccentIcon, {}, icon::stop };
    kx::Button arrangementBtn { kx::ButtonVariant::FlatCentred };

    Subscription modeSubscription;
};

} // namespace quarvel
