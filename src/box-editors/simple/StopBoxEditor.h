#pragma once

#include "box-editors/simple/FormEditor.h"
#include "widgets/my/combos/MyCombos.h"

namespace quarvel
{

/** Chooses the group that a stop box stops, or all of them. Message thread. */
class StopBoxEditor final : public FormEditor
{
public:
    explicit StopBoxEditor (OrvAudioProcessor&);

private:
    void loadBox() override;
    void paintLabels (juce::Graphics&) const override;
    void setGroup (int);

    MyGridCombo groupCombo { WidgetTheme::comboGrid2 };
};

} // namespace quarvel
