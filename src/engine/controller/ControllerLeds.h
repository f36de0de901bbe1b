#pragma once

#include "engine/controller/LaunchpadOut.h"

#include <atomic>

namespace quarvel
{
class BeatPlayerProcessor;
class Context;
class LoopPlayerProcessor;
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

    /** Audio thread, once for each block. */
    void writeOutput (juce::MidiBuffer& output);

private:
    void updateGroupStates();
    void refreshAnimatedLeds (int page, const PadSnapshot&);
    LedPicture makePicture (int page, const PadSnapshot&) const;
    Led padLed (int pad, const PadInfo&) const;

    Context& context;
    const BeatPlayerProcessor& beatPlayer;
    const LoopPlayerProcessor& loopPlayer;
    LaunchpadOut launchpadOut;

    int ledRefreshPeriod = 10; // In blocks.
    juce::int64 ledBlockCounter = 0;
    int refreshesUntilRepeat = 0; // Until a reinitialisation is sent again; 0 when none is.

    std::atomic<bool> hasLights { false };
    std::atomic<bool> refreshRequested { false };
    std::atomic<bool> reinitialiseRequested { false };
};
} // namespace quarvel
