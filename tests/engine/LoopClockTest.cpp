#include "engine/loops/LoopClock.h"

#include <gtest/gtest.h>

#include <cmath>

// How the clock follows a host that rounds its beats to ticks, as Ardour does, through a change of tempo.
namespace quarvel
{
namespace
{
constexpr double sampleRate = 48000.0, ticksPerBeat = 1920.0, roundingBeats = 1.0 / 1920.0;
constexpr int blockSize = 1024;

/** A host whose beats move at `driftingBpm` for some blocks while it says `reportedBpm`, as in the last blocks of a
    ramp whose tempo is measured as a whole number, and then at 140 BPM, which it reports. */
struct TempoChange
{
    double driftingBpm, reportedBpm;
    int driftingBlocks;
};

/** Where the clock stands against the host's true position after the host has kept to 140 BPM for 200 blocks, in
    samples. */
double offsetAfterTheChange (const TempoChange& change)
{
    constexpr double finalBpm = 140.0;
    LoopClock clock;
    clock.setSampleRate (sampleRate);
    double trueBeat = 0.0;

    for (int block = 0; block < change.driftingBlocks + 200; ++block)
    {
        const auto settled = block >= change.driftingBlocks;
        clock.setHostBpm (settled ? finalBpm : change.reportedBpm);

        if (block == 0)
            clock.meet (trueBeat);
        else
            clock.follow (std::round (trueBeat * ticksPerBeat) / ticksPerBeat, roundingBeats);

        clock.advance (blockSize);
        trueBeat += blockSize * (settled ? finalBpm : change.driftingBpm) / 60.0 / sampleRate;
    }

    return (clock.getPosition() - trueBeat) / clock.getBeatsPerSample();
}

TEST (LoopClock, AfterTheHostChangesTempoItsBarLinesAreWithinASampleOfTheHostsWhateverTheClockLearntBefore)
{
    constexpr TempoChange changes[] {
        { .driftingBpm = 138.6, .reportedBpm = 139.0, .driftingBlocks = 5 },
        { .driftingBpm = 138.6, .reportedBpm = 139.0, .driftingBlocks = 20 },
        { .driftingBpm = 139.8, .reportedBpm = 138.0, .driftingBlocks = 10 },
        { .driftingBpm = 138.6, .reportedBpm = 138.0, .driftingBlocks = 40 },
        { .driftingBpm = 140.0, .reportedBpm = 140.0, .driftingBlocks = 10 },
    };

    for (const auto& change : changes)
        EXPECT_LT (std::abs (offsetAfterTheChange (change)), 1.0)
            << "beats at " << change.driftingBpm << " BPM reported as " << change.reportedBpm << " for "
            << change.driftingBlocks << " blocks";
}
} // namespace
} // namespace quarvel
