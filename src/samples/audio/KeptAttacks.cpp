#include "samples/audio/KeptAttacks.h"

namespace quarvel
{
namespace
{
// Attacks are looked for in blocks, each weighed by its loudest sample in any channel.
constexpr int envelopeBlock = 16;
constexpr double riseSeconds = 0.0015, quietBeforeSeconds = 0.01, minGapSeconds = 0.05;
constexpr float minAttackLevel = 0.03f; // -30 dBFS
constexpr float minRise = 8.0f;         // 18 dB

// What a transposition smears ahead of a hit is only turned down, never replaced, so a gentler rise counts there.
constexpr float minQuietenedRise = 4.0f; // 12 dB

// The stretcher's longest window lasts a sixteenth of a second at any rate; its attack is smeared by half of that times
// the ratio's distance from one, and a little further at -40 dB.
constexpr double halfLongestWindowSeconds = 1.0 / 32.0;
constexpr double keptMarginSeconds = 0.002, crossFadeSeconds = 0.0025;

// The clip as it was may sit this much off the tempo's place, where its sound around the hit is closest in phase to
// the stretch's: a cross-fade between the two versions of a tone in opposite phase would cancel it for a moment.
constexpr double maxLagSeconds = 0.00025;

// Ahead of an attack, the gain follows the loudest sample this far either side, so that it turns down the smear
// without chopping a tone's cycles.
constexpr double quietenedPeakSeconds = 0.0005;

// A downbeat this much louder than what ends before it has something for a stretch to smear back over that end.
constexpr float louderDownbeat = 1.5f;

float loudest (const AudioClip& clip, int start, int count)
{
    float level = 0.0f;

    for (int channel = 0; channel < clip.numChannels(); ++channel)
        level = std::max (level, clip.buffer.getMagnitude (channel, start, count));

    return level;
}

/** How loud each block of envelopeBlock samples is at its loudest. */
std::vector<float> envelopeOf (const AudioClip& clip)
{
    std::vector<float> envelope;
    envelope.reserve ((size_t) (clip.length() / envelopeBlock + 1));

    for (int start = 0; start < clip.length(); start += envelopeBlock)
        envelope.push_back (loudest (clip, start, std::min (envelopeBlock, clip.length() - start)));

    return envelope;
}

int blocksOf (double seconds, double sampleRate)
{
    return std::max (1, juce::roundToInt (seconds * sampleRate / envelopeBlock));
}

/** The first sample from `from` on that reaches an eighth of the attack's level: the attack's own start, within a few
    samples, which moves it in the stretch by a fraction of that. */
int startOfAttack (const AudioClip& clip, int from, float attackLevel)
{
    for (int sample = std::max (0, from); sample < clip.length(); ++sample)
        if (loudest (clip, sample, 1) >= attackLevel / 8.0f)
            return sample;

    return clip.length();
}

/** How alike the stretch and the clip, moved by `offset`, are over [from, from + count), from -1 to 1. */
float likeness (const juce::AudioBuffer<float>& stretched, const AudioClip& original, int offset, int from, int count)
{
    double both = 0.0, stretchOnly = 0.0, originalOnly = 0.0;

    for (int channel = 0; channel < std::min (stretched.getNumChannels(), original.numChannels()); ++channel)
    {
        for (int sample = from; sample < from + count; ++sample)
        {
            const auto a = stretched.getSample (channel, sample),
                       b = original.buffer.getSample (channel, sample + offset);
            both += a * b;
            stretchOnly += a * a;
            originalOnly += b * b;
        }
    }

    constexpr double silence = 1.0e-8;
    return stretchOnly < silence || originalOnly < silence ? 0.0f
                                                           : (float) (both / std::sqrt (stretchOnly * originalOnly));
}

/** The offset within `lag` of `offset` at which the clip is most like the stretch where the two are cross-faded. One
    further off has to be more alike by as much, so that silence or noise leaves the offset as it is. */
int bestOffset (const juce::AudioBuffer<float>& stretched, const AudioClip& original, int offset, int lag, int start,
                int end, int fade)
{
    auto best = offset;
    auto bestScore = std::numeric_limits<float>::lowest();

    for (int moved = offset - lag; moved <= offset + lag; ++moved)
    {
        const auto score = likeness (stretched, original, moved, start - fade, fade)
                           + likeness (stretched, original, moved, end, fade)
                           - (float) std::abs (moved - offset) / (float) std::max (1, lag);

        if (score > bestScore)
            std::tie (best, bestScore) = std::tuple (moved, score);
    }

    return best;
}

/** How much weight the kept part of the clip has at `sample`, which fades in over [start - fade, start) and out over
    [end, end + fade): equal in gain with the stretch at every sample. */
float keptWeight (int sample, int start, int end, int fade)
{
    const auto quarterTurn = juce::MathConstants<float>::halfPi;

    if (sample < start)
        return juce::square (std::sin (quarterTurn * (float) (sample - (start - fade)) / (float) fade));

    if (sample >= end)
        return juce::square (std::cos (quarterTurn * (float) (sample - end) / (float) fade));

    return 1.0f;
}
/** The attacks that `find` gives, and the downbeats that are louder than what comes just before them, in order. */
template <typename Find>
std::vector<int> withDownbeats (const AudioClip& clip, const std::vector<int>& downbeats, Find&& find)
{
    auto attacks = find();
    const auto near = juce::roundToInt (minGapSeconds * clip.sampleRate);
    const auto span = juce::roundToInt (quietBeforeSeconds * clip.sampleRate);

    for (const auto downbeat : downbeats)
    {
        if (downbeat < span || downbeat + span > clip.length())
            continue;

        const auto isFound =
            std::ranges::any_of (attacks, [&] (int attack) { return std::abs (attack - downbeat) < near; });

        if (! isFound && loudest (clip, downbeat, span) > louderDownbeat * loudest (clip, downbeat - span, span))
            attacks.push_back (downbeat);
    }

    std::ranges::sort (attacks);
    return attacks;
}
} // namespace

std::vector<int> findAttacks (const AudioClip& clip)
{
    return findAttacks (clip, minRise);
}

std::vector<int> findAttacks (const AudioClip& clip, float rising)
{
    const auto envelope = envelopeOf (clip);
    const auto rise = blocksOf (riseSeconds, clip.sampleRate), before = blocksOf (quietBeforeSeconds, clip.sampleRate),
               gap = blocksOf (minGapSeconds, clip.sampleRate);
    std::vector<int> attacks;

    for (int block = 0; block + rise <= (int) envelope.size();)
    {
        const auto first = envelope.begin() + block;
        const auto level = *std::max_element (first, first + rise);
        const auto earlier = block == 0 ? 0.0f : *std::max_element (first - std::min (block, before), first);

        if (level >= minAttackLevel && level >= rising * earlier)
        {
            attacks.push_back (startOfAttack (clip, (block - 1) * envelopeBlock, level));
            block += gap;
        }
        else
        {
            ++block;
        }
    }

    return attacks;
}

void keepAttacks (const AudioClip& original, double tempoRatio, juce::AudioBuffer<float>& stretched,
                  const std::vector<int>& downbeats)
{
    const auto rate = original.sampleRate;
    const auto kept =
        juce::roundToInt (rate
                          * std::min (std::abs (tempoRatio - 1.0) * halfLongestWindowSeconds + keptMarginSeconds,
                                      halfLongestWindowSeconds));
    const auto fade = juce::roundToInt (crossFadeSeconds * rate), lag = juce::roundToInt (maxLagSeconds * rate);
    const auto channels = std::min (original.numChannels(), stretched.getNumChannels());
    auto lastTouched = std::numeric_limits<int>::min() / 2;

    for (const auto attack : withDownbeats (original, downbeats, [&] { return findAttacks (original); }))
    {
        // In the stretch, the clip as it was runs over [start, end), moved by `offset`.
        const auto due = juce::roundToInt (attack * tempoRatio);
        const auto start = std::max (due - kept, lastTouched + fade), end = due + kept;

        if (start >= due || start - fade < 0 || end + fade > stretched.getNumSamples()
            || start - fade + attack - due - lag < 0 || end + fade + attack - due + lag > original.length())
            continue;

        // A pass's downbeat stays on its first sample, where its line is.
        const auto isDownbeat = std::ranges::find (downbeats, attack) != downbeats.end();
        const auto offset = bestOffset (stretched, original, attack - due, isDownbeat ? 0 : lag, start, end, fade);

        for (int sample = start - fade; sample < end + fade; ++sample)
        {
            const auto weight = keptWeight (sample, start, end, fade);

            for (int channel = 0; channel < channels; ++channel)
            {
                auto* out = stretched.getWritePointer (channel, sample);
                *out += weight * (original.buffer.getSample (channel, sample + offset) - *out);
            }
        }

        lastTouched = end + fade;
    }
}

void quietenAheadOfAttacks (const AudioClip& original, double tempoRatio, float semitones,
                            juce::AudioBuffer<float>& stretched, const std::vector<int>& downbeats)
{
    const auto rate = original.sampleRate;
    const auto stretch = std::abs (tempoRatio * std::exp2 (semitones / 12.0) - 1.0);
    const auto ahead = juce::roundToInt (
        rate * std::min (stretch * halfLongestWindowSeconds + keptMarginSeconds, halfLongestWindowSeconds));
    const auto reach = std::max (1, juce::roundToInt (quietenedPeakSeconds * rate));
    std::vector<float> gains;

    for (const auto found :
         withDownbeats (original, downbeats, [&] { return findAttacks (original, minQuietenedRise); }))
    {
        // Over a tone, the attack as found can begin a little ahead of the hit; it is where it rises above that.
        const auto quiet = juce::roundToInt (quietBeforeSeconds * rate);
        const auto earlier =
            found > 0 ? loudest (original, std::max (0, found - quiet), std::min (found, quiet)) : 0.0f;
        auto attack = found;

        while (attack < std::min (found + quiet, original.length() - 1)
               && loudest (original, attack, 1) <= 2.0f * earlier)
            ++attack;

        const auto due = std::min (juce::roundToInt (attack * tempoRatio), stretched.getNumSamples());
        const auto from = std::max (0, due - ahead);
        const auto before = std::min (attack, juce::roundToInt ((due - from) / tempoRatio));

        if (from >= due)
            continue;

        // As loud as the clip was just ahead of its attack, and no louder.
        const auto allowed = std::max (before > 0 ? loudest (original, attack - before, before) : 0.0f, 1.0e-6f);
        gains.assign ((size_t) (due - from), 1.0f);

        for (int sample = from; sample < due; ++sample)
        {
            const auto first = std::max (from, sample - reach);
            const auto count = std::min (due, sample + reach + 1) - first;
            auto peak = 0.0f;

            for (int channel = 0; channel < stretched.getNumChannels(); ++channel)
                peak = std::max (peak, stretched.getMagnitude (channel, first, count));

            gains[(size_t) (sample - from)] = peak > allowed ? allowed / peak : 1.0f;
        }

        for (int channel = 0; channel < stretched.getNumChannels(); ++channel)
            juce::FloatVectorOperations::multiply (stretched.getWritePointer (channel, from), gains.data(), due - from);
    }
}
} // namespace quarvel
