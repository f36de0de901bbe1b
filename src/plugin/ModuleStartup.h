#pragma once

#include <juce_events/juce_events.h>

namespace quarvel
{
class Context;
class SampleLoader;
struct EditorHooks;

/** Loads a project's samples as soon as the audio device runs: only then is their rate known. Message thread. */
class ModuleStartup : private juce::Timer
{
public:
    ModuleStartup (Context&, SampleLoader&, EditorHooks&, const std::atomic<bool>& deviceReady);

    /** To be called after each project has been put into the Context. It ends whatever the loader did for the last. */
    void initModules();

    /** True once a project's load has started, or the user has chosen to go on without a device. */
    bool isStartupDone() const noexcept { return startupDone; }

    /** True from initModules() until the samples are loaded or the wait for the device is given up. Any thread. */
    bool isProjectLoading() const noexcept { return projectLoading; }

    /** Called when all of a project's samples have been tried. */
    std::function<void()> onLoaded;

    /** One step of the wait; its timer takes one every 100 ms. */
    void timerCallback() override;

private:
    void loadSamples();
    void waitForDevice();
    void askAboutDevice();
    void takeAnswer (bool openSettings);

    Context& context;
    SampleLoader& loader;
    EditorHooks& hooks;
    const std::atomic<bool>& deviceReady;

    int deviceWaitCount = 0;
    int stepsUntilQuestion = 0;
    bool startupDone = false;
    std::atomic<bool> projectLoading = false;

    JUCE_DECLARE_WEAK_REFERENCEABLE (ModuleStartup)
};
} // namespace quarvel
