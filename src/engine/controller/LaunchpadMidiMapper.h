#pragma once

#include "core/events/LaunchpadEvent.h"

#include <juce_audio_basics/juce_audio_basics.h>

namespace quarvel
{
class Settings;

/** The values of "launchpadType". Any other means that there is no controller. */
namespace controllerType
{
inline constexpr int none = 1;
inline constexpr int inputOnly = 2; ///< The pad layout, without lights.
inline constexpr int launchpad = 3;
inline constexpr int keyboard = 4;
} // namespace controllerType

/** Turns the MIDI of the pad controller, or of a keyboard that stands in for it, into events. Audio thread. */
class LaunchpadMidiMapper
{
public:
    explicit LaunchpadMidiMapper (Settings& instanceSettings) : settings (instanceSettings) {}

    /** The type is `none` for MIDI that means nothing. A keyboard's part keys set "kbdPartNo" as they pass. */
    LaunchpadEvent translate (const juce::MidiMessageMetadata&);

private:
    LaunchpadEvent translateKeyboard (int code, bool isPressed, std::uint8_t velocity);

    static constexpr int padsPerKeyboardPart = 32;

    Settings& settings;
    std::array<int, padsPerKeyboardPart> partOfLastPress {}; // A key lets go of the pad that it pressed.
};
} // namespace quarvel
