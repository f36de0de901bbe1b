/*
 * Joins the master volume knob to its setting and feeds two level meters. Turning the knob only
 * writes the setting, and a subscription to that setting brings the value back to the knob, so
 * changes made elsewhere show up the same way. A timer passes the output levels to the meters,
 * about 30 times a second.
 */
#include "editor/header/MasterVolEditor.h"

#include "plugin/OrvAudioProcessor.h"
#include "widgets/Strip.h"

namespace quarvel
{
namespace
{
constexpr int refreshMs = 33;
constexpr int meterWidth = 8;
constexpr int meterGap = 2;
constexpr int meterMargin = 5;
constexpr int clipLightsClickHeight = 6;
} // namespace

MasterVolEditor::MasterVolEditor (OrvAudioProcessor& processorToUse)
    : processor (processorToUse),
      volumeKnob ({ .tooltip = "Master Volume", .range = { 0, 200 }, .defaultValue = 100, .format = { .suffix = "%" } },
                  kx::KnobVariant::Bare)
{
    setOpaque (true);

    volumeKnob.onValueChange = [this] (int percent) { processor.settings.set (setting::sampleOverallVol, percent); };
    addAndMakeVisible (volumeKnob);

    for (auto* meter : { &leftMeter, &rightMeter })
    {
        // The meters let clicks through, so that a click on a clip light reaches mouseDown() of
        // this component.
        meter->setInterceptsMouseClicks (false, false);
        addAndMakeVisible (meter);
    }

    volumeSubscription = processor.settings.watch ({ setting::sampleOverallVol }, [this] { showVolume(); });
    // Shows the stored volume from the start, without waiting for a change.
    showVolume();
    startTimer (refreshMs);
}

void MasterVolEditor::paint (juce::Graphics& g)
{
    paintStrip (g, getLocalBounds());

    g.setColour (kx::themeColour (kx::ColourRole::stripLabel));
    g.setFont (getFont (Face::robotoBold, 9.0f));
    g.drawText ("MST", 10, 4, 22, 12, juce::Justification::centred);
    g.drawText ("VOL", 10, 13, 22, 12, juce::Justification::centred);
}

void MasterVolEditor::resized()
{
    const auto side = volumeKnob.getPreferredSize();
    volumeKnob.setBounds (37, (getHeight() - side) / 2, side, side);

    // The meters hang on the knob's right edge, so the knob has to be placed first. At a height of
    // 40 they are 30 high, and the right one starts 10 pixels after the left.
    leftMeter.setBounds (volumeKnob.getRight() + 6, meterMargin, meterWidth, getHeight() - 2 * meterMargin);
    rightMeter.setBounds (leftMeter.getBounds().translated (meterWidth + meterGap, 0));
}

void MasterVolEditor::mouseDown (const juce::MouseEvent& event)
{
    const auto meters = leftMeter.getBounds().getUnion (rightMeter.getBounds());

    // The meters start at y = 5. Expanding by 1 and cutting the height to 6 leaves rows 4 to 9,
    // across both meters and the gap. A click anywhere in there clears both lights.
    if (meters.expanded (1).withHeight (clipLightsClickHeight).contains (event.getPosition()))
        for (auto* meter : { &leftMeter, &rightMeter })
            meter->clearClipLight();
}

void MasterVolEditor::showVolume()
{
    volumeKnob.setValue (processor.settings.get (setting::sampleOverallVol));
}

void MasterVolEditor::timerCallback()
{
    leftMeter.addReading (processor.samplePlayer.getOutputLevel (0));
    rightMeter.addReading (processor.samplePlayer.getOutputLevel (1));
}

} // namespace quarvel
