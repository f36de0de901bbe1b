/*
 * Keeps up to eight recent tap times and turns the gaps between them into a whole-number tempo
 * once four are held.
 */
#include "editor/header/TapTempo.h"

#include "music-tools/Tools.h"

namespace quarvel
{
namespace
{
constexpr size_t minTaps = 4;
constexpr size_t maxTaps = 8;
constexpr double tapTimeoutMs = 2000.0;
constexpr double msPerMinute = 60000.0;
} // namespace

std::optional<int> TapTempo::tap (double timeMs)
{
    if (! tapTimes.empty() && timeMs - tapTimes.back() > tapTimeoutMs)
        tapTimes.clear();

    tapTimes.push_back (timeMs);

    if (tapTimes.size() > maxTaps)
        tapTimes.pop_front();

    if (tapTimes.size() < minTaps)
        return {};

    auto total = 0.0;
    auto numIntervals = 0;

    for (size_t i = 1; i < tapTimes.size(); ++i)
    {
        // Two taps with the same time, or a clock set back, add nothing to the mean.
        if (const auto interval = tapTimes[i] - tapTimes[i - 1]; interval > 0.0)
        {
            total += interval;
            ++numIntervals;
        }
    }

    if (numIntervals == 0)
        return {};

    // Taps 500 ms apart give 60000 * 3 / 1500 = 120 on the fourth.
    return juce::roundToInt (std::clamp<double> (msPerMinute * numIntervals / total, Tools::minBpm, Tools::maxBpm));
}

} // namespace quarvel
