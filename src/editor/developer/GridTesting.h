#pragma once

#include "core/events/LaunchpadEvent.h"

#include <juce_events/juce_events.h>

namespace quarvel
{

/** Plays the controller at random, to exercise everything that listens to it. Message thread. */
class GridTesting final : private juce::Timer
{
public:
    explicit GridTesting (LaunchpadEvents& eventsToPlay) : events (eventsToPlay) {}

    void setRunning (bool);
    bool isRunning() const { return isTimerRunning(); }

    /** Taps one pad, and now and then a top or a side button. */
    void playStep (juce::Random&);

private:
    void timerCallback() override { playStep (juce::Random::getSystemRandom()); }
    void tap (LaunchpadEvent::Type down, LaunchpadEvent::Type up, int index);

    LaunchpadEvents& events;
};

} // namespace quarvel
