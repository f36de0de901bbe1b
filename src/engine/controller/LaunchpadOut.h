#pragma once

#include "engine/controller/LaunchpadProtocol.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <optional>

namespace quarvel
{
/** What one light of the controller shows. */
struct Led
{
    /** The values are the MIDI channels that select the modes. */
    enum class Mode
    {
        off,
        steady,
        flashing,
        pulsing
    };

    Mode mode = Mode::off;
    int ledIndex = 0;

    bool operator== (const Led&) const = default;
};

/** Every light of the controller. */
struct LedPicture
{
    std::array<Led, padsPerPage> pads;
    std::array<Led, numGroups> topButtons;
    std::array<Led, numPages> pageButtons;
};

/** The only writer of MIDI to the pad controller. It knows what the controller shows, and sends only what differs.
    Audio thread.
*/
class LaunchpadOut
{
public:
    /** Puts the controller into programmer mode, whatever it was doing before, and forgets what it shows. */
    void reinitialise (juce::MidiBuffer& output);

    /** Something else may have changed the lights: the next picture is sent whole, and each light switched off in the
        modes that it does not show. */
    void forget() noexcept { isKnown = false; }

    void show (const LedPicture& wanted, juce::MidiBuffer& output);

private:
    LedPicture shown;
    bool isKnown = false;
};
} // namespace quarvel
