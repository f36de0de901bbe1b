#pragma once

#include <cmath>
#include <limits>

namespace quarvel
{
/** Tells a ramp from a step in the host's tempo, block by block, from what the blocks report: a change that comes
    within a beat of the last one is part of a ramp, and the ramp has ended once the tempo has held for a beat.

    A host reports a ramp as a new tempo in each block, so that converting the loops to every tempo it passes would
    be wasted on all but the last. The first change of a ramp looks like a step, and counts as one. Audio thread.
*/
class TempoRamp
{
public:
    /** For each block, before it plays: the tempo that the host reports for it, if any, and the block's length. True
        while the tempo ramps. */
    bool follow (double bpm, double blockSeconds)
    {
        if (! (bpm > 0.0) || ! std::isfinite (blockSeconds))
            return ramping;

        const auto beatSeconds = 60.0 / bpm;

        if (bpm != lastBpm)
        {
            ramping = secondsHeld < beatSeconds;
            lastBpm = bpm;
            secondsHeld = 0.0;
        }
        else if (secondsHeld >= beatSeconds)
        {
            ramping = false;
        }

        secondsHeld += blockSeconds;
        return ramping;
    }

private:
    double lastBpm = 0.0;
    double secondsHeld = std::numeric_limits<double>::infinity(); // Since the block of the last change.
    bool ramping = false;
};
} // namespace quarvel
