#pragma once

#include <juce_events/juce_events.h>

namespace quarvel
{
class Context;
class HostTransport;
class SampleLoader;

/** Carries the host's tempo and time signature into the settings, and has the loops converted to a new tempo.

    A conversion stops playback, so it waits: until the transport has stood still for "autoConvertDelay" seconds, or
    until it starts. Message thread.
*/
class TempoFollower : private juce::Timer
{
public:
    /** `conversionPending` is set while a conversion waits; the audio callback reads it. */
    TempoFollower (Context&, SampleLoader&, HostTransport&, std::atomic<bool>& conversionPending);

    /** What the timer does every 30 ms, at a time on the millisecond counter. */
    void update (double nowMs);

    bool isConverting() const noexcept { return converting; }

private:
    void timerCallback() override;
    void takeHostInfo (double nowMs);
    bool convertsAutomatically() const;
    bool isConversionDue (double nowMs, bool playing);
    void convertTempoAllAsync();
    void conversionEnded();

    Context& context;
    SampleLoader& loader;
    HostTransport& host;
    std::atomic<bool>& pending;

    // What the host last changed. Only a change is copied, so a restored project keeps its own values until then.
    double appliedBpm = 100.0;
    int appliedNumerator = 4, appliedDenominator = 4;

    double requestTimeMs = 0.0;
    bool hostWasPlaying = false;
    bool startedWhilePending = false;
    bool converting = false;
};
} // namespace quarvel
