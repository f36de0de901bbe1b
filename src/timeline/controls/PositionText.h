#pragma once

#include <juce_core/juce_core.h>

namespace quarvel
{
/** "bar:beat:hundredths", bars and beats counted from 1. */
juce::String formatPosition (double bars, int beatsPerBar);

/** "bar:beat:thousandths" of a clip that is delayed by a fraction of its bar; the beat counts from 0. */
juce::String formatShift (int barNumber, double shift, int beatsPerBar);
} // namespace quarvel
