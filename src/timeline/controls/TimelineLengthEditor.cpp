/*
 * Reads a bar count from a text field or two step buttons and either trims the timeline to it or
 * holds it back. Each edit goes through checkLength, which compares the typed length with the bars
 * in use: a length that keeps them all goes on to applyChange, a shorter one only brings up the
 * Apply button. applyChange checks the range and asks before a reduction that loses data. The
 * visibility of the Apply button doubles as the state "a reduction is pending".
 */
#include "timeline/controls/TimelineLengthEditor.h"

#include "assets/IconSet.h"
#include "plugin/OrvAudioProcessor.h"
#include "timeline/editing/ClipCommands.h"
#include "widgets/Strip.h"

namespace quarvel
{
namespace
{
constexpr int maxDigits = 3;
constexpr float captionHeight = 14.0f;
const juce::Rectangle iconArea { 12.0f, 6.0f, 16.0f, 16.0f };
} // namespace

TimelineLengthEditor::TimelineLengthEditor (OrvAudioProcessor& processorToUse) : processor (processorToUse)
{
    setOpaque (true);
    setWantsKeyboardFocus (true);

    barsField.editor.setInputRestrictions (maxDigits, "0123456789");
    barsField.editor.setJustification (juce::Justification::centred);
    barsField.setTooltip ("Set timeline length in bars (16-999)");
    barsField.onTextChange = [this] (const juce::String&) { checkLength(); };
    // While a reduction is pending, Return does nothing and the Apply button has to be clicked.
    barsField.onReturnKey = [this]
    {
        if (! applyButton.isVisible())
            applyChange();
    };
    addAndMakeVisible (barsField);

    initStepButton (increaseButton, "Increase bars", 1);
    initStepButton (decreaseButton, "Decrease bars", -1);

    applyButton.setTooltip ("Apply timeline length");
    applyButton.onClick = [this] { applyChange(); };
    // Added without being made visible; showApply brings it up when it is needed.
    addChildComponent (applyButton);
}

void TimelineLengthEditor::initStepButton (kx::Button& button, const juce::String& tooltip, int step)
{
    button.setTooltip (tooltip);
    button.triggerOnMouseDown = button.autoRepeat = true;
    button.onClick = [this, step] { stepLength (step); };
    addAndMakeVisible (button);
}

void TimelineLengthEditor::updateFromModel()
{
    barsField.setText (juce::String (currentLength()));
    showApply (false);
}

void TimelineLengthEditor::stepLength (int step)
{
    // A field without a number reads as 0, so stepping then starts from the present length.
    const auto shown = typedLength() != 0 ? typedLength() : currentLength();

    // The limits apply after the step: with a minimum of 16, a typed 5 steps up to 16. At a limit
    // the clamped value equals the shown one and nothing happens.
    if (const auto stepped = std::clamp (shown + step, minTimelineBars, maxTimelineBars); stepped != shown)
    {
        barsField.setText (juce::String (stepped));
        checkLength();
    }
}

void TimelineLengthEditor::checkLength()
{
    // An empty field is a number still being typed, so it neither changes the timeline nor the
    // Apply button.
    if (typedLength() == 0)
        return;

    showApply (typedLength() < usedLength());

    if (! applyButton.isVisible())
        applyChange();
}

void TimelineLengthEditor::applyChange()
{
    const auto numBars = typedLength();

    // An unchanged or out-of-range length puts the present one back in the field. A length equal
    // to the used bars loses nothing and is applied without a question.
    if (numBars == currentLength() || numBars < minTimelineBars || numBars > maxTimelineBars)
        updateFromModel();
    else if (const auto usedBars = usedLength(); numBars < usedBars)
        confirmReduction (numBars, usedBars);
    else
        trimTimeline (processor.context, numBars);
}

void TimelineLengthEditor::confirmReduction (int numBars, int usedBars)
{
    juce::String question;
    question << "Reducing timeline to " << numBars << " bars will remove data in bars " << numBars + 1 << "..."
             << usedBars << ". Continue?";

    processor.showConfirm ("Apply Timeline Length", question, "Apply",
                           [self = SafePointer (this), numBars] (bool confirmed)
                           {
                               // The editor may be gone by the time the answer comes, hence the
                               // SafePointer. The length is the one named in the question,
                               // whatever has been typed since.
                               if (confirmed && self != nullptr)
                                   trimTimeline (self->processor.context, numBars);
                           });
}

void TimelineLengthEditor::showApply (bool shouldShow)
{
    applyButton.setVisible (shouldShow);
    // paint() draws the "BARS" caption in the place of the hidden Apply button, so the strip has
    // to be redrawn with each switch.
    repaint();
}

int TimelineLengthEditor::currentLength() const
{
    return processor.context.arrangement.snapshot()->getBarCount();
}

int TimelineLengthEditor::usedLength() const
{
    return countUsedBars (*processor.context.arrangement.snapshot());
}

void TimelineLengthEditor::paint (juce::Graphics& g)
{
    paintStrip (g, getLocalBounds());
    useStripText (g, captionHeight);
    IconSet::drawIcon (g, icon::heightAdjust, iconArea);

    if (! applyButton.isVisible())
        g.drawText ("BARS", applyButton.getBounds(), juce::Justification::centred);
}

void TimelineLengthEditor::resized()
{
    const auto side = increaseButton.getPreferredHeight();
    barsField.setBounds (28, 1, 35, barsField.getPreferredHeight());
    increaseButton.setBounds (64, 6, side, side);
    decreaseButton.setBounds (64, 16, side, side);
    applyButton.setBounds (88, 4, 40, applyButton.getPreferredHeight());
}
} // namespace quarvel
