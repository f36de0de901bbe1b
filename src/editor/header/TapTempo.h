#pragma once

#include <juce_core/juce_core.h>

#include <deque>
#include <optional>

namespace quarvel
{

/** Turns a series of taps into a tempo: the mean of the latest intervals, from the fourth tap on. */
class TapTempo
{
public:
    /** The tempo, within the range that a project may have, once enough taps have come. A pause starts afresh. */
    std::optional<int> tap (double timeMs);

private:
    std::deque<double> tapTimes;
};

} // namespace quarvel
