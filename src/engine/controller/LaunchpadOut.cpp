#include "engine/controller/LaunchpadOut.h"

namespace quarvel
{
namespace
{
using Mode = Led::Mode;

// A controller that has only just been connected can miss the first.
constexpr int programmerModeRepeats = 3;

constexpr Mode modesOfALight[] { Mode::steady, Mode::flashing, Mode::pulsing };

enum class Kind
{
    pad,
    button
};

void send (juce::MidiBuffer& output, int note, Mode mode, int ledIndex)
{
    output.addEvent (juce::MidiMessage::noteOn (static_cast<int> (mode), note, static_cast<juce::uint8> (ledIndex)), 0);
}

// Unlike a pad's, a button's steady light is switched off by a note-off.
void switchOff (juce::MidiBuffer& output, int note, Mode mode, Kind kind)
{
    if (kind == Kind::button && mode == Mode::steady)
        output.addEvent (juce::MidiMessage::noteOff (static_cast<int> (Mode::steady), note), 0);
    else
        send (output, note, mode, 0);
}

/** A light whose state is not known is switched off in every mode but the one that it is to show. */
void showLight (juce::MidiBuffer& output, int note, const Led& shown, const Led& wanted, bool isKnown, Kind kind)
{
    if (isKnown && shown == wanted)
        return;

    for (const auto mode : modesOfALight)
        if (mode != wanted.mode && (! isKnown || mode == shown.mode))
            switchOff (output, note, mode, kind);

    if (wanted.mode != Mode::off)
        send (output, note, wanted.mode, wanted.ledIndex);
}
} // namespace

void LaunchpadOut::reinitialise (juce::MidiBuffer& output)
{
    for (int i = 0; i < programmerModeRepeats; ++i)
        output.addEvent (launchpad::enterProgrammerMode.data(),
                         static_cast<int> (launchpad::enterProgrammerMode.size()), 0);

    forget();
}

void LaunchpadOut::show (const LedPicture& wanted, juce::MidiBuffer& output)
{
    for (size_t i = 0; i < wanted.pads.size(); ++i)
        showLight (output, launchpad::padNote (static_cast<int> (i)), shown.pads[i], wanted.pads[i], isKnown,
                   Kind::pad);

    for (size_t i = 0; i < wanted.topButtons.size(); ++i)
        showLight (output, launchpad::topButtonNote (static_cast<int> (i)), shown.topButtons[i], wanted.topButtons[i],
                   isKnown, Kind::button);

    for (size_t i = 0; i < wanted.pageButtons.size(); ++i)
        showLight (output, launchpad::sideButtonNote (static_cast<int> (i)), shown.pageButtons[i],
                   wanted.pageButtons[i], isKnown, Kind::button);

    shown = wanted;
    isKnown = true;
}
} // namespace quarvel
