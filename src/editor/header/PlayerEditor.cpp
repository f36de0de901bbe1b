/*
 * Shows the transport and, ten times a second, polls the player for which button to show and how
 * far the bar has got. Clicks on play and stop publish player events without changing the display
 * themselves; a later timer tick picks up the result. The mode button follows a setting through a
 * subscription instead. paintOverChildren draws the ring from barProgress, which timerCallback
 * alone writes.
 */
#include "editor/header/PlayerEditor.h"

#include "editor/header/PanelToggles.h"
#include "plugin/OrvAudioProcessor.h"
#include "widgets/Strip.h"

namespace quarvel
{
namespace
{
constexpr int refreshMs = 100;

constexpr juce::Point<float> ringCentre { 15.5f, 14.5f };
constexpr float ringRadius = 11.0f;
constexpr int ringAreaWidth = 32;
constexpr juce::uint8 trackAlpha = 0x1A;

/** Our own transport's position runs ahead of what is heard by about this many beats. */
constexpr double ownTransportLead = 0.0625;

/** A host's position is shown "offsetSteps" sixteenths earlier. */
constexpr double beatsPerOffsetStep = 0.25;

// Angles run clockwise from twelve o'clock, so 0.25 turns end at three o'clock.
void strokeRing (juce::Graphics& g, float turns, float thickness, juce::PathStrokeType::EndCapStyle ends)
{
    juce::Path arc;
    arc.addCentredArc (ringCentre.x, ringCentre.y, ringRadius, ringRadius, 0.0f, 0.0f,
                       turns * juce::MathConstants<float>::twoPi, true);
    g.strokePath (arc, { thickness, juce::PathStrokeType::curved, ends });
}
} // namespace

PlayerEditor::PlayerEditor (OrvAudioProcessor& processorToUse) : processor (processorToUse)
{
    setOpaque (true);

    initTransportButton (playButton, "Start player", PlayerEvent::Start);
    initTransportButton (stopButton, "Stop player", PlayerEvent::Stop);

    arrangementBtn.setTooltip ("Activate arrangement view");
    arrangementBtn.onClick = [this] { activateArrangement(); };
    arrangementBtn.setBounds (29, 3, 80, arrangementBtn.getPreferredHeight());
    addAndMakeVisible (arrangementBtn);

    modeSubscription = processor.settings.watch ({ setting::timelineActive }, [this] { updateArrangementButton(); });
    updateArrangementButton();

    // Both transport buttons start hidden, so a first call shows the right one without waiting 100
    // ms.
    timerCallback();
    startTimer (refreshMs);
}

void PlayerEditor::paint (juce::Graphics& g)
{
    paintStrip (g, getLocalBounds());
}

void PlayerEditor::paintOverChildren (juce::Graphics& g)
{
    if (! barProgress)
        return;

    g.setColour (kx::themeColour (kx::ColourRole::text).withAlpha (trackAlpha));
    strokeRing (g, 1.0f, 0.35f * ringRadius, juce::PathStrokeType::rounded);

    g.setColour (kx::themeColour (kx::ColourRole::accent));
    // Slightly thicker than the track, 4.07 against 3.85 pixels, which lets it cover the track's
    // edges.
    strokeRing (g, *barProgress, 0.37f * ringRadius, juce::PathStrokeType::square);
}

void PlayerEditor::initTransportButton (kx::Button& button, const juce::String& tooltip, PlayerEvent::Type type)
{
    button.setTooltip (tooltip);
    // Both buttons take playButton's size and so lie on the same spot, where timerCallback shows
    // one at a time.
    button.setBounds (10, 9, juce::roundToInt (playButton.getContentWidth()), playButton.getPreferredHeight());
    button.onClick = [this, type]
    {
        publishPlayerEvent ({ type });
        processor.context.modalEvents.publish (ModalTypes::RefreshViews);
    };

    addChildComponent (button);
}

void PlayerEditor::activateArrangement()
{
    // Changing the mode stops the players, so it waits for a standstill, like the tool bar's button.
    if (! processor.settings.get (setting::timelineActive) && ! processor.loopPlayer.isRunning())
        toggleArrangerFromToolbar (processor.context);
}

void PlayerEditor::updateArrangementButton()
{
    const auto arranging = processor.settings.get (setting::timelineActive);
    arrangementBtn.setSelected (arranging);
    arrangementBtn.setText (arranging ? "Arrangement" : "Session");
}

void PlayerEditor::timerCallback()
{
    const auto playing = processor.loopPlayer.isPlaying();
    playButton.setVisible (! playing);
    stopButton.setVisible (playing);

    for (auto* button : { &playButton, &stopButton })
        button->setDisabled (processor.loopPlayer.isHostPlaying());

    // exchange stores the new value and hands back the old one to compare. An empty value differs
    // from a filled one, so the ring is also erased when the player stops.
    if (const auto progress = readBarProgress(); progress != std::exchange (barProgress, progress))
        repaint (getLocalBounds().withWidth (ringAreaWidth));
}

std::optional<float> PlayerEditor::readBarProgress() const
{
    const auto& player = processor.loopPlayer;

    if (! player.isRunning())
        return {};

    const auto& settings = processor.settings;
    const auto lead =
        player.isHostPlaying() ? settings.get (setting::offsetSteps) * beatsPerOffsetStep : ownTransportLead;
    // With our own transport at 6.0625 the beat is 6.0, and in a bar of 4 that leaves 2, so half
    // the ring. The clamp gives an empty ring while the lead still exceeds the position.
    const auto beat = std::max (0.0, player.getPosition() - lead);
    const auto beatsPerBar = static_cast<double> (settings.get (setting::timeSigNumerator));
    return static_cast<float> (std::fmod (beat, beatsPerBar) / beatsPerBar);
}

} // namespace quarvel
