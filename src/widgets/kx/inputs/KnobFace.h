#pragma once

#include "themes/styles/ControlStyles.h"

namespace quarvel::kx
{

/** Where a knob's value arc is anchored; its other end is at the pointer. */
enum class KnobArc
{
    fromStart,
    fromTop, ///< For values on either side of a centre, such as pan.
    toEnd,   ///< For what lies above the value, such as the band a high-pass filter lets through.
};

/** The geometry and drawing of a knob in one style. The dial sits at a fixed place; only the value row follows the
    bounds. A short-lived view of its style record. */
class KnobFace
{
public:
    KnobFace (const KnobStyle&, juce::Rectangle<int> knobBounds);

    /** The side of the square that holds the dial and its margins. */
    int getPreferredSize() const;

    bool isOverDial (juce::Point<float>) const;
    bool isOverLabel (juce::Point<float>) const;

    void drawDial (juce::Graphics&, int position, KnobArc, int tickCount) const;
    void drawValue (juce::Graphics&, const juce::String&) const;
    void drawLabel (juce::Graphics&, const juce::String&) const;
    void drawLabelWithSwitch (juce::Graphics&, const juce::String&, bool isOn) const;

private:
    float ofDiameter (float percent) const { return style.diameter * percent / 100.0f; }
    float ofRadius (float percent) const { return ofDiameter (percent) / 2.0f; }
    float fontHeight (float thirtySeconds) const { return style.diameter * thirtySeconds / 32.0f; }

    juce::Rectangle<float> getLabelRow() const;
    juce::AffineTransform turnedTo (float position) const;
    juce::Path getPointer() const;

    void drawArc (juce::Graphics&, int fromPosition, int toPosition, juce::Colour) const;
    void drawShadow (juce::Graphics&) const;
    void drawBody (juce::Graphics&) const;
    void drawTicks (juce::Graphics&, int count) const;
    void drawText (juce::Graphics&, const juce::String&, juce::Rectangle<float> row, juce::Justification) const;

    const KnobStyle& style;
    const juce::Rectangle<float> bounds;
    const float margin;
    const juce::Rectangle<float> body;
};

} // namespace quarvel::kx
