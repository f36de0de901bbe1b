#include "support/EngineRig.h"
#include "support/Ratio.h"

#include <thread>

namespace quarvel
{
namespace
{
constexpr int blockSize = 512, changeAt = 48000, barsAfter = 16;
constexpr double firstBpm = 120.0, lastBpm = 140.0, loopSeconds = 4.0;

enum Change
{
    step,
    ramp,             ///< Over two bars, a new tempo in each block, as hosts report a ramp.
    rampInWholeSteps, ///< A whole tempo more in each block, whose first change cannot be told from a step.
};

double tempoAt (Change change, int sample, double beatsIn)
{
    if (sample < changeAt)
        return firstBpm;

    if (change == ramp)
        return std::min (lastBpm, firstBpm + (lastBpm - firstBpm) * beatsIn / 8.0);

    if (change == rampInWholeSteps)
        return std::min (lastBpm, firstBpm + 1.0 + (sample - changeAt) / blockSize);

    return lastBpm;
}

/** What a DAW's export does with a project of two loops that play from its start: renders offline on a thread of its
    own, through a change from 120 to 140 BPM a second in, and on for some bars at the new tempo. */
void exportThroughTempoChange (benchmark::State& state)
{
    const auto change = static_cast<Change> (state.range (0));
    const auto cache =
        juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory).getChildFile ("QUARVEL/cache");

    for ([[maybe_unused]] auto iteration : state)
    {
        state.PauseTiming();
        cache.deleteRecursively(); // Each export converts afresh.
        auto rig = std::make_unique<test::EngineRig>();

        for (const auto id : { 1, 2 })
        {
            const auto file = test::writeAudio (test::home().getChildFile ("loop" + juce::String (id) + ".wav"),
                                                test::sine (110.0 * id, loopSeconds));
            rig->setBox (id, R"({"type": 6, "length": 2, "bpm": 120, "obpm": 120, "vol": 100, "group": )"
                                 + juce::String (id)
                                 + ", \"filePath\": " + juce::JSON::toString (file.getFullPathName()) + "}");
            rig->processor.sampleLoader.loadFileIntoBox (id);
        }

        rig->processor.setNonRealtime (true);
        rig->playHead.playing = true;
        const auto length =
            changeAt + juce::roundToInt ((8.0 / lastBpm + barsAfter * 4 / lastBpm) * 60.0 * test::defaultRate);
        state.ResumeTiming();

        std::atomic<bool> finished = false;
        std::thread host (
            [&]
            {
                auto& head = rig->playHead;
                rig->run (blockSize, test::midi ({ test::press (0), test::press (1) }));
                auto changeBeat = 0.0;

                for (int start = blockSize; start < length; start += blockSize)
                {
                    if (start < changeAt)
                        changeBeat = head.beat;

                    head.bpm = tempoAt (change, start, head.beat - changeBeat);
                    rig->run (blockSize);
                }

                finished = true;
            });

        if (! test::waitUntil ([&] { return finished.load(); }))
            state.SkipWithError ("The export did not finish");

        host.join();

        state.PauseTiming();
        rig.reset();
        state.ResumeTiming();
    }
}

BENCHMARK (exportThroughTempoChange)
    ->Arg (step)
    ->Arg (ramp)
    ->Arg (rampInWholeSteps)
    ->Unit (benchmark::kMillisecond)
    ->UseRealTime();

// Either converts the loops once, where the ramp ends. Each block waits only for a new whole tempo to be taken.
const bench::Ratio rampExport { "Export through a ramp / through one step", "exportThroughTempoChange/1",
                                "exportThroughTempoChange/0", 2.0 };

// Converts them twice, there and at the first change, which a step could have brought.
const bench::Ratio wholeStepRampExport { "Export through a ramp in whole tempos / through one step",
                                         "exportThroughTempoChange/2", "exportThroughTempoChange/0", 2.5 };
} // namespace
} // namespace quarvel
