/*
 * Keeps two copies of the conversion settings: applied, which the owner sets, and pending, which
 * the knobs edit. Turning or switching a knob runs a read method that writes its setting into
 * pending, and showPending() then updates the chart and the two buttons. In the other direction,
 * showKnobs() sets the knobs from pending. Apply just notifies the owner, and the edits stay
 * pending until setApplied() brings the same settings back. Cancel copies applied over pending.
 */
#include "box-editors/audio/views/DspPanel.h"

#include "core/model/Box.h"
#include "samples/audio/SampleDsp.h"

namespace quarvel
{
namespace
{
kx::KnobOptions filterOptions (const char* label, const char* tooltip, int defaultCutoff)
{
    return { .label = label,
             .tooltip = tooltip,
             .range = { Box::minCutoff, Box::maxCutoff, true },
             .defaultValue = defaultCutoff,
             .format = { .suffix = "Hz", .kiloFormat = true } };
}

kx::KnobOptions pitchOptions (const char* label, const char* tooltip, int reach)
{
    return { .label = label, .tooltip = tooltip, .range = { -reach, reach }, .format = { .showPlusSign = true } };
}

// Turns a knob's state into an optional setting: a knob that is off gives no value, wherever it
// points.
template <typename Value>
std::optional<Value> ifActive (const kx::Knob& knob, Value value)
{
    return knob.isActive() ? std::optional (value) : std::nullopt;
}
} // namespace

DspPanel::DspPanel (const Options& options)
    : kx::Panel (kx::PanelVariant::Inset),
      lowPassKnob (filterOptions ("Lo Pass", "Low pass filter", options.defaultLowPass)),
      highPassKnob (filterOptions ("Hi Pass", "High pass filter", restingCutoff)),
      tempoKnob ({ .label = "Tempo",
                   .tooltip = "Tempo change",
                   .range = { 50, 200 },
                   .defaultValue = options.defaultTempo,
                   .format = { .suffix = options.tempoUnit } }),
      pitchKnob (pitchOptions ("Pitch", "Transpose in semitones", 12)),
      fineKnob (pitchOptions ("Fine Tune", "Fine tune transpose", 50))
{
    connect (lowPassKnob, &DspPanel::readLowPass);
    connect (highPassKnob, &DspPanel::readHighPass);
    connect (tempoKnob, &DspPanel::readTempo);
    // Both pitch knobs run the same reader, since one transpose value is made from the two.
    connect (pitchKnob, &DspPanel::readPitch);
    connect (fineKnob, &DspPanel::readPitch);

    applyButton.setTooltip ("Apply filters");
    applyButton.onClick = [this] { kx::notify (onApply); };
    cancelButton.setTooltip ("Revert changes");
    cancelButton.onClick = [this] { revert(); };

    addAndMakeVisible (chart);
    addAndMakeVisible (cancelButton);
    addAndMakeVisible (applyButton);
    // Brings the knobs and buttons in line with the default settings. The knobs are off until
    // setHasFile() reports a file.
    revert();
}

void DspPanel::connect (kx::Knob& knob, void (DspPanel::*read)())
{
    knob.onValueChange = [this, read] (int) { (this->*read)(); };
    knob.onActiveChange = [this, read] { (this->*read)(); };
    addAndMakeVisible (knob);
}

void DspPanel::setApplied (const DspSettings& settings)
{
    // exchange() stores the new settings and returns the old, so isPending() below already
    // compares with the new ones. If pending differs from them, the unapplied edits are dropped.
    if (std::exchange (applied, settings) == settings)
        return;

    // After Apply the knobs are there already, and those that are off keep their place.
    if (isPending())
        revert();
    else
        showPending();
}

void DspPanel::revert()
{
    pending = applied;
    showKnobs();
    showPending();
}

void DspPanel::setHasFile (bool nowHasFile)
{
    hasFile = nowHasFile;

    // Fine Tune gets no toggle of its own, because readPitch() makes it follow the Pitch knob.
    for (auto* knob : { &lowPassKnob, &highPassKnob, &tempoKnob, &pitchKnob })
        knob->setLabelToggle (hasFile);

    revert();
}

void DspPanel::showAudio (const SampleSlotPtr& slot)
{
    // A charted slot that has been freed locks to null, which differs from any new slot, so the
    // spectrum is computed again.
    if (slot == nullptr)
        chart.clearSpectrum();
    else if (slot != chartedSlot.lock())
        chart.computeSpectrum (slot->buffer);

    chartedSlot = slot;

    // A new rate can move a cutoff into or out of the spectrum, so the knobs and the chart are set
    // again from pending, whose edits survive.
    if (const auto rate = slot != nullptr ? slot->filterRate : 0.0; std::exchange (filterRate, rate) != rate)
    {
        showKnobs();
        showPending();
    }
}

std::optional<int> DspPanel::audible (std::optional<int> cutoff) const
{
    // While no rate is known, the test gets infinity rather than 0.
    const auto rate = filterRate > 0.0 ? filterRate : std::numeric_limits<double>::infinity();
    return cutoff && isCutoffInSpectrum (*cutoff, rate) ? cutoff : std::nullopt;
}

void DspPanel::readLowPass()
{
    pending.lowPass = ifActive (lowPassKnob, lowPassKnob.getValue());
    showPending();
}

void DspPanel::readHighPass()
{
    pending.highPass = ifActive (highPassKnob, highPassKnob.getValue());
    showPending();
}

void DspPanel::readTempo()
{
    // The ratio is the unchanged tempo over the one shown: with 120 unchanged, a knob at 90 stores
    // 1.33 and a knob at 120 stores 1. showKnobs() inverts this.
    pending.tempoRatio = ifActive (tempoKnob, unchangedTempo / tempoKnob.getValue());
    showPending();
}

void DspPanel::readPitch()
{
    fineKnob.setActive (pitchKnob.isActive());
    pending.transpose = ifActive (pitchKnob, Pitch { pitchKnob.getValue(), fineKnob.getValue() }.getTranspose());
    showPending();
}

void DspPanel::showKnobs()
{
    const auto show = [this] (kx::Knob& knob, int value, bool isOn)
    {
        knob.setValue (value);
        knob.setActive (isOn && hasFile);
    };

    // Without a ratio, 1.0 stands in and the knob rests at the unchanged tempo.
    const auto tempo = static_cast<int> (std::lround (unchangedTempo / pending.tempoRatio.value_or (1.0)));
    const auto pitch = Pitch::fromTranspose (pending.transpose.value_or (0.0));

    // A cutoff that filters nothing shows as off, though the box keeps it until the knob is turned.
    const auto lowPass = audible (pending.lowPass), highPass = audible (pending.highPass);
    show (lowPassKnob, lowPass.value_or (restingCutoff), lowPass.has_value());
    show (highPassKnob, highPass.value_or (restingCutoff), highPass.has_value());
    show (tempoKnob, std::max (tempo, 1), pending.tempoRatio.has_value());
    show (pitchKnob, pitch.semitones, pending.transpose.has_value());
    show (fineKnob, pitch.cents, pending.transpose.has_value());
}

void DspPanel::showPending()
{
    chart.setCutoffs (audible (pending.lowPass), audible (pending.highPass));
    applyButton.setEnabled (isPending());
    cancelButton.setEnabled (isPending());
}

void DspPanel::paint (juce::Graphics& g)
{
    kx::Panel::paint (g);
    g.setFont (kx::activeTheme().regularFont.withHeight (16.0f));
    g.setColour (kx::themeColour (kx::ColourRole::watermark));
    g.drawText ("D S P", 175, 10, 60, 25, juce::Justification::centred);
}

void DspPanel::resized()
{
    constexpr int knobStep = 80;

    chart.setBounds (11, 11, 149, 20);
    cancelButton.setBounds (295, 10, 50, cancelButton.getPreferredHeight());
    applyButton.setBounds (350, 10, 50, applyButton.getPreferredHeight());

    // exchange() hands over the current x and moves it on, which puts the knobs at 15, 95, 175,
    // 255 and 335.
    for (auto x = 15; auto* knob : { &lowPassKnob, &highPassKnob, &tempoKnob, &pitchKnob, &fineKnob })
        knob->setTopLeftPosition (std::exchange (x, x + knobStep), 40);
}

} // namespace quarvel
