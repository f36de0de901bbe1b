#pragma once

#include "widgets/my/combos/MyCombos.h"

namespace quarvel
{
class Context;
class OrvAudioProcessor;

/** What the window shows of an instance that only sends out a group's notes: its panel type, MIDI channel and group.
    Message thread. */
class InstrumentPanelEditor final : public juce::Component
{
public:
    static constexpr int preferredWidth = 700;
    static constexpr int preferredHeight = 400;

    explicit InstrumentPanelEditor (OrvAudioProcessor&);

    void paint (juce::Graphics&) override;
    void visibilityChanged() override { showSettings(); }

private:
    void initPanelTypeCombo();
    void initChannelCombo();
    void initGroupCombo();
    void showSettings();

    Context& context;
    MyCombo panelTypeCombo;
    MyGridCombo channelCombo, groupCombo;
};

} // namespace quarvel
