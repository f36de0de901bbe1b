#pragma once

#include <juce_events/juce_events.h>

namespace quarvel
{
class Context;
class HostTransport;
class LoopPlayerProcessor;
class ModuleStartup;
class SampleLoader;

/** Carries the host's tempo and time signature into the settings, and has the loops converted to a new tempo.

    A new tempo is converted to once it has held for "autoConvertDelay" seconds, or at once when the transport starts
    or the host renders offline. Until the loops are converted, those made for another tempo are silent and everything
    else plays on. Message thread, except where noted.
*/
class TempoFollower : private juce::Timer
{
public:
    /** `conversionPending` is set while there are loops that wait for a conversion. */
    TempoFollower (Context&, SampleLoader&, LoopPlayerProcessor&, HostTransport&, const ModuleStartup&,
                   std::atomic<bool>& conversionPending);

    /** What the timer does every 30 ms, at a time on the millisecond counter. */
    void update (double nowMs);

    bool isConverting() const noexcept { return converting; }

    /** Any thread: a project is about to replace the last one, and follows the host once it has. */
    void expectNewProject() { newProjectExpected = true; }

    /** For a project that has just replaced the last one: the host's tempo and metre are taken again, as they were
        when it first reported them. */
    void followHostAgain();

    /** Audio thread, for a host that renders offline: waits until the tempo and metre of its last block have been taken
        and the loops converted to them, and for the project's samples. Returns at once when there is nothing to wait
        for. A message thread that stops ticking is waited for once, until it ticks again; when the loop is the host's,
        a stand-in takes it over (MessageLoopStandIn), and the wait goes on. */
    void waitUntilInStep();

private:
    void timerCallback() override;
    bool takeHostInfo();
    std::vector<int> findLoopsToConvert() const;
    bool convertsAutomatically() const;
    bool isConversionDue (double nowMs, bool playing, bool tempoChanged);
    void convertTempoAllAsync();
    void conversionEnded();
    void holdOrReleaseLoops();
    void publishState();
    bool isInStep() const;

    Context& context;
    SampleLoader& loader;
    LoopPlayerProcessor& loopPlayer;
    HostTransport& host;
    const ModuleStartup& startup;
    std::atomic<bool>& pending;

    // What was last taken from the host; 0 for nothing yet. The first report is taken whatever it says, and after that
    // only a change, so that the user may set another tempo while the host keeps its own.
    double appliedBpm = 0.0;
    int appliedNumerator = 0, appliedDenominator = 0;

    double requestTimeMs = 0.0;
    bool hostWasPlaying = false;
    bool hostIsWaiting = false; // It started while loops waited, and no tempo change has come since.
    bool converting = false;

    // For an offline render, which waits on the audio thread for what the message thread does.
    struct Published
    {
        std::atomic<double> bpm { 0.0 };
        std::atomic<int> numerator { 0 }, denominator { 0 };
        std::atomic<bool> busy { false }; // converting, or holding loops
        std::atomic<std::int64_t> ticks { 0 };
        std::atomic<juce::Thread::ThreadID> tickThread { nullptr };
        std::atomic<bool> onPluginsOwnLoop { false }; // The last tick came from a thread that JUCE started.
    };

    Published published;
    std::atomic<bool> newProjectExpected { false }, offlineWaiting { false };
    std::atomic<std::int64_t> stalledAtTick { -1 }; // The last tick before the message thread stalled.
    juce::WaitableEvent stateChanged;
};
} // namespace quarvel
