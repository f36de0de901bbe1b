#pragma once

#include "box-editors/audio/AudioBoxEditor.h"

namespace quarvel
{

/** Edits a loop box: a file that plays for a number of bars, in time with the transport. Message thread.

    The box has two tempos. "obpm" is the one its file was recorded at, which the user may correct; "bpm" is the one it
    plays at, the same unless the Tempo knob is on.
*/
class LoopBoxEditor final : public AudioBoxEditor
{
public:
    explicit LoopBoxEditor (OrvAudioProcessor&);

private:
    static Description describe();
    void addTempoControls();
    void addLoopControls();
    void addDeveloperButtons();

    void loadBox() override;
    void closeBox (Pending) override;
    void showBox (const Box&) override;
    void fileOpened (bool wasPlaying) override;
    juce::NamedValueSet valuesFor (const DspSettings&) const override;

    /** Corrects the recorded tempo, and with it the number of bars. A tempo that loops cannot have is ignored. */
    void setBpm (int bpm);
    void commitTypedBpm();
    void guessBpm();
    void showGuess (size_t index);
    void setGroup (int group);

    static constexpr int metronomePicture = 40;

    BoxTextField bpmField;
    kx::Button autoButton { kx::ButtonVariant::Default, {}, metronomePicture };
    kx::Select groupSelect, durationSelect;
    kx::Checkbox loopCheckbox { "Loop" };

    size_t nextGuess = 0;
    double loadedBpm = 0.0;
    Subscription meterSubscription;
};

} // namespace quarvel
