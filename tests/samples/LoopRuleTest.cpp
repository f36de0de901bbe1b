/*
 * Checks how a sample is judged to be a loop, using envelopes drawn from formulas instead of
 * audio. The measures are tried first on clear shapes such as a hit, a swell and regular beats;
 * the rule is then given the same shapes together with clues from name, path, length and tempo.
 * The last test ties the drawn envelopes to real ones by measuring the same fade in memory and
 * through a file reader.
 */
#include "samples/analysis/LoopRule.h"
#include "samples/analysis/LoopMeasures.h"
#include "samples/audio/AudioFiles.h"
#include "support/AudioFiles.h"
#include "support/Found.h"
#include "support/TemporaryHome.h"

#include <gtest/gtest.h>

namespace quarvel
{
namespace
{
/** An envelope whose two curves follow level (segment). */
template <typename Level>
SampleEnvelope shaped (Level level)
{
    SampleEnvelope envelope { .valid = true };

    // Both curves get the same values, so a measure gives the same answer whichever of them it
    // reads.
    for (size_t i = 0; i < SampleEnvelope::size; ++i)
        envelope.peak[i] = envelope.rms[i] = (float) level ((int) i);

    return envelope;
}

const auto silence = shaped ([] (int) { return 0.0; });
const auto hit = shaped ([] (int i) { return std::pow (0.9, i); });
const auto swell = shaped ([] (int i) { return i < 64 ? i / 64.0 : (127 - i) / 64.0; });
const auto fade = shaped ([] (int i) { return std::max (0.0, 1.0 - i / 96.0); });
// Peaks fall on segments 1, 9, 17 and so on up to 121, which makes 16 in 128 segments. Segment 0
// is quiet (0.6 to the power of 7, about 0.03), so even the first peak has a rise before it.
const auto beats = shaped ([] (int i) { return std::pow (0.6, (i + 7) % 8); });
const SampleEnvelope unmeasured;

// The same soft beat fading out and building up: each repeat matches the one before it, though not the average.
const auto fadingBeats = shaped ([] (int i) { return std::pow (0.95, (i + 7) % 8) * (1.0 - i / 140.0); });
const auto buildingBeats = shaped ([] (int i) { return std::pow (0.95, (i + 7) % 8) * (0.1 + i / 128.0); });

TEST (LoopMeasures, TellHitsFadesAndBeatsApart)
{
    // Silence counts as a single hit, but an envelope that was never measured does not, although
    // neither has any sound in it.
    EXPECT_TRUE (detectSingleHit (hit) && detectSingleHit (silence));
    EXPECT_FALSE (detectSingleHit (beats) || detectSingleHit (swell) || detectSingleHit (unmeasured));

    EXPECT_TRUE (detectDecay (fade).decaying);
    EXPECT_NEAR (detectDecay (fade).score, 0.25, 0.001);
    EXPECT_FALSE (detectDecay (beats).decaying);

    EXPECT_EQ (countOnsets (beats), 16);
    EXPECT_EQ (countOnsets (swell), 0);

    EXPECT_NEAR (periodicityScore (beats), 1.0f, 1e-4f);
    EXPECT_NEAR (periodicityScore (swell), -1.0f, 1e-4f);
    // Eight seconds at 120 BPM are 16 beats of 8 segments, just the spacing of the peaks. At 101
    // BPM a beat would last about 9.5 segments and drift away from them.
    EXPECT_NEAR (tempoFitScore (beats, 120.0, 8.0), 1.0f, 1e-4f);
    EXPECT_LT (tempoFitScore (beats, 101.0, 8.0), 0.5f);
    EXPECT_GT (tempoFitScore (fadingBeats, 120.0, 8.0), 0.9f);
    EXPECT_GT (tempoFitScore (buildingBeats, 120.0, 8.0), 0.9f);
}

TEST (LoopRule, WeighsNameLengthTempoAndShape)
{
    // The rows come in pairs that show which clue outweighs which. A loop word with a tempo wins
    // even over silence, yet the word alone loses to a hit. At 120 BPM a bar of four beats lasts 2
    // seconds, so 7.97 is close enough to four bars and 7.9 is not, while 7.3 passes on its rhythm
    // alone.
    const struct
    {
        const char* why;
        SampleEnvelope envelope;
        LoopClues clues;
        bool isLoop;
    } cases[] {
        { "too short", beats, { .seconds = 1.19, .nameBpm = 120, .nameHasLoopWord = true }, false },
        { "folder of one-shots", beats, { .path = "C:\\One-Shots\\a.wav", .seconds = 8, .guessedBpm = 120 }, false },
        { "further up does not count", beats, { .path = "/oneshots/b/a.wav", .seconds = 8, .guessedBpm = 120 }, true },
        { "loop word and tempo", silence, { .seconds = 3, .nameBpm = 120, .nameHasLoopWord = true }, true },
        { "loop word on a hit", hit, { .seconds = 3, .nameHasLoopWord = true }, false },
        { "loop word alone", unmeasured, { .seconds = 3, .nameHasLoopWord = true }, true },
        { "tempo in the metadata", swell, { .seconds = 3, .metadataBpm = 97 }, true },
        { "placeholder tempo", unmeasured, { .seconds = 3, .metadataBpm = 120 }, false },
        { "nearly whole bars", unmeasured, { .seconds = 7.97, .guessedBpm = 120 }, true },
        { "not whole bars", unmeasured, { .seconds = 7.9, .guessedBpm = 120 }, false },
        { "whole bars of a hit", hit, { .seconds = 8, .guessedBpm = 120 }, false },
        { "rhythm off the bar", beats, { .seconds = 7.3, .guessedBpm = 120 }, true },
        { "shorter than a beat", beats, { .seconds = 1.5, .guessedBpm = 30 }, false },
        { "rhythm without a tempo", beats, { .seconds = 5 }, true },
        { "swell without a tempo", swell, { .seconds = 5 }, false },
    };

    for (const auto& c : cases)
        EXPECT_EQ (isLoop (c.envelope, c.clues), c.isLoop) << c.why;

    // Judging by name is stricter about length: 4 ms beyond four bars is refused here despite the
    // loop word, whereas isLoop accepts 30 ms off with a guessed tempo.
    EXPECT_TRUE (isLoopByName ({ .seconds = 8.0, .nameBpm = 120 }));
    EXPECT_FALSE (isLoopByName ({ .seconds = 8.004, .nameBpm = 120, .nameHasLoopWord = true }));
}

TEST (SampleEnvelope, IsTheSameFromMemoryAndFromAFile)
{
    // A millisecond has fewer samples than the envelope has segments, for instance 48 at 48 kHz
    // against 128.
    for (const auto seconds : { 0.001, 12.0 })
    {
        auto audio = test::constant (0.5f, seconds);
        audio.applyGainRamp (0, audio.getNumSamples(), 1.0f, 0.0f);
        const auto reader = test::found (
            openAudioFile (test::writeAudio (test::home().getChildFile ("fade.wav"), audio)), "the file did not open");
        const auto fromMemory = measureEnvelope (audio), fromFile = measureEnvelope (*reader);

        ASSERT_TRUE (fromMemory.valid && fromFile.valid);
        // The audio starts at 0.5 and the curve at 1.0, so levels are relative to the loudest
        // part.
        EXPECT_EQ (fromMemory.peak.front(), 1.0f);
        EXPECT_LT (fromMemory.peak.back(), 0.02f);

        for (size_t i = 0; i < SampleEnvelope::size; ++i)
            EXPECT_NEAR (fromMemory.rms[i], fromFile.rms[i], 1e-3f);

        // The callback asks for a stop at once, and a measurement that was stopped is marked
        // invalid.
        EXPECT_FALSE (measureEnvelope (*reader, [] { return true; }).valid);
    }
}
} // namespace
} // namespace quarvel
