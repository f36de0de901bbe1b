#include "engine/controller/LaunchpadOut.h"

namespace quarvel
{
namespace
{
using Mode = Led::Mode;

// A controller that has only just been connected can miss the first.
constexpr int programmerModeRepeats = 3;

void send (juce::MidiBuffer& output, int note, Mode mode, int ledIndex)
{
    output.addEvent (juce::MidiMessage::noteOn (static_cast<int> (mode), note, static_cast<juce::uint8> (ledIndex)), 0);
}

void showPad (juce::MidiBuffer& output, int note, const Led& shown, const Led& wanted)
{
    if (shown == wanted)
        return;

    if (shown.mode != Mode::off && shown.mode != wanted.mode)
        send (output, note, shown.mode, 0);

    if (wanted.mode != Mode::off)
        send (output, note, wanted.mode, wanted.ledIndex);
}

// Unlike a pad's, a button's steady light is switched off by a note-off.
void showButton (juce::MidiBuffer& output, int note, const Led& shown, const Led& wanted, bool isKnown)
{
    if (isKnown && shown == wanted)
        return;

    if (shown.mode == Mode::flashing && wanted.mode != Mode::flashing)
        send (output, note, Mode::flashing, 0);

    if ((shown.mode == Mode::steady || ! isKnown) && wanted.mode != Mode::steady)
        output.addEvent (juce::MidiMessage::noteOff (static_cast<int> (Mode::steady), note), 0);

    if (wanted.mode != Mode::off)
        send (output, note, wanted.mode, wanted.ledIndex);
}
} // namespace

void LaunchpadOut::reinitialise (juce::MidiBuffer& output)
{
    for (int i = 0; i < programmerModeRepeats; ++i)
        output.addEvent (launchpad::enterProgrammerMode.data(),
                         static_cast<int> (launchpad::enterProgrammerMode.size()), 0);

    for (int pad = 0; pad < padsPerPage; ++pad)
        for (const auto mode : { Mode::steady, Mode::flashing, Mode::pulsing })
            send (output, launchpad::padNote (pad), mode, 0);

    shown = {};
    buttonsAreKnown = false;
}

void LaunchpadOut::show (const LedPicture& wanted, juce::MidiBuffer& output)
{
    for (size_t i = 0; i < wanted.pads.size(); ++i)
        showPad (output, launchpad::padNote (static_cast<int> (i)), shown.pads[i], wanted.pads[i]);

    for (size_t i = 0; i < wanted.topButtons.size(); ++i)
        showButton (output, launchpad::topButtonNote (static_cast<int> (i)), shown.topButtons[i], wanted.topButtons[i],
                    buttonsAreKnown);

    for (size_t i = 0; i < wanted.pageButtons.size(); ++i)
        showButton (output, launchpad::sideButtonNote (static_cast<int> (i)), shown.pageButtons[i],
                    wanted.pageButtons[i], buttonsAreKnown);

    shown = wanted;
    buttonsAreKnown = true;
}
} // namespace quarvel
