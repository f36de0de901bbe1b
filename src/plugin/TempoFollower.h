#pragma once

#include <juce_events/juce_events.h>

namespace quarvel
{
class Context;
class HostTransport;
class LoopPlayerProcessor;
class SampleLoader;

/** Carries the host's tempo and time signature into the settings, and has the loops converted to a new tempo.

    A conversion stops playback, so it waits: until the transport has stood still for "autoConvertDelay" seconds, or
    until it starts. Message thread.
*/
class TempoFollower : private juce::Timer
{
public:
    /** `conversionPending` is set while there are loops that wait for a conversion; the audio callback reads it. */
    TempoFollower (Context&, SampleLoader&, LoopPlayerProcessor&, HostTransport&, std::atomic<bool>& conversionPending);

    /** What the timer does every 30 ms, at a time on the millisecond counter. */
    void update (double nowMs);

    bool isConverting() const noexcept { return converting; }

    /** For a project that has just replaced the last one: the host's tempo and metre are taken again, as they were
        when it first reported them. */
    void followHostAgain();

private:
    void timerCallback() override;
    bool takeHostInfo();
    std::vector<int> findLoopsToConvert() const;
    bool convertsAutomatically() const;
    bool isConversionDue (double nowMs, bool playing);
    void convertTempoAllAsync();
    void conversionEnded();

    Context& context;
    SampleLoader& loader;
    LoopPlayerProcessor& loopPlayer;
    HostTransport& host;
    std::atomic<bool>& pending;

    // What was last taken from the host; 0 for nothing yet. The first report is taken whatever it says, and after that
    // only a change, so that the user may set another tempo while the host keeps its own.
    double appliedBpm = 0.0;
    int appliedNumerator = 0, appliedDenominator = 0;

    double requestTimeMs = 0.0;
    bool hostWasPlaying = false;
    bool hostIsWaiting = false; // It plays, and has had nothing but silence since it started.
    bool converting = false;
};
} // namespace quarvel
