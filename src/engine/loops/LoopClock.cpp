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

    // What follow() has learnt of the rounding was learnt at the old tempo, at which the host's beats may have drifted
    // from ours as a ramp's do. Kept, its extremes would hold the middle, and every bar line, up to half a tick off.
    if (newBpm != hostBpm)
        isFollowing = false;

    hostBpm = newBpm;
}

void LoopClock::locate (double beat) noexcept
{
    meet (beat);
    nextBar = static_cast<int> (std::ceil ((beat - getBeatsPerSample() / 2.0) / beatsPerBar));
}

void LoopClock::meet (double beat) noexcept
{
    align (beat);
    isFollowing = isExact = false;
}

void LoopClock::settle (double beat) noexcept
{
    align (beat);
    leastOffset = greatestOffset = 0.0;
    isFollowing = isExact = true;
}

void LoopClock::follow (double beat, double roundingBeats) noexcept
{
    // Less than this is left as it is, so that the bar lines do not move for nothing.
    constexpr double leastCorrection = 0.5;

    const auto offset = (beat - getPosition()) / getBeatsPerSample();
    const auto spread = 2.0 * roundingBeats / getBeatsPerSample();

    if (isFollowing)
    {
        leastOffset = std::min (leastOffset, offset);
        greatestOffset = std::max (greatestOffset, offset);
    }

    // An exact position holds while every beat of the host's lies within a rounding of it.
    const auto leavesExact = isExact && std::max (greatestOffset, -leastOffset) > spread / 2.0;

    if (! isFollowing || greatestOffset - leastOffset > spread || leavesExact)
    {
        meet (beat);
        leastOffset = greatestOffset = 0.0;
        isFollowing = true;
        return;
    }

    if (isExact)
        return;

    if (const auto middle = (leastOffset + greatestOffset) / 2.0; std::abs (middle) >= leastCorrection)
    {
        align (getPosition() + middle * getBeatsPerSample());
        leastOffset -= middle;
        greatestOffset -= middle;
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
