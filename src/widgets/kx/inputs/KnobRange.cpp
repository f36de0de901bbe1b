/*
 * Converts between a knob's values and its pointer positions, and writes values as text. Both
 * directions interpolate between the warped ends of the range, so on a logarithmic scale equal
 * ratios take equal travel.
 */
#include "widgets/kx/inputs/KnobRange.h"

namespace quarvel::kx
{
namespace
{
// A double, so that the division in valueAt keeps its fraction.
constexpr double positionSpan = KnobRange::positionMax - KnobRange::positionMin;

/** The number in which equal steps of the pointer are equal steps. */
double warp (const KnobRange& range, double value)
{
    return range.logarithmic && range.minValue > 0 ? std::log (value) : value;
}

double unwarp (const KnobRange& range, double warped)
{
    return range.logarithmic && range.minValue > 0 ? std::exp (warped) : warped;
}

juce::String inThousands (int value)
{
    const auto thousands = value / 1000.0;
    // Keeps three digits: 1.50k, 12.3k, 250k.
    if (thousands >= 100.0)
        return juce::String (juce::roundToInt (thousands)) + "k";
    return juce::String (thousands, thousands < 10.0 ? 2 : 1) + "k";
}
} // namespace

int KnobRange::positionFor (int value) const
{
    if (value <= minValue)
        return positionMin;
    if (value >= maxValue)
        return positionMax;

    // The value now lies strictly between the ends, so the divisor cannot be zero and a logarithm
    // gets a positive number.
    const auto low = warp (*this, minValue);
    const auto proportion = (warp (*this, value) - low) / (warp (*this, maxValue) - low);
    return positionMin + static_cast<int> (std::lround (positionSpan * proportion));
}

int KnobRange::valueAt (int position) const
{
    const auto proportion = (std::clamp (position, positionMin, positionMax) - positionMin) / positionSpan;
    const auto value = unwarp (*this, std::lerp (warp (*this, minValue), warp (*this, maxValue), proportion));
    // Rounding the distance from the minimum sends halves upwards on both sides of zero. A
    // logarithmic 20 to 20000 gives 632 at position 0.
    return minValue + static_cast<int> (std::lround (value - minValue));
}

juce::String KnobFormat::textFor (int value) const
{
    const juce::String sign (showPlusSign && value > 0 ? "+" : "");
    return sign + (kiloFormat && value >= 1000 ? inThousands (value) : juce::String (value)) + suffix;
}

} // namespace quarvel::kx
