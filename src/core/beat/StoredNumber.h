#pragma once

#include <juce_core/juce_core.h>

#include <algorithm>
#include <cmath>

namespace quarvel
{
/** A stored value as a whole number within limits. Casting the var to int instead would wrap a huge JSON number. */
inline int storedNumber (const juce::var& value, int lowest, int highest)
{
    const auto number = static_cast<double> (value);
    return static_cast<int> (std::clamp<double> (std::isnan (number) ? 0.0 : number, lowest, highest));
}
} // namespace quarvel
