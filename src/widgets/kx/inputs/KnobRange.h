#pragma once

#include <juce_core/juce_core.h>

namespace quarvel::kx
{

/** Maps a knob's values to the fixed scale its pointer moves on, one step for each pixel dragged. */
struct KnobRange
{
    static constexpr int positionMin = -255;
    static constexpr int positionMax = 255;

    int minValue = -100;
    int maxValue = 100;
    /** Needs a minimum above zero; without one the scale stays linear. */
    bool logarithmic = false;

    /** A value outside the range gives the nearer end of the scale. */
    int positionFor (int value) const;
    int valueAt (int position) const;
};

/** How a knob writes its value. */
struct KnobFormat
{
    juce::String suffix {};
    bool showPlusSign = false;
    /** Writes 1500 as "1.50k". */
    bool kiloFormat = false;

    juce::String textFor (int value) const;
};

} // namespace quarvel::kx
