#pragma once

#include "plugin/TempoRamp.h"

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
    else plays on. A conversion that is stopped comes back, until every loop is at the project's tempo. Message thread,
    except where noted.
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

    /** For a render or an export of the project: converts at once the loops that wait for a conversion, and calls back
        once none is left and the loader is idle. That is at once when nothing waits. */
    void whenConverted (std::function<void()>);

    /** Audio thread, for a host that renders offline, before a block of this length: waits until the tempo and metre of
        the block have been taken and the loops converted to them, and for the project's samples. While the tempo ramps,
        its blocks wait only for each new whole tempo to be taken, and the loops made for another are silent, as they
        are live; they are converted once, where it ends. Returns at once when there is nothing to wait for. A message
        thread that stops ticking is waited for once, until it ticks again; when the loop is the host's, a stand-in
        takes it over (MessageLoopStandIn), and the wait goes on. */
    void waitUntilInStep (double blockSeconds);

private:
    void timerCallback() override;
    bool takeHostInfo();
    std::vector<int> findLoopsToConvert() const;
    bool convertsAutomatically() const;
    bool isConversionDue (double nowMs, bool playing, bool tempoChanged);
    void convertTempoAllAsync();
    void conversionEnded (bool completed);
    void holdOrReleaseLoops();
    void publishState();
    void callWhenConverted();
    void followOfflineRender();
    bool hasTakenHostInfo (bool inRamp) const;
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
    std::vector<std::function<void()>> whenConvertedCalls;
    int fastTicksLeft = 0; // While an offline render waits for the timer.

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
    std::atomic<bool> newProjectExpected { false }, offlineWaiting { false }, offlineBlockWaited { false };
    std::atomic<std::int64_t> stalledAtTick { -1 }; // The last tick before the message thread stalled.
    juce::WaitableEvent stateChanged;
    TempoRamp offlineRamp; // Audio thread.
};
} // namespace quarvel
