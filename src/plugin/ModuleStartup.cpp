/*
 * Polls for the audio device on one timer: initModules() begins the wait, and the first step that
 * finds deviceReady set stops the timer and requests the samples. If the wait runs out, the
 * spinner is hidden and a question follows a few ticks later, while the polling goes on.
 */
#include "plugin/ModuleStartup.h"

#include "core/Context.h"
#include "plugin/EditorHooks.h"
#include "samples/SampleLoader.h"

namespace quarvel
{
namespace
{
constexpr int stepMs = 100;
constexpr int maxTries = 300;
constexpr int pauseMs = 500;

void showSpinner (Context& context, const juce::String& title, const juce::String& message)
{
    context.modalEvents.publish (ModalTypes::ShowSpinner, SpinnerMessage { title, message }.toVar());
}
} // namespace

ModuleStartup::ModuleStartup (Context& c, SampleLoader& l, EditorHooks& h, const std::atomic<bool>& ready)
    : context (c), loader (l), hooks (h), deviceReady (ready)
{
}

void ModuleStartup::initModules()
{
    loader.abandonJobs();
    projectLoading = true;
    // Called directly, the first step loads at once if the device is ready, instead of a tick
    // later.
    timerCallback();
}

void ModuleStartup::timerCallback()
{
    // The watch goes on after the wait is given up: a host may switch a plug-in on long after loading its project.
    startTimer (stepMs);

    if (deviceReady)
        loadSamples();
    else if (projectLoading)
        waitForDevice();
    else if (stepsUntilQuestion > 0 && --stepsUntilQuestion == 0)
        askAboutDevice();
}

void ModuleStartup::loadSamples()
{
    stopTimer();
    deviceWaitCount = stepsUntilQuestion = 0;
    startupDone = projectLoading = true;
    showSpinner (context, "Loading samples", "Please wait...");

    const auto ended = [this] (bool completed)
    {
        projectLoading = false;
        context.modalEvents.publish (ModalTypes::HideSpinner);

        if (completed && onLoaded != nullptr)
            onLoaded();
    };

    loader.whenIdle ([this, ended] { loader.requestLoadAllSamples (ended); });
    context.launchpadEvents.publish ({ .type = LaunchpadEvent::reinitialise });
}

void ModuleStartup::waitForDevice()
{
    // The count stays at the limit once the wait is given up, so a project loaded after that gives
    // up on its first step, until takeAnswer() or loadSamples() clears the count.
    deviceWaitCount = std::min (deviceWaitCount + 1, maxTries);

    if (deviceWaitCount < maxTries)
    {
        // Whole seconds, rounded down: the first step gives 299 * 100 / 1000 = 29, and the last
        // nine before the limit show 0.
        const auto secondsLeft = (maxTries - deviceWaitCount) * stepMs / 1000;
        showSpinner (context, "Waiting for audio device to initialize...",
                     "Please select audio device from options menu (" + juce::String (secondsLeft) + "s remaining)");
        return;
    }

    projectLoading = false;
    // 500 / 100 gives 5 ticks: the fifth brings the count to 0 and asks, and at 0 the countdown
    // rests, so one wait asks once.
    stepsUntilQuestion = pauseMs / stepMs;
    context.modalEvents.publish (ModalTypes::HideSpinner);
}

void ModuleStartup::askAboutDevice()
{
    hooks.showConfirm ("Audio Device Error",
                       "Failed to initialize audio device after 30 seconds. "
                       "Would you like to open the audio settings to select a different device?",
                       "Open Audio Settings",
                       [self = juce::WeakReference (this)] (bool confirmed)
                       {
                           if (self != nullptr)
                               self->takeAnswer (confirmed);
                       });
}

void ModuleStartup::takeAnswer (bool openSettings)
{
    if (! openSettings || ! context.settings.get (setting::standalone))
    {
        startupDone = true;
        return;
    }

    hooks.openAudioSettingsDialog();

    // Unless a device has turned up while the question stood, the wait begins again.
    if (isTimerRunning())
    {
        deviceWaitCount = 0;
        projectLoading = true;
        // Only the next step comes after the longer pause; timerCallback() then sets the interval
        // back to stepMs.
        startTimer (pauseMs);
    }
}
} // namespace quarvel
