#pragma once

#include "box-editors/simple/FormEditor.h"
#include "widgets/my/PositionComponent.h"

namespace quarvel
{

/** Edits the tempo that a tempo box sets. The box never holds one out of range, whatever is being typed.
    Message thread. */
class TempoBoxEditor final : public FormEditor
{
public:
    explicit TempoBoxEditor (OrvAudioProcessor&);

private:
    void loadBox() override;
    void closeBox (Pending) override;
    void paintLabels (juce::Graphics&) const override;

    void initPositionComponent();
    void storeTypedTempo();
    void showStoredTempo();

    juce::TextEditor bpmField;
    juce::String knownText; ///< What the field held when it was last filled or stored.
    PositionComponent positionPanel { 480 };
};

} // namespace quarvel
