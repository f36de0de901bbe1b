#pragma once

#include "core/events/EventEmitter.h"

#include <cstdint>

namespace quarvel
{

/** A press on the controller or on the grid, or a request to show the page on the controller again.
    The controller's events are published on the audio thread, so every listener must be fit to run there. */
struct LaunchpadEvent
{
    enum Type
    {
        none = 1, ///< MIDI that maps to nothing; never published
        padDown = 2,
        padUp = 3,
        topButtonDown = 4,
        topButtonUp = 5,
        sideButtonDown = 6,
        sideButtonUp = 7,
        controlCode = 8,
        reinitialise = 9,
        refreshLeds = 16
    };

    Type type = none;
    int index = 0; ///< pad 0 to 63 from the top left, button 0 to 7, or the control code
    std::uint8_t velocity = 0;
    int samplePosition = 0; ///< within the audio block; 0 for events from elsewhere
};

using LaunchpadEvents = EventEmitter<const LaunchpadEvent&>;

} // namespace quarvel
