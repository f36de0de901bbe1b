/*
 * Turns a sample's peak and RMS curves into the flags, counts and scores from which loops are told
 * apart from single hits. The peak curve serves for hits and onsets, the RMS curve for decay and
 * repetition. The public functions check that the envelope is valid before they measure, and the
 * helpers rely on that. Most limits are relative to the highest point of the curve, so loudness
 * matters little.
 */
#include "samples/analysis/LoopMeasures.h"

#include <numeric>
#include <span>

namespace quarvel
{
namespace
{
using Values = std::span<const float>;

constexpr size_t numSegments = SampleEnvelope::size;
constexpr size_t lastSegment = numSegments - 1;
constexpr size_t tailSegments = 25;
// A peak no higher than this counts as silence. It also serves as the smallest divisor in
// detectDecay.
constexpr double silence = 1e-6;

// The sum runs in double because it starts from 0.0. The values must not be empty, or this divides
// zero by zero.
double mean (Values values)
{
    return std::accumulate (values.begin(), values.end(), 0.0) / (double) values.size();
}

// Of several equal values the first is taken, so a level that is held counts as coming after the
// top.
size_t indexOfLargest (Values values)
{
    return (size_t) (std::ranges::max_element (values) - values.begin());
}

/** The share of the steps after top that do not rise. */
double fallingShare (Values values, size_t top)
{
    int falling = 0;

    // A level step counts as falling. After a top of 1.0, the values 0.8, 0.8, 0.9 and 0.5 give
    // three steps out of four, or 0.75.
    for (auto i = top + 1; i < numSegments; ++i)
        falling += values[i] <= values[i - 1] ? 1 : 0;

    // A top in the last segment has no steps after it, which would divide by zero.
    return top == lastSegment ? 1.0 : falling / (double) (lastSegment - top);
}

/** The mean of the downward steps after top. */
double meanFall (Values values, size_t top)
{
    double sum = 0.0;
    int count = 0;

    for (auto i = top + 1; i < numSegments; ++i)
    {
        // Level steps are left out here, unlike in fallingShare. From 1.0 through 0.8, 0.8 and 0.9
        // to 0.5 the falls are 0.2 and 0.4, with a mean of 0.3.
        if (values[i] < values[i - 1])
        {
            sum += values[i - 1] - values[i];
            ++count;
        }
    }

    return count > 0 ? sum / count : 0.0;
}

// Pearson correlation of two curves of equal length. Scale and offset drop out: {0, 1} against {0,
// 0.5} gives 0.25 / 0.25 = 1. A flat curve has products of 0, and smallestDivisor turns that into
// a score of 0 instead of a division by zero.
double correlation (Values x, Values y, double smallestDivisor)
{
    const auto meanX = mean (x), meanY = mean (y);
    double products = 0.0, squaresX = 0.0, squaresY = 0.0;

    for (size_t i = 0; i < x.size(); ++i)
    {
        const auto dx = x[i] - meanX, dy = y[i] - meanY;
        products += dx * dy;
        squaresX += dx * dx;
        squaresY += dy * dy;
    }

    return products / std::max (std::sqrt (squaresX * squaresY), smallestDivisor);
}

/** An early top that falls away steadily, with nothing after it coming close. */
bool fallsFromEarlyTop (Values peak, size_t top)
{
    // The test for an early top must stay ahead of the search after it, as it ensures that there
    // are segments left to search. The caller has already ruled out a top near zero, by which this
    // divides.
    return (double) top / lastSegment <= 0.45 && fallingShare (peak, top) >= 0.6
           && mean (peak.last (tailSegments)) / peak[top] <= 0.3
           && std::ranges::max (peak.subspan (top + 1)) / peak[top] < 0.45;
}

/** Little of the sample is loud, and almost none of its second half. */
bool isShortBurst (Values peak, size_t top)
{
    // Loud means at least 15% of the sample's own top, so a quiet recording is judged like a loud
    // one.
    const auto isLoud = [threshold = 0.15f * peak[top]] (float value) { return value >= threshold; };

    return (double) std::ranges::count_if (peak, isLoud) / numSegments < 0.3 && (double) top / lastSegment <= 0.55
           && std::ranges::count_if (peak.last (numSegments / 2), isLoud) <= 2;
}

float localMedian (Values peak, size_t i)
{
    // The window reaches two segments to either side and is cut off at the ends. Taking the
    // maximum before subtracting keeps the unsigned index from wrapping. For i = 1 it holds
    // segments 0 to 3, and the third smallest of the four is returned.
    const auto first = std::max<size_t> (i, 2) - 2;
    const auto window = peak.subspan (first, std::min (i + 2, lastSegment) - first + 1);
    std::vector<float> sorted (window.begin(), window.end());
    std::ranges::sort (sorted);
    return sorted[sorted.size() / 2];
}

/** True where the level stands out from its surroundings, as a sharp peak or a plateau. */
bool isOnsetCandidate (Values peak, size_t i, float lowestOnset)
{
    constexpr float riseOverMedian = 0.15f, flatness = 0.035f;

    // Both neighbours are read, so i must be neither the first nor the last segment.
    const auto value = peak[i], before = peak[i - 1], after = peak[i + 1];
    // With a median of 0.2 and a lowest onset of 0.5 the threshold is 0.5. With a median of 0.6 it
    // rises to 0.75, so a hit in a loud passage must stand out further.
    const auto threshold = std::max (localMedian (peak, i) + riseOverMedian, lowestOnset);
    const auto isSharp = value >= threshold && value - std::max (before, after) >= flatness;
    const auto isPlateau =
        value > threshold && std::abs (value - before) < flatness && std::abs (value - after) < flatness;

    return isSharp || isPlateau;
}
} // namespace

bool detectSingleHit (const SampleEnvelope& envelope)
{
    if (! envelope.valid)
        return false;

    const Values peak (envelope.peak);
    const auto top = indexOfLargest (peak);

    // The silence test comes first because the tests after it divide by the top.
    return peak[top] <= silence || fallsFromEarlyTop (peak, top) || isShortBurst (peak, top)
           || mean (peak.last (numSegments / 2)) / peak[top] < 0.1;
}

Decay detectDecay (const SampleEnvelope& envelope)
{
    constexpr double minFallingShare = 0.6, minFall = 0.01, maxTail = 0.35;

    if (! envelope.valid)
        return {};

    SampleEnvelope::Curve smoothed;

    // Averages up to three values ending at i, so that one jagged segment does not hide a decay.
    // RMS values of 0.9, 0.6 and 0.3 become 0.9, 0.75 and 0.6.
    for (size_t i = 0; i < numSegments; ++i)
        smoothed[i] = (float) mean (Values (envelope.rms).first (i + 1).last (std::min<size_t> (i + 1, 3)));

    const auto top = indexOfLargest (smoothed);
    const auto share = fallingShare (smoothed, top);
    const auto fall = meanFall (smoothed, top);
    const auto tail = mean (Values (smoothed).last (tailSegments)) / std::max<double> (smoothed[top], silence);
    const auto clamped = [] (double margin) { return std::clamp (margin, 0.0, 1.0); };

    // The score averages how far each measure clears its limit. A share of 0.9, a fall of 0.05 and
    // a tail of 0.1 give (0.3 + 0.04 + 0.25) / 3, about 0.2. A silent curve is not decaying, as
    // its mean fall is 0.
    return { .decaying = share >= minFallingShare && fall >= minFall && tail <= maxTail,
             .score = (clamped (share - minFallingShare) + clamped (fall - minFall) + clamped (maxTail - tail)) / 3.0 };
}

int countOnsets (const SampleEnvelope& envelope)
{
    if (! envelope.valid)
        return 0;

    const Values peak (envelope.peak);
    const auto lowestOnset = 0.5f * std::max (std::ranges::max (peak), 0.01f);
    std::vector<size_t> onsets;

    // The smallest gap follows the average spacing so far, held between 2 and 6 segments. With
    // onsets at 10 and 14, a candidate at 16 is too close, as 2 < (16 - 10) / 2, while one at 17
    // is not. It reads the first and last onset, so there must be one already.
    const auto followsTooClosely = [&] (size_t i)
    { return i - onsets.back() < std::clamp<size_t> ((i - onsets.front()) / onsets.size(), 2, 6); };

    for (size_t i = 1; i < lastSegment; ++i)
    {
        if (! isOnsetCandidate (peak, i, lowestOnset))
            continue;

        // A close candidate moves the last onset if it is louder, so a hit spread over several
        // segments counts once, at its loudest.
        if (onsets.empty() || ! followsTooClosely (i))
            onsets.push_back (i);
        else if (peak[i] > peak[onsets.back()])
            onsets.back() = i;
    }

    return (int) onsets.size();
}

float periodicityScore (const SampleEnvelope& envelope)
{
    constexpr auto span = numSegments / 8;
    const Values rms (envelope.rms);
    return envelope.valid ? (float) correlation (rms.first (span), rms.last (span), 1e-6) : 0.0f;
}

float tempoFitScore (const SampleEnvelope& envelope, double bpm, double durationSeconds)
{
    if (! envelope.valid || bpm <= 0.0 || durationSeconds <= 0.0)
        return 0.0f;

    const Values rms (envelope.rms);
    // Starting from 0 hides negative correlations, so a tempo that does not fit scores 0.
    double best = 0.0;

    for (const auto beats : { 2, 4, 8, 16 })
    {
        // The length of that many beats, in segments. Were the curve 100 segments long, 2 beats at
        // 120 BPM in a 4-second file would give 25. A lag of 50 would be passed over, as it must
        // be below half the curve for the repeat to fit behind the opening.
        const auto lag = std::round (beats * 60.0 / bpm * numSegments / durationSeconds);

        // Each repeat against the one before it, on its own mean, so that a loop may fade or build.
        if (const auto span = (size_t) lag; lag >= 2 && span < numSegments / 2)
            best = std::max (best, correlation (rms.first (span), rms.subspan (span, span), 1e-12));
    }

    return (float) best;
}
} // namespace quarvel
