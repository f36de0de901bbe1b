#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace quarvel
{

/** A level bar that rises fast and falls slowly, under a clip light that stays on. Message thread. */
class PeakMeter final : public juce::Component
{
public:
    /** Takes the next reading, where 1 is full scale. It repaints only if that changes the picture. */
    void addReading (float level);

    void clearClipLight();
    bool hasClipped() const { return clipped; }
    int getLitRows() const;

    void paint (juce::Graphics&) override;

private:
    juce::Rectangle<int> getBarArea() const;

    float peak = 0.0f;
    bool clipped = false;
};

} // namespace quarvel
