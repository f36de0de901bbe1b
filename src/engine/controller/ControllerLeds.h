#pragma once

#include "engine/controller/LaunchpadOut.h"

#include <atomic>
#include <optional>

namespace quarvel
{
class BeatPlayerProcessor;
class Context;
class LoopPlayerProcessor;
struct HostPlayState;
struct PadInfo;
struct PadSnapshot;

/** Works out what the groups and pads are doing, and shows it on the grid's model and on the controller.

    Any thread may make a request. The work is done on the audio thread, with the next block, so the controller's state
    needs no lock.
*/
class ControllerLeds
{
public:
    ControllerLeds (Context&, const BeatPlayerProcessor&, const LoopPlayerProcessor&);

    void prepareToPlay (double sampleRate, int blockSize);

    /** Takes over the setting "launchpadType", which decides whether anything is sent. */
    void readControllerType();

    void requestRefresh() noexcept { refreshRequested = true; }
    /** Puts the controller into programmer mode and sends it the whole picture, at once and again a moment later. */
    void requestReinitialise();

    /** Audio thread, once for each block, before writeOutput. A host may send the controller messages of its own when
        its transport stops or jumps (one switches the sustain and the notes off on every channel, and in programmer
       mode a controller number is a light too), so the whole picture is sent again a moment after either. */
    void followHost (const HostPlayState&, int numSamples);

    /** Audio thread, once for each block. */
    void writeOutput (juce::MidiBuffer& output);

private:
    /** Counts refreshes down to something that is due once, a moment later. */
    struct Countdown
    {
        void start (int refreshes) noexcept { left = refreshes; }
        /** True at the refresh at which it runs out. */
        bool tick() noexcept { return left > 0 && --left == 0; }

        int left = 0;
    };

    bool hostStoppedOrJumped (const HostPlayState&, int numSamples);
    void updateGroupStates();
    void refreshAnimatedLeds (int page, const PadSnapshot&);
    LedPicture makePicture (int page, const PadSnapshot&) const;
    Led padLed (int pad, const PadInfo&) const;

    Context& context;
    const BeatPlayerProcessor& beatPlayer;
    const LoopPlayerProcessor& loopPlayer;
    LaunchpadOut launchpadOut;

    double sampleRate = 48000.0;
    int ledRefreshPeriod = 10; // In blocks.
    juce::int64 ledBlockCounter = 0;
    Countdown repeatOfReinitialisation, repaint;

    bool hostWasPlaying = false;
    std::optional<double> expectedHostBeat; // Where the host's next block starts, unless it jumps.

    std::atomic<bool> hasLights { false };
    std::atomic<bool> refreshRequested { false };
    std::atomic<bool> reinitialiseRequested { false };
};
} // namespace quarvel
