#pragma once

#include "box-editors/audio/DspSettings.h"
#include "box-editors/audio/views/FiltersChart.h"
#include "core/voices/SampleSlot.h"
#include "widgets/kx/Panel.h"
#include "widgets/kx/buttons/Button.h"
#include "widgets/kx/inputs/Knob.h"

namespace quarvel
{

/** The conversion knobs of a sample or loop box, with their chart. Converting takes time, so what they say is only
    pending until the owner has applied it. Message thread. */
class DspPanel final : public kx::Panel
{
public:
    /** Where the knob of a filter that is off stands. */
    static constexpr int restingCutoff = 640;

    /** The defaults are what a double click restores. */
    struct Options
    {
        int defaultLowPass;
        const char* tempoUnit;
        int defaultTempo;
    };

    std::function<void()> onApply;

    explicit DspPanel (const Options&);

    /** Takes what the box holds. If that has changed, the knobs go there. */
    void setApplied (const DspSettings&);

    const DspSettings& getPending() const { return pending; }
    bool isPending() const { return pending != applied; }

    /** Puts the knobs back to what the box holds. */
    void revert();

    /** The value of the Tempo knob that leaves the audio as it is: 100 %, or the tempo that a loop was recorded at. */
    void setUnchangedTempo (double tempo) { unchangedTempo = tempo; }

    /** After that has changed: makes pending the ratio that reaches the tempo which the knob shows. */
    void holdTempo() { readTempo(); }

    void setHasFile (bool);

    /** Shows the spectrum of a sample, which may be null. Cheap while it is the same one. */
    void showAudio (const SampleSlotPtr&);

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    // Each reads only its own knobs, since a knob rounds what it shows and the other settings must stay exact.
    void readLowPass();
    void readHighPass();
    void readTempo();
    void readPitch();

    void connect (kx::Knob&, void (DspPanel::*read)());
    void showKnobs();
    void showPending();

    /** The cutoff, if it lies in the spectrum of the audio that the filters ran on. */
    std::optional<int> audible (std::optional<int> cutoff) const;

    kx::Knob lowPassKnob, highPassKnob, tempoKnob, pitchKnob, fineKnob;
    kx::Button applyButton { kx::ButtonVariant::SmallSquare, "Apply" };
    kx::Button cancelButton { kx::ButtonVariant::SmallSquare, "Cancel" };
    FiltersChart chart;

    DspSettings applied, pending;
    double unchangedTempo = 100.0;
    bool hasFile = false;
    double filterRate = 0.0;
    std::weak_ptr<const SampleSlot> chartedSlot;
};

} // namespace quarvel
