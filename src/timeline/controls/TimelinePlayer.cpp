/*
 * Drives the transport from four buttons and shows its state by polling. While subscribed, a timer
 * calls updateButtons, which reads the transport and the settings, adjusts the buttons and
 * rebuilds the position text; paint() only draws the text kept from there. A click runs its action
 * and then the same update, so the strip does not wait for the next tick.
 */
#include "timeline/controls/TimelinePlayer.h"

#include "assets/Fonts.h"
#include "timeline/ArrangerTransport.h"
#include "timeline/controls/PositionText.h"
#include "widgets/Strip.h"

namespace quarvel
{
namespace
{
const juce::Rectangle positionArea { 50, 4, 90, 20 };
constexpr float positionTextHeight = 12.0f;
} // namespace

TimelinePlayer::TimelinePlayer (Settings& settingsToUse, ArrangerTransport& transportToUse)
    : settings (settingsToUse), transport (transportToUse)
{
    setOpaque (true);
    addButton (playButton, "Start", [this] { transport.start(); });
    addButton (pauseButton, "Pause", [this] { transport.pause(); });
    addButton (stopButton, "Stop", [this] { transport.stop(); });
    // The click only writes the setting, as the inverse of what the button shows; updateButtons
    // then brings the button into line.
    addButton (loopButton, "Toggle Looping",
               [this] { settings.set (setting::timelineLoop, ! loopButton.isSelected()); });
}

void TimelinePlayer::addButton (kx::Button& button, const juce::String& tooltip, std::function<void()> action)
{
    button.setTooltip (tooltip);
    // The action is captured by copy because the parameter ends with this call, while the button
    // keeps the handler.
    button.onClick = [this, action]
    {
        action();
        updateButtons();
    };

    addAndMakeVisible (button);
}

void TimelinePlayer::subscribeEvents()
{
    // Shows the present state at once instead of after the first timer interval.
    updateButtons();
    startTimer (ArrangerTransport::pollMilliseconds);
}

void TimelinePlayer::updateButtons()
{
    playButton.setVisible (! transport.isOwnTransportPlaying());
    // Start and pause share the same bounds, so exactly one of them may be visible.
    pauseButton.setVisible (! playButton.isVisible());

    // While the host plays, these three are disabled; looping can still be toggled.
    for (auto* button : { &playButton, &pauseButton, &stopButton })
        button->setDisabled (transport.isHostPlaying());

    // The button can only be flipped here, so it is flipped just when it differs from the setting.
    if (settings.get (setting::timelineLoop) != loopButton.isSelected())
        loopButton.toggleSelected();

    const auto text = formatPosition (transport.cursorBar(), transport.beatsPerBar());

    // Stores the new text and compares it with the old one, so a tick that leaves the text as it
    // was causes no repaint.
    if (std::exchange (positionText, text) != text)
        repaint (positionArea);
}

void TimelinePlayer::paint (juce::Graphics& g)
{
    paintStrip (g, getLocalBounds());
    useStripText (g, getFont (Face::segmentDisplay, positionTextHeight));
    g.drawText (positionText, positionArea, juce::Justification::centred);
}

void TimelinePlayer::resized()
{
    const juce::Rectangle first (10, 9, juce::roundToInt (playButton.getContentWidth()),
                                 playButton.getPreferredHeight());
    playButton.setBounds (first);
    pauseButton.setBounds (first);
    stopButton.setBounds (first.withX (first.getRight() + 10));
    loopButton.setBounds (getWidth() - 25, 4, loopButton.getPreferredHeight(), loopButton.getPreferredHeight());
}
} // namespace quarvel
