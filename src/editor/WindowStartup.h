#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace quarvel
{
class OrvAudioProcessor;

/** Brings a new window up to date with its instance, which may have loaded a project long before, or be loading it
    still: the spinner's progress, the report of failed files and the title. Message thread.

    What was kept for the window waits until the window is on the screen. A host may make a window only to ask whether
    there is one, and drop it unseen; the report must not go with it. */
class WindowStartup final : private juce::Timer
{
public:
    WindowStartup (OrvAudioProcessor&, juce::Component& window);

    /** To be called when the window may have come onto the screen; the timer looks too, in case nothing calls. */
    void windowMayHaveShown();

private:
    void timerCallback() override;
    void showKeptReports();
    void showLoadProgress();
    void setInitialTitle();
    void fixWindowPositionIfNeeded();

    OrvAudioProcessor& processor;
    juce::Component& window;
    bool hasShown = false, settingsNoteTaken = false;
    int ticksUntilSettled;
};

} // namespace quarvel
