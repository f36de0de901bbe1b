/*
 * Declares a transport strip that refreshes itself by timer between subscribeEvents and
 * unsubscribeEvents. The timer callback and the button clicks share updateButtons as their one way
 * to refresh.
 */
#pragma once

#include "core/settings/Settings.h"
#include "widgets/kx/buttons/Button.h"

namespace quarvel
{
class ArrangerTransport;

/** The strip under the canvas: start, pause, stop, the position and the loop toggle. Message thread. */
class TimelinePlayer final : public juce::Component, private juce::Timer
{
public:
    TimelinePlayer (Settings&, ArrangerTransport&);

    /** Follows playback until `unsubscribeEvents`. */
    void subscribeEvents();
    void unsubscribeEvents() { stopTimer(); }

    // The text is as recent as the last updateButtons; after unsubscribeEvents it stays as it was
    // until a click.
    const juce::String& getPositionText() const { return positionText; }

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    void addButton (kx::Button&, const juce::String& tooltip, std::function<void()> action);
    void updateButtons();
    void timerCallback() override { updateButtons(); }

    // Both are held by reference and have to outlive this component, whose timer and buttons use
    // them.
    Settings& settings;
    ArrangerTransport& transport;
    // Written by updateButtons and drawn by paint(); it also serves to detect a change of the
    // position.
    juce::String positionText;

    kx::Button playButton { kx::ButtonVariant::TransportIcon, {}, icon::play };
    kx::Button pauseButton { kx::ButtonVariant::TransportIcon, {}, icon::pause };
    kx::Button stopButton { kx::ButtonVariant::TransportIcon, {}, icon::stop };
    kx::Button loopButton { kx::ButtonVariant::LargeToggle, {}, icon::loop };
};
} // namespace quarvel
