/*
 * Taps random pads and buttons twice a second while it runs. Each tap is published as a press
 * followed at once by its release, so no control is left held when the timer stops.
 */
#include "editor/developer/GridTesting.h"

#include "core/model/BoxIds.h"

namespace quarvel
{
namespace
{
constexpr int stepMs = 500;
constexpr int topButtonPercent = 5;
constexpr int sideButtonPercent = 10;
} // namespace

void GridTesting::setRunning (bool shouldRun)
{
    // Starting a JUCE timer again restarts its countdown, so a call while it already runs is
    // ignored.
    if (! shouldRun)
        stopTimer();
    else if (! isRunning())
        startTimer (stepMs);
}

void GridTesting::playStep (juce::Random& random)
{
    tap (LaunchpadEvent::padDown, LaunchpadEvent::padUp, random.nextInt (gridSize * gridSize));

    // The draw is from 0 to 99, so values 0 to 4 give a chance of 5 in 100.
    if (random.nextInt (100) < topButtonPercent)
        tap (LaunchpadEvent::topButtonDown, LaunchpadEvent::topButtonUp, random.nextInt (gridSize));

    if (random.nextInt (100) < sideButtonPercent)
        tap (LaunchpadEvent::sideButtonDown, LaunchpadEvent::sideButtonUp, random.nextInt (gridSize));
}

void GridTesting::tap (LaunchpadEvent::Type down, LaunchpadEvent::Type up, int index)
{
    events.publish ({ down, index });
    events.publish ({ up, index });
}

} // namespace quarvel
