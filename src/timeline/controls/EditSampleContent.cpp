/*
 * Writes each turn of the velocity or shift knob straight into the sample clip at the stored bar
 * and lane. load() has to run before the knobs are used, as it picks that clip and sets both knobs
 * from it. The shift is a whole number of ticks in the knob and a fraction of a bar in the clip.
 */
#include "timeline/controls/EditSampleContent.h"

#include "core/Context.h"
#include "timeline/controls/PositionText.h"
#include "timeline/editing/ClipCommands.h"

namespace quarvel
{
namespace
{
constexpr int width = 153;
constexpr int height = 69;

/** The shift knob counts in these. */
constexpr int ticksPerBar = 10000;

// The cast comes before the division because an integer division would give 0 for each count below
// a full bar; 2500 ticks give 0.25.
double shiftOf (int ticks)
{
    return static_cast<double> (ticks) / ticksPerBar;
}
} // namespace

EditSampleContent::EditSampleContent (Context& contextToUse)
    : context (contextToUse),
      velocityKnob ({ .label = "Velocity", .range = { 0, maxClipVelocity }, .defaultValue = defaultClipVelocity }),
      shiftKnob ({ .label = "Time Shift", .range = { 0, ticksPerBar - 1 }, .tickCount = 17 })
{
    setWantsKeyboardFocus (true);

    velocityKnob.onValueChange = [this] (int velocity)
    { adjustSampleClip (context, bar, lane, [=] (SampleClip& clip) { clip.velocity = velocity; }); };

    shiftKnob.onValueChange = [this] (int ticks)
    { adjustSampleClip (context, bar, lane, [=] (SampleClip& clip) { clip.shift = shiftOf (ticks); }); };

    shiftKnob.valueFormatter = [this] (int ticks)
    { return formatShift (bar + 1, shiftOf (ticks), context.settings.get (setting::timeSigNumerator)); };

    addAndMakeVisible (velocityKnob);
    addAndMakeVisible (shiftKnob);
    setSize (width, height);
}

void EditSampleContent::load (const TimelineSlot& sampleClip)
{
    // The target is set before the knobs, so a change reported by setValue would reach this clip
    // and not the one loaded before.
    bar = sampleClip.startBar;
    lane = sampleClip.lane;
    velocityKnob.setValue (sampleClip.velocity);
    shiftKnob.setValue (juce::roundToInt (std::clamp (sampleClip.shift, 0.0, 1.0) * ticksPerBar));
}

void EditSampleContent::resized()
{
    const auto side = velocityKnob.getPreferredSize();
    velocityKnob.setBounds (10, 5, side, side);
    shiftKnob.setBounds (80, 5, side, side);
}
} // namespace quarvel
