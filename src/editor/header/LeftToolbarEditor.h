#pragma once

#include "core/events/EventEmitter.h"
#include "widgets/kx/buttons/Button.h"

namespace quarvel
{
class OrvAudioProcessor;

/** The row of icon buttons under the menu. Its toggles show which side panel is open, whoever opened it.
    Message thread. */
class LeftToolbarEditor final : public juce::Component, private juce::Timer
{
public:
    explicit LeftToolbarEditor (OrvAudioProcessor&);

    void paint (juce::Graphics&) override;

private:
    void initButton (kx::Button&, int x, int iconIndex, const juce::String& tooltip, std::function<void()> onClick);
    void showOpenPanels();
    void timerCallback() override;

    OrvAudioProcessor& processor;

    static constexpr auto variant = kx::ButtonVariant::ToolbarIcon;
    kx::Button openBtn { variant }, saveBtn { variant }, mediaExplorerBtn { variant };
    kx::Button editBoxBtn { variant }, pageBtn { variant }, timelineBtn { variant };
    kx::Button soundsOffBtn { variant };

    Subscription panelSubscription;
};

} // namespace quarvel
