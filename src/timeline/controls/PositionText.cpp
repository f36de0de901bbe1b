/*
 * Turns positions in bars into display text by splitting off the whole part, scaling the rest to
 * the next smaller unit and splitting again.
 */
#include "timeline/controls/PositionText.h"

#include <algorithm>
#include <cmath>

namespace quarvel
{
namespace
{
juce::String join (int bar, int beat, int fraction, int fractionDigits)
{
    return juce::String (bar) + ":" + juce::String (beat) + ":"
           + juce::String (fraction).paddedLeft ('0', fractionDigits);
}
} // namespace

juce::String formatPosition (double bars, int beatsPerBar)
{
    double bar = 0.0, beat = 0.0;
    const auto beatFraction = std::modf (std::modf (std::max (0.0, bars), &bar) * beatsPerBar, &beat);
    const auto hundredths = std::max (0, static_cast<int> (beatFraction * 100.0) - 1);
    return join (juce::roundToInt (bar) + 1, juce::roundToInt (beat) + 1, hundredths, 2);
}

juce::String formatShift (int barNumber, double shift, int beatsPerBar)
{
    double beat = 0.0;
    // With 4 beats, a shift of 0.3125 is 1.25 beats and reads 3:1:250 in bar 3. A shift of 0.9999
    // leaves 0.9996 of a beat, which rounds to 1000, so the cap at 999 keeps the text to three
    // digits.
    const auto thousandths = juce::roundToInt (std::modf (shift * beatsPerBar, &beat) * 1000.0);
    return join (barNumber, juce::roundToInt (beat), std::min (thousandths, 999), 3);
}
} // namespace quarvel
