#include "samples/audio/TimeStretch.h"
#include "support/AudioFiles.h"
#include "support/Ratio.h"

// How fast each of the stretcher's windows converts a drum loop, and how far each moves its hits.
namespace quarvel
{
namespace
{
constexpr double rate = test::defaultRate, loopSeconds = 4.0, hitSeconds = 0.25; // eighths at 120 BPM

// The hits come a little late, as played ones do, and so clear of the fade-in that every stretch ends with.
constexpr double firstHitSeconds = 0.03;
constexpr int numHits = static_cast<int> (loopSeconds / hitSeconds);
constexpr double timedRatio = 0.75;

// A tempo a third faster and one a fifth slower; each counter gives the furthest that a hit moves, in milliseconds.
constexpr std::pair<const char*, double> checkedRatios[] { { "hitsAt0.75ms", 0.75 }, { "hitsAt1.25ms", 1.25 } };

/** What the window that conversions use must keep to. */
constexpr double maxOnsetErrorMs = 2.0;

int hitStart (int hit)
{
    return juce::roundToInt ((firstHitSeconds + hit * hitSeconds) * rate);
}

/** Kicks, snares and hats on the eighths of two bars, each with an attack on a known sample. */
AudioClip drumLoop()
{
    juce::AudioBuffer<float> audio (2, juce::roundToInt (loopSeconds * rate));
    audio.clear();
    juce::Random noise (17);

    for (int hit = 0; hit < numHits; ++hit)
    {
        const auto isKick = hit % 4 == 0, isSnare = hit % 4 == 2;
        const auto length = juce::roundToInt ((isKick ? 0.2 : isSnare ? 0.15 : 0.05) * rate);

        for (int i = 0; i < length; ++i)
        {
            const auto t = i / rate;
            float left = 0.0f, right = 0.0f;

            if (isKick)
            {
                // A falling pitch, as a drum's skin gives.
                const auto phase = juce::MathConstants<double>::twoPi * (50.0 * t + 0.7 * (1.0 - std::exp (-t / 0.01)));
                left = right = static_cast<float> (0.9 * std::exp (-t / 0.05) * std::sin (phase + 0.5));
            }
            else if (isSnare)
            {
                const auto body =
                    0.3 * std::sin (juce::MathConstants<double>::twoPi * 180.0 * t) * std::exp (-t / 0.03);
                const auto rattle = 0.5 * (noise.nextFloat() * 2.0f - 1.0f) * std::exp (-t / 0.04);
                left = right = static_cast<float> (body + rattle);
            }
            else
            {
                const auto tick = static_cast<float> (0.3 * std::exp (-t / 0.01)) * (noise.nextFloat() * 2.0f - 1.0f);
                left = 0.6f * tick;
                right = tick;
            }

            audio.addSample (0, hitStart (hit) + i, left);
            audio.addSample (1, hitStart (hit) + i, right);
        }
    }

    return { std::move (audio), rate };
}

/** How loud the loop is around each sample, both sides together, over half a millisecond. */
std::vector<float> envelopeOf (const AudioClip& clip)
{
    const auto width = juce::roundToInt (0.0005 * rate);
    std::vector<float> envelope (static_cast<size_t> (clip.length()));
    auto sum = 0.0f;

    for (int i = 0; i < clip.length(); ++i)
    {
        const auto level = [&] (int at)
        { return std::abs (clip.buffer.getSample (0, at)) + std::abs (clip.buffer.getSample (1, at)); };

        sum += level (i) - (i >= width ? level (i - width) : 0.0f);
        envelope[static_cast<size_t> (i)] = sum;
    }

    return envelope;
}

/** The furthest that a window moves a hit from where the tempo puts it. Each hit's attack, the first 20 ms of its
    envelope, is laid over the stretched envelope where it fits best. */
double worstOnsetErrorMs (const AudioClip& original, double ratio, StretchWindow window)
{
    const auto attack = juce::roundToInt (0.02 * rate), reach = juce::roundToInt (0.01 * rate);
    auto clip = original;

    if (! stretchBuffer (ratio, 0.0f, clip, neverStop, window))
        return std::numeric_limits<double>::infinity();

    const auto before = envelopeOf (original), after = envelopeOf (clip);
    auto worst = 0.0;

    for (int hit = 0; hit < numHits; ++hit)
    {
        const auto from = hitStart (hit), due = juce::roundToInt (hitStart (hit) * ratio);
        auto bestShift = 0;
        auto bestFit = -1.0;

        for (int shift = -reach; shift <= reach; ++shift)
        {
            auto fit = 0.0;

            for (int i = 0; i < attack; ++i)
                fit += before[static_cast<size_t> (from + i)] * after[static_cast<size_t> (due + shift + i)];

            if (fit > bestFit)
                std::tie (bestFit, bestShift) = std::tuple (fit, shift);
        }

        worst = std::max (worst, std::abs (bestShift) / rate * 1000.0);
    }

    return worst;
}

/** Stretches the loop to the timed ratio with the window that the argument names, and counts how far the hits move
    at each ratio that a tempo change gives. */
void stretchDrumLoop (benchmark::State& state)
{
    const auto window = static_cast<StretchWindow> (state.range (0));
    const auto original = drumLoop();
    auto worst = 0.0;

    for (auto _ : state)
    {
        auto clip = original;
        benchmark::DoNotOptimize (stretchBuffer (timedRatio, 0.0f, clip, neverStop, window));
    }

    for (const auto& [name, ratio] : checkedRatios)
    {
        const auto error = worstOnsetErrorMs (original, ratio, window);
        state.counters[name] = error;
        worst = std::max (worst, error);
    }

    if (window == conversionWindow && worst > maxOnsetErrorMs)
        state.SkipWithError ("the window that conversions use moves hits too far");
}

BENCHMARK (stretchDrumLoop)
    ->Arg ((int) StretchWindow::standard)
    ->Arg ((int) StretchWindow::shortOnly)
    ->UseRealTime()
    ->Unit (benchmark::kMillisecond);

// There would be nothing to weigh against its onsets if it were not faster.
const bench::Ratio shortWindow { "A drum loop stretched with the short window / the standard one", "stretchDrumLoop/1",
                                 "stretchDrumLoop/0", 1.0 };
} // namespace
} // namespace quarvel
