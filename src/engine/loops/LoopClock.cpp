#include "engine/loops/LoopClock.h"

#include <algorithm>
#include <cmath>

namespace quarvel
{
namespace
{
constexpr double secondsPerMinute = 60.0;

int toSampleCount (double samples) noexcept
{
    constexpr double longerThanAnySample = 1 << 30;
    return static_cast<int> (std::clamp (std::floor (samples + 0.5), 0.0, longerThanAnySample));
}
} // namespace

void LoopClock::setSampleRate (double newRate) noexcept
{
    align (getPosition());

    if (newRate > 0.0)
        sampleRate = newRate;
}

void LoopClock::setBeatsPerBar (int beats) noexcept
{
    if (beats <= 0 || beats == beatsPerBar)
        return;

    beatsPerBar = beats;
    locate (getPosition());
}

void LoopClock::setBpm (int newBpm) noexcept
{
    requestBpm (newBpm);

    if (newBpm <= 0 || newBpm == bpm)
        return;

    align (getPosition());
    bpm = newBpm;
}

void LoopClock::requestBpm (int newBpm) noexcept
{
    if (newBpm > 0)
        pendingBpm = newBpm;
}

void LoopClock::setHostBpm (double newBpm) noexcept
{
    align (getPosition());
    hostBpm = newBpm;
}

void LoopClock::locate (double beat) noexcept
{
    align (beat);
    averageOffset = 0.0;
    nextBar = static_cast<int> (std::ceil ((beat - getBeatsPerSample() / 2.0) / beatsPerBar));
}

void LoopClock::follow (double beat) noexcept
{
    constexpr double smoothing = 1.0 / 32.0, mostSamplesOff = 2.0;
    averageOffset += ((beat - getPosition()) / getBeatsPerSample() - averageOffset) * smoothing;

    if (std::abs (averageOffset) > mostSamplesOff)
    {
        align (getPosition() + averageOffset * getBeatsPerSample());
        averageOffset = 0.0;
    }
}

void LoopClock::align (double beat) noexcept
{
    anchorBeat = beat;
    samplesSinceAnchor = 0;
}

double LoopClock::getPosition() const noexcept
{
    return anchorBeat + static_cast<double> (samplesSinceAnchor) * getBeatsPerSample();
}

double LoopClock::getBeatsPerSample() const noexcept
{
    return (hostBpm > 0.0 ? hostBpm : bpm) / secondsPerMinute / sampleRate;
}

int LoopClock::samplesUntil (double beat) const noexcept
{
    return toSampleCount ((beat - getPosition()) / getBeatsPerSample());
}

int LoopClock::audioLength (double beats) const noexcept
{
    return toSampleCount (beats * secondsPerMinute / bpm * sampleRate);
}
} // namespace quarvel
