#pragma once

#include <benchmark/benchmark.h>

#include <string>

namespace quarvel::bench
{
/** A promise about speed: one benchmark takes at most `limit` times as long as another in the same run.

    Times depend on the machine and ratios hardly do, so only ratios are judged. Declare one beside its benchmarks:

        const bench::Ratio warmLoad { "Warm load / decoding", "loadFromWarmCache", "decodeLoops", 1.5 };

    The names are those given to BENCHMARK, with any arguments ("mixVoices/64"). Each side counts with the wall time of
    its fastest repetition, the one least disturbed by the rest of the machine.
*/
struct Ratio
{
    Ratio (std::string title, std::string measured, std::string baseline, double limit);

    std::string title, measured, baseline;
    double limit;
};

/** Runs the selected benchmarks, then prints each ratio whose two sides ran. False on an error or a broken limit. */
bool runAndJudge();
} // namespace quarvel::bench
