/*
 * Checks how a step generator turns a beat into hits with a note, a velocity and a time in steps.
 * Beats are written as short JSON texts and parsed by `beatFrom`. Single steps are queried with
 * `hitAt`, and stretches of time are collected with `forEachHit`.
 */
#include "engine/beats/StepGenerator.h"

#include <gtest/gtest.h>

namespace quarvel
{
namespace
{
BeatData beatFrom (const juce::String& json)
{
    return BeatData::fromVar (juce::JSON::parse (json));
}

TEST (StepGenerator, ShapesVelocityAndTime)
{
    struct Case
    {
        const char *beat, *track;
        int step, velocity;
        double time;
    };

    // Factors of beat and track multiply: 100 * 0.5 * 1.5 = 75, and 200 is capped at 127. Step 11
    // of a five-step pattern reads step 1 but keeps its time of 11. Shifts add up and stop at 0.75
    // of a step either way. The beat's part can't be empty, since a comma follows it in the JSON.
    const Case cases[] {
        { R"("v": 50)", R"("v": 150, "d": [100])", 0, 75, 0.0 },
        { R"("v": 200)", R"("d": [100])", 0, 127, 0.0 },
        { R"("s": 5)", R"("d": [129, 90])", 11, 90, 11.0 },
        { R"("w": 50, "sv": 50)", R"("d": [100])", 0, 100, -0.25 },
        { R"("w": 50, "sv": 50)", R"("sv": 80, "d": [129, 100])", 1, 40, 1.25 },
        { R"("w": 50)", R"("w": 0, "d": [129, 100])", 1, 100, 1.0 },
        { R"("w": 20, "st": 2)", R"("d": [131, 100])", 2, 100, 2.1 },
        { R"("w": 20, "st": 2)", R"("st": 1, "d": [131, 100])", 2, 100, 1.9 },
        { R"("w": 0)", R"("f": 30, "d": [100, 20])", 0, 100, 0.25 },
        { R"("w": 0)", R"("f": 100, "d": [100, 100])", 0, 100, 0.75 },
        { R"("w": 0)", R"("d": [100, -200])", 0, 100, -0.75 },
    };

    for (const auto& c : cases)
    {
        const auto json = juce::String ("{") + c.beat + R"(, "g": [{)" + c.track + "}]}";
        SCOPED_TRACE (json);
        const auto beat = beatFrom (json);
        const auto hit = StepGenerator (beat, 0).hitAt (c.step, 0);

        ASSERT_TRUE (hit);
        EXPECT_EQ (hit->velocity, c.velocity);
        EXPECT_NEAR (hit->time, c.time, 1.0e-9);
    }
}

TEST (StepGenerator, SoundsOnlySoloedTracksThatAreNotMuted)
{
    // Only track 2 passes: 1 is not soloed, 3 is muted as well, and 4 has a negative level.
    const auto beat = beatFrom (R"({"g": [{"n": 1, "d": [100]}, {"n": 2, "so": true, "d": [100]},
        {"n": 3, "so": true, "mu": true, "d": [100]}, {"n": 4, "so": true, "v": -1, "d": [100]}]})");

    std::vector<int> notes;
    StepGenerator (beat, 0).forEachHit (0.0, 1.0, 32.0, [&] (const StepHit& hit) { notes.push_back (hit.note); });
    EXPECT_EQ (notes, std::vector { 2 });
}

TEST (StepGenerator, HumanisesWithinItsLimitsAndPlaysEveryHitOnce)
{
    const auto beat = beatFrom (R"({"s": 1, "g": [{"e": 20, "u": 40, "d": [100]}]})");
    constexpr int numSteps = 500;
    std::vector<StepHit> hits;

    // Slices of a seventh of a step start one step early, to catch a first hit that is moved ahead
    // of 0. Each slice builds a new generator, so the random shift of a step must come out the
    // same every time, or hits would be lost or doubled.
    for (int slice = -7; slice < 7 * numSteps; ++slice)
        StepGenerator (beat, 5).forEachHit (slice / 7.0, (slice + 1) / 7.0, numSteps,
                                            [&] (const StepHit& hit) { hits.push_back (hit); });

    ASSERT_EQ (std::ssize (hits), numSteps);

    const auto [softest, loudest] = std::ranges::minmax (hits | std::views::transform (&StepHit::velocity));
    EXPECT_NEAR (softest, 81, 1);
    EXPECT_NEAR (loudest, 119, 1);

    // Rounding finds the step a hit belongs to, because shifts stay below half a step.
    const auto offsetOf = [] (const StepHit& hit) { return hit.time - std::round (hit.time); };
    const auto [earliest, latest] = std::ranges::minmax (hits | std::views::transform (offsetOf));
    EXPECT_NEAR (earliest, -0.38, 0.02);
    EXPECT_NEAR (latest, 0.38, 0.02);
}
} // namespace
} // namespace quarvel
