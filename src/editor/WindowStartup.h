#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace quarvel
{
class OrvAudioProcessor;

/** Brings a new window up to date with its instance, which may have loaded a project long before, or be loading it
    still: the spinner's progress, the report of failed files and the title. Message thread. */
class WindowStartup final : private juce::Timer
{
public:
    WindowStartup (OrvAudioProcessor&, juce::Component& window);

private:
    void timerCallback() override;
    void showLoadProgress();
    void setInitialTitle();
    void fixWindowPositionIfNeeded();

    OrvAudioProcessor& processor;
    juce::Component& window;
    int ticksUntilSettled;
};

} // namespace quarvel
