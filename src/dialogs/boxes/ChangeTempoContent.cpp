/*
 * Collects a target tempo by typing or stepping and passes it on to the grid. Both ways end in
 * validate(), which enables Convert only for an accepted tempo, and convert() checks again before
 * it stores the value, sends the command and closes.
 */
#include "dialogs/boxes/ChangeTempoContent.h"

#include "music-tools/Tools.h"
#include "plugin/OrvAudioProcessor.h"

namespace quarvel
{
namespace
{
constexpr int fieldY = 63;
}

ChangeTempoContent::ChangeTempoContent (OrvAudioProcessor& processorToAsk)
    : DialogContent ("Convert Loop Tempo", 300, 140, "Cancel"), processor (processorToAsk)
{
    tempoField.setPlaceholder ("Target BPM");
    tempoField.editor.setInputRestrictions (3, "0123456789");
    tempoField.onTextChange = [this] (const auto&) { validate(); };
    place (tempoField, { 150, fieldY }, 50);

    initStepButton (decreaseBtn, "Decrease BPM", fieldY + 11, -1);
    initStepButton (increaseBtn, "Increase BPM", fieldY + 1, +1);

    convertBtn.onClick = [this] { convert(); };
    placeButtons ({ &closeBtn, &convertBtn }, { .width = 90, .bottom = 8 });

    // The field takes digits only, so the cast drops any fraction: 120.5 would show as 120. This
    // call also sets the first state of the Convert button.
    setTargetBpm (static_cast<int> (processor.settings.get (setting::bpm)));
}

void ChangeTempoContent::initStepButton (kx::Button& button, const juce::String& tooltip, int y, int delta)
{
    button.setTooltip (tooltip);
    button.triggerOnMouseDown = button.autoRepeat = true;
    // The step starts from whatever has been typed, with an empty field read as 0, and the clamp
    // brings the result back into the allowed range.
    button.onClick = [this, delta]
    { setTargetBpm (std::clamp (getTargetBpm() + delta, Tools::minBpm, Tools::maxBpm)); };

    place (button, { 205, y }, button.getPreferredHeight());
}

void ChangeTempoContent::paintContent (juce::Graphics& g)
{
    g.drawMultiLineText ("Ensure each loop box has the correct original tempo set before converting.", 15, 28,
                         getWidth() - 30, juce::Justification::centred);
    g.drawText ("Target Tempo (BPM):", 25, fieldY, 140, 20, juce::Justification::centredLeft);
}

void ChangeTempoContent::setTargetBpm (int bpm)
{
    tempoField.setText (juce::String (bpm));
    validate();
}

void ChangeTempoContent::validate()
{
    const auto isValid = Tools::isAcceptedBpm (getTargetBpm());
    const auto range = "Allowed range: " + juce::String (Tools::minBpm) + " - " + juce::String (Tools::maxBpm);

    convertBtn.setEnabled (isValid);
    tempoField.setTooltip (isValid ? juce::String() : range);
}

void ChangeTempoContent::convert()
{
    // The field reports its changes late, so the button may not know of the last one.
    if (! Tools::isAcceptedBpm (getTargetBpm()))
        return;

    // The command carries no tempo of its own, so the setting has to be in place before it is
    // sent.
    processor.settings.set (setting::tmp, getTargetBpm());
    processor.sendLaunchpadMessage (GridCommand::convertSelectedLoops);
    close();
}

} // namespace quarvel
