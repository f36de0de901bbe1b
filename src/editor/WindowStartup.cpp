#include "editor/WindowStartup.h"

#include "plugin/OrvAudioProcessor.h"

namespace quarvel
{
namespace
{
constexpr int tickMs = 100;

/** By then the host or the application has put the window into its frame. */
constexpr int settleMs = 500;
constexpr int assumedTitleBarHeight = 20;
} // namespace

WindowStartup::WindowStartup (OrvAudioProcessor& processorToFollow, juce::Component& windowToServe)
    : processor (processorToFollow), window (windowToServe), ticksUntilSettled (settleMs / tickMs)
{
    showLoadProgress();
    startTimer (tickMs);
}

void WindowStartup::windowMayHaveShown()
{
    // Asking whether the window shows is a round trip to the X server, so it is asked only until it does.
    if (hasShown || ! window.isShowing())
        return;

    hasShown = true;
    showKeptReports();
}

void WindowStartup::showKeptReports()
{
    // From now on a report that arrives finds the window.
    processor.hasWindow = true;

    // A load that is still running reports by itself when it ends.
    if (! processor.startup.isProjectLoading())
        processor.reportFileLoading();

    if (const auto skipped = processor.beatLibrary.takeSkipped(); ! skipped.isEmpty())
        processor.showAlert ("Saved Beats Skipped",
                             "Some of your saved beats could not be read; the built-in beats are all there. The file "
                             "keeps them as they are:\n"
                                 + processor.beatLibrary.getUserFile().getFullPathName() + "\n\n"
                                 + skipped.joinIntoString ("\n"));
}

void WindowStartup::timerCallback()
{
    windowMayHaveShown();
    showLoadProgress();

    if (ticksUntilSettled > 0 && --ticksUntilSettled == 0)
    {
        setInitialTitle();

        if (processor.isStandalone)
            fixWindowPositionIfNeeded();
    }

    if (ticksUntilSettled == 0 && hasShown && ! settingsNoteTaken)
    {
        settingsNoteTaken = true;

        if (const auto note = processor.context.config.takeSetAsideNote(); note.isNotEmpty())
            processor.showAlert ("Settings Not Read", note);
    }
}

void WindowStartup::showLoadProgress()
{
    if (processor.startup.isProjectLoading() && processor.sampleLoader.getProgressTitle().isNotEmpty())
        processor.updateProgressSpinner();
}

void WindowStartup::setInitialTitle()
{
    processor.context.modalEvents.publish (ModalTypes::SetWindowTitle,
                                           processor.settings.get (setting::newProjectName) + projectExtension);
}

/** Keeps the title bar on the screen, or the user could not move the window. */
void WindowStartup::fixWindowPositionIfNeeded()
{
    auto* frame = window.findParentComponentOfClass<juce::TopLevelWindow>();

    if (frame == nullptr)
    {
        ticksUntilSettled = settleMs / tickMs;
        return;
    }

    const auto* peer = window.getPeer();
    const auto border = peer != nullptr ? peer->getFrameSizeIfPresent() : juce::ComponentPeer::OptionalBorderSize();
    const auto inset = border ? border->getTop() : assumedTitleBarHeight;
    const auto top = juce::roundToInt (static_cast<float> (inset) / frame->getDesktopScaleFactor());

    if (frame->getY() <= 0)
        frame->setTopLeftPosition (frame->getX(), top);
    else if (frame->getY() < inset)
        frame->setTopLeftPosition (std::max (frame->getX(), 0), top);
}

} // namespace quarvel
