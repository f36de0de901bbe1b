/*
 * Edits the project's tempo and shows the one in force. The field, the step buttons and the taps
 * all end in setProjectBpm, which writes the setting. A timer reads the player every 200 ms and
 * passes its state to display.tick, whose result decides the field's text, the visible controls
 * and the notices. Changes of the setting or of the boxes refresh the Apply button, which asks
 * first and then sends a command to convert the loops.
 */
#include "editor/header/TempoEditor.h"

#include "core/model/LoopTempo.h"
#include "music-tools/Tools.h"
#include "plugin/OrvAudioProcessor.h"
#include "widgets/Strip.h"

namespace quarvel
{
namespace
{
using Notice = TempoDisplay::Notice;

constexpr int refreshMs = 200;
constexpr int maxDigits = 3;
constexpr juce::uint8 unitAlpha = 0xBF;

void drawCaption (juce::Graphics& g, const juce::String& text, juce::Rectangle<int> area, float height,
                  juce::Colour colour)
{
    g.setColour (colour);
    g.setFont (getFont (Face::robotoBold, height));
    g.drawText (text, area, juce::Justification::centred);
}
} // namespace

TempoEditor::TempoEditor (OrvAudioProcessor& processorToUse) : processor (processorToUse)
{
    setOpaque (true);
    setWantsKeyboardFocus (true); // So that a click on the panel ends an edit of the field.

    // initBpmEditor puts this value in the field, and later ticks rewrite the text just when it
    // changes, so it has to be set first.
    display.bpm = readTransport().bpm;

    initBpmEditor();
    initStepButton (incBtn, "Increase BPM", 6, +1);
    initStepButton (decBtn, "Decrease BPM", 16, -1);
    initTapTempoBtn();
    initApplyBtn();

    bpmSubscription = processor.settings.watch ({ setting::bpm }, [this] { projectBpmChanged(); });
    boxesSubscription = processor.context.boxes.changes.subscribe ([this] (auto) { refreshApplyButton(); });

    timerCallback();
    // The timer callback refreshes the button when running changes, which does not happen above if
    // the player is stopped.
    refreshApplyButton();
    startTimer (refreshMs);
}

void TempoEditor::initBpmEditor()
{
    bpmEditor.editor.setInputRestrictions (maxDigits, "0123456789");
    bpmEditor.editor.setJustification (juce::Justification::centred);
    bpmEditor.setText (juce::String (display.bpm));
    bpmEditor.onFocusLost = [this] { commitBpmText(); };
    bpmEditor.onReturnKey = [this]
    {
        commitBpmText();
        // If leaving the field commits again, its text already equals display.bpm and nothing is
        // stored twice.
        grabKeyboardFocus();
    };
    bpmEditor.setBounds (32, 1, 35, bpmEditor.getPreferredHeight());
    addAndMakeVisible (bpmEditor);
}

void TempoEditor::initStepButton (kx::Button& button, const juce::String& tooltip, int y, int delta)
{
    button.setTooltip (tooltip);
    button.triggerOnMouseDown = button.autoRepeat = true;
    button.onClick = [this, delta] { changeBpmBy (delta); };
    button.setBounds (70, y, button.getPreferredHeight(), button.getPreferredHeight());
    addAndMakeVisible (button);
}

void TempoEditor::initTapTempoBtn()
{
    tapTempoBtn.setTooltip ("Tap to set tempo");
    tapTempoBtn.addMouseListener (this, false);
    tapTempoBtn.setBounds (12, 6, 16, 16);
    addAndMakeVisible (tapTempoBtn);
}

void TempoEditor::initApplyBtn()
{
    applyBtn.setTooltip ("Apply tempo to all loops");
    applyBtn.onClick = [this] { askToApply(); };
    applyBtn.setBounds (90, 4, 40, applyBtn.getPreferredHeight());
    addChildComponent (applyBtn);
}

//==============================================================================
void TempoEditor::commitBpmText()
{
    // Merely leaving the field must not store what it shows: that may be a tempo box's, or a host's 120.5 cut short.
    if (const auto bpm = typedBpm(); bpm != display.bpm && Tools::isAcceptedBpm (bpm))
        setProjectBpm (bpm);
    else
        bpmEditor.setText (juce::String (display.bpm));
}

void TempoEditor::changeBpmBy (int delta)
{
    if (display.running)
        return;

    // A number typed but not yet committed is the base: with 90 typed over 120, a step up gives 91
    // before the clamp. An empty field reads as 0 and falls back to the displayed tempo.
    const auto from = typedBpm() != 0 ? typedBpm() : display.bpm;
    setProjectBpm (std::clamp (from + delta, Tools::minBpm, Tools::maxBpm));
}

void TempoEditor::mouseDown (const juce::MouseEvent& event)
{
    // The panel gets its own presses here as well as the tap button's.
    if (event.eventComponent != &tapTempoBtn)
        return;

    // A busy message thread hears of a press late, so what counts is the time that the system stamped on it.
    if (const auto bpm = tapTempo.tap (static_cast<double> (event.eventTime.toMilliseconds())))
        setProjectBpm (*bpm);
}

void TempoEditor::setProjectBpm (int bpm)
{
    // Display and field come first, so a subscriber called from within set finds them up to date.
    display.bpm = bpm;
    bpmEditor.setText (juce::String (bpm));
    processor.settings.set (setting::bpm, bpm);
}

//==============================================================================
int TempoEditor::countTempoMismatches (int bpm) const
{
    // A tempo that is not accepted counts as no mismatch, which keeps Apply hidden.
    return Tools::isAcceptedBpm (bpm) ? static_cast<int> (findLoopsAtOtherTempo (processor.context.boxes, bpm).size())
                                      : 0;
}

void TempoEditor::refreshApplyButton()
{
    // Compared with the stored tempo, not the displayed one, which follows the player while it
    // runs.
    const auto projectBpm = static_cast<int> (processor.settings.get (setting::bpm));
    applyBtn.setVisible (! display.running && countTempoMismatches (projectBpm) > 0);
}

void TempoEditor::askToApply()
{
    if (processor.loopPlayer.isRunning())
        return processor.showAlert ("Warning", "Cannot apply changes while the project is playing.");

    // Checked before commitBpmText, which would replace a bad entry with the old tempo and leave
    // nothing to warn about.
    if (! Tools::isAcceptedBpm (typedBpm()))
        return processor.showAlert ("Invalid BPM", "Please enter BPM between " + juce::String (Tools::minBpm) + " and "
                                                       + juce::String (Tools::maxBpm) + ".");

    commitBpmText();

    const auto count = countTempoMismatches (display.bpm);
    const auto loops = juce::String (count) + (count == 1 ? " loop" : " loops");

    processor.showConfirm ("Apply Tempo", "Are you sure you want to change the tempo of " + loops + " in the project?",
                           "Apply",
                           [self = SafePointer (this)] (bool confirmed)
                           {
                               // The panel may be deleted while the question is open; self is then
                               // null and the answer is dropped.
                               if (confirmed && self != nullptr)
                                   self->applyBpmChange();
                           });
}

void TempoEditor::applyBpmChange()
{
    processor.closeEditors();
    // The command carries no tempo, which is why askToApply commits the typed one to the settings
    // before it asks.
    processor.sendLaunchpadMessage (GridCommand::convertAllLoops);
}

//==============================================================================
TempoDisplay::Transport TempoEditor::readTransport() const
{
    const auto& player = processor.loopPlayer;
    // Read once, so that running and bpm describe the same state.
    const auto running = player.isRunning();

    return { .running = running,
             .bpm = running ? player.getCurrentBpm() : static_cast<int> (processor.settings.get (setting::bpm)),
             .hostMismatch = player.hasHostTempoMismatch() };
}

void TempoEditor::projectBpmChanged()
{
    // While stopped, this shows the new tempo without waiting for the timer. While running, the
    // display follows the player, and an extra tick would upset the blink.
    if (! processor.loopPlayer.isRunning())
        timerCallback();

    refreshApplyButton();
}

void TempoEditor::timerCallback()
{
    const auto before = display;
    display.tick (readTransport());

    // Rewriting the text on every tick would wipe out what the user is typing.
    if (display.bpm != before.bpm)
        bpmEditor.setText (juce::String (display.bpm));

    if (display.running != before.running)
        refreshApplyButton();

    if (display.notice != before.notice || display.blinkOn != before.blinkOn)
        repaint();

    for (auto* control : std::initializer_list<Component*> { &bpmEditor, &incBtn, &decBtn, &tapTempoBtn })
        control->setVisible (display.notice != Notice::hostMismatch);
}

void TempoEditor::paint (juce::Graphics& g)
{
    paintStrip (g, getLocalBounds());

    // The caption takes the place of the Apply button, so one of them shows at a time.
    if (bpmEditor.isVisible() && ! applyBtn.isVisible())
        drawCaption (g, "BPM", applyBtn.getBounds(), 14.0f,
                     kx::themeColour (kx::ColourRole::text).withAlpha (unitAlpha));
}

void TempoEditor::paintOverChildren (juce::Graphics& g)
{
    if (display.notice == Notice::hostMismatch)
    {
        const auto colour = kx::themeColour (display.blinkOn ? kx::ColourRole::error : kx::ColourRole::text);
        drawCaption (g, "Tempo Mismatch!!!", { 0, 9, getWidth(), 12 }, 14.0f, colour);
    }
    else if (display.blinkOn)
    {
        g.setColour (kx::themeColour (kx::ColourRole::strip));
        // Covers x from 7 to 69, which hides the tap button and the field but not the step buttons
        // at 70.
        g.fillRect (7, 4, 62, 22);
        drawCaption (g, "Tempo", { 7, 4, 62, 12 }, 11.0f, kx::themeColour (kx::ColourRole::warning));
        drawCaption (g, "Change", { 7, 14, 62, 12 }, 11.0f, kx::themeColour (kx::ColourRole::warning));
    }
}

} // namespace quarvel
