/*
 * Collects promises about speed while static objects are constructed, then checks them against one
 * benchmark run. Each constructed Ratio puts a copy of itself in a shared list. The reporter notes
 * the best time under each benchmark's name as results come in, and once the run is over each
 * ratio looks up its two names there.
 */
#include "support/Ratio.h"

#include <algorithm>
#include <cstdio>
#include <map>

namespace quarvel::bench
{
namespace
{
std::vector<Ratio>& declaredRatios()
{
    // A function-local static is built on first use, so the list exists whichever source file's
    // Ratio objects are constructed first.
    static std::vector<Ratio> ratios;
    return ratios;
}

/** Prints as usual, and keeps each benchmark's best time. */
struct RecordingReporter : benchmark::ConsoleReporter
{
    RecordingReporter() : ConsoleReporter (OO_Tabular) {}

    void ReportRuns (const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns (runs);

        for (const auto& run : runs)
            if (run.run_type == Run::RT_Iteration)
                record (run);
    }

    void record (const Run& run)
    {
        // A benchmark that gave up has no iterations, whichever way this version of the library marks it.
        if (run.iterations == 0)
        {
            anyFailed = true;
            return;
        }

        const auto& name = run.run_name;
        // The accumulated time covers the whole repetition: 2 s over 400 iterations counts as
        // 0.005 s.
        const auto seconds = run.real_accumulated_time / (double) run.iterations;
        // The key takes the form "name/args", or the bare name without arguments, and must equal
        // the text in a Ratio. An existing entry is left alone here and lowered below.
        auto& best = bestSeconds.try_emplace (name.function_name + (name.args.empty() ? "" : "/" + name.args), seconds)
                         .first->second;
        best = std::min (best, seconds);
    }

    std::map<std::string, double> bestSeconds;
    bool anyFailed = false;
};

bool judge (const Ratio& ratio, const std::map<std::string, double>& seconds)
{
    // A filter may leave out either side, so a ratio that cannot be computed does not count as
    // broken.
    if (! seconds.contains (ratio.measured) || ! seconds.contains (ratio.baseline))
    {
        std::printf ("%-60s not run\n", ratio.title.c_str());
        return true;
    }

    // With 0.004 s against 0.002 s the value is 2, which breaks a limit of 1.5; a value equal to
    // the limit holds.
    const auto value = seconds.at (ratio.measured) / seconds.at (ratio.baseline);
    const auto holds = value <= ratio.limit;
    std::printf ("%-60s %7.3f  (limit %g)  %s\n", ratio.title.c_str(), value, ratio.limit, holds ? "ok" : "TOO SLOW");
    return holds;
}
} // namespace

Ratio::Ratio (std::string t, std::string m, std::string b, double l)
    : title (std::move (t)), measured (std::move (m)), baseline (std::move (b)), limit (l)
{
    declaredRatios().push_back (*this);
}

bool runAndJudge()
{
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks (&reporter);

    std::printf ("\nRatios\n");
    // Counting, rather than stopping at the first broken ratio, prints a line for each of them.
    const auto broken = std::ranges::count_if (declaredRatios(), [&] (const Ratio& ratio)
                                               { return ! judge (ratio, reporter.bestSeconds); });
    return broken == 0 && ! reporter.anyFailed;
}
} // namespace quarvel::bench
