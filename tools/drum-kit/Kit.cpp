/*
 * Turns rendered stereo audio into finished mono sounds, holding each one as a plain vector of
 * samples. The program folds each slot first, balances the whole kit together, and then trims the
 * sounds one by one. Levels are judged relative to a sound's own peak or loudest block, so a quiet
 * sound is cut by the same rule as a loud one.
 */
#include "Kit.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace drumkit
{
namespace
{
constexpr float silenceRatio = 1.0e-3f; // -60 dB
constexpr std::size_t blockFrames = sampleRate / 100;
constexpr std::size_t fadeFrames = sampleRate / 100;

float peakOf (const Sound& sound)
{
    float peak = 0.0f;

    for (const auto x : sound)
        peak = std::max (peak, std::abs (x));

    return peak;
}

/** The mean square of each block of 10 ms: a level that a single zero crossing cannot fool. */
std::vector<double> envelopeOf (const Sound& sound)
{
    std::vector<double> envelope;

    for (std::size_t start = 0; start < sound.size(); start += blockFrames)
    {
        const auto end = std::min (start + blockFrames, sound.size());
        const auto sum = std::accumulate (sound.begin() + long (start), sound.begin() + long (end), 0.0,
                                          [] (double total, float x) { return total + double (x) * x; });
        // The last block may be short; dividing by its own length keeps its level comparable.
        envelope.push_back (sum / double (end - start));
    }

    return envelope;
}
} // namespace

Sound foldToMono (const float* interleaved, std::size_t frames)
{
    double left = 0.0, right = 0.0;

    for (std::size_t i = 0; i < frames; ++i)
    {
        left += double (interleaved[2 * i]) * interleaved[2 * i];
        right += double (interleaved[2 * i + 1]) * interleaved[2 * i + 1];
    }

    Sound mono (frames, 0.0f);

    // Silence would make the weights 0/0; it stays a slot of zeros, which the caller can detect.
    if (left + right == 0.0)
        return mono;

    // A mono sample panned by equal power comes back whole, whatever its pan.
    const auto leftWeight = float (std::sqrt (left / (left + right)));
    const auto rightWeight = float (std::sqrt (right / (left + right)));

    // Channel gains of 0.6 and 0.8 give those same weights, so a sample x returns as 0.36x + 0.64x
    // = x.
    for (std::size_t i = 0; i < frames; ++i)
        mono[i] = leftWeight * interleaved[2 * i] + rightWeight * interleaved[2 * i + 1];

    return mono;
}

void balance (std::vector<Sound>& kit)
{
    float loudest = 0.0f;

    for (const auto& sound : kit)
        loudest = std::max (loudest, peakOf (sound));

    if (loudest == 0.0f)
        return;

    for (auto& sound : kit)
        for (auto& x : sound)
            x *= ceiling / loudest;
}

void trim (Sound& sound)
{
    const auto threshold = peakOf (sound) * silenceRatio;
    // The peak itself passes the threshold, so a sound that isn't empty keeps at least one sample.
    const auto onset = std::ranges::find_if (sound, [&] (float x) { return std::abs (x) >= threshold; });
    sound.erase (sound.begin(), onset);

    const auto envelope = envelopeOf (sound);

    if (envelope.empty())
        return;

    const auto loudest = *std::ranges::max_element (envelope);
    // Searching backwards keeps quiet gaps between louder parts.
    auto lastBlock = envelope.size() - 1;

    // The envelope is a mean square, so the ratio counts twice.
    while (lastBlock > 0 && envelope[lastBlock] < loudest * silenceRatio * silenceRatio)
        --lastBlock;

    sound.resize (std::min (sound.size(), (lastBlock + 1) * blockFrames));

    const auto fade = std::min (fadeFrames, sound.size());

    for (std::size_t i = 0; i < fade; ++i)
    {
        // The gain starts at 1 and ends just above 0.
        const auto remaining = double (fade - i) / double (fade);
        sound[sound.size() - fade + i] *= float (0.5 - 0.5 * std::cos (M_PI * remaining));
    }
}
} // namespace drumkit
