/*
 * Translates three-byte note and controller messages into LaunchpadEvents by table lookup. The
 * launchpadType setting and the kind of message choose the table, the table gives a code for the
 * number, and eventForCode splits the code into an event type and an index. Keyboard notes pass
 * through translateKeyboard first, which handles the part keys and moves pads into the chosen
 * half. The tables are built at compile time; what lasts between messages is the kbdPartNo setting
 * and partOfLastPress.
 */
#include "engine/controller/LaunchpadMidiMapper.h"

#include "core/settings/Settings.h"
#include "engine/controller/LaunchpadProtocol.h"

namespace quarvel
{
namespace
{
constexpr int noteOff = 0x80;
constexpr int noteOn = 0x90;
constexpr int controlChange = 0xB0;

// A code names a pad by its index, or a button or keyboard part by its index plus one of these.
constexpr int unmapped = -1;
constexpr int firstTopButton = 100;
constexpr int firstSideButton = 200;
constexpr int firstKeyboardPart = 300;

using CodeTable = std::array<int, 128>;

constexpr CodeTable emptyTable = []
{
    CodeTable table {};
    table.fill (unmapped);
    return table;
}();

// Inverts a numbering function: sideButtonNote (2) is 69, so with firstSideButton as the base,
// entry 69 becomes 202.
constexpr void assign (CodeTable& table, int (*numberOf) (int), int firstCode, int count)
{
    for (int i = 0; i < count; ++i)
        table[static_cast<size_t> (numberOf (i))] = firstCode + i;
}

constexpr CodeTable noteMap = []
{
    auto table = emptyTable;
    assign (table, launchpad::padNote, 0, padsPerPage);
    assign (table, launchpad::sideButtonNote, firstSideButton, numPages);
    return table;
}();

// Numbers 91 and 104 both become code 100, so either top row reaches the same buttons. Pads have
// no entry here, so a controller message cannot press one.
constexpr CodeTable ccMap = []
{
    auto table = emptyTable;
    assign (table, launchpad::sideButtonNote, firstSideButton, numPages);
    assign (table, launchpad::topButtonNote, firstTopButton, numGroups);
    assign (table, launchpad::legacyTopButtonController, firstTopButton, numGroups);
    return table;
}();

// White keys are pads. Black keys are buttons, or choose which half of the pads the white ones reach.
constexpr CodeTable keyboardMap = []
{
    constexpr int lowestKey = 36;

    // clang-format off
    constexpr int codes[] {
        // The first entry is key 36 and each full row is an octave: key 45, the tenth entry, is
        // pad 5, and key 39 selects part 1.
        0,  300, 1,  301, 2,  3,  100, 4,  101, 5,  102, 6,
        7,  103, 8,  104, 9,  10, 105, 11, 106, 12, 107, 13,
        14, 300, 15, 301, 16, 17, 200, 18, 201, 19, 202, 20,
        21, 203, 22, 204, 23, 24, 205, 25, 206, 26, 207, 27,
        28, 300, 29, 301, 30, 31
    };
    // clang-format on

    auto table = emptyTable;
    std::ranges::copy (codes, table.begin() + lowestKey);
    return table;
}();

LaunchpadEvent eventForCode (int code, bool isPadPressed, std::uint8_t value)
{
    using Event = LaunchpadEvent;

    // The bases are tested from the highest down; otherwise 203 would pass for top button 103
    // instead of side button 3.
    if (code >= firstSideButton)
        return { value != 0 ? Event::sideButtonDown : Event::sideButtonUp, code - firstSideButton };

    if (code >= firstTopButton)
        return { value != 0 ? Event::topButtonDown : Event::topButtonUp, code - firstTopButton };

    if (code != unmapped)
        return { isPadPressed ? Event::padDown : Event::padUp, code, value };

    return {};
}
} // namespace

LaunchpadEvent LaunchpadMidiMapper::translate (const juce::MidiMessageMetadata& message)
{
    // This also ensures that data[1] and data[2] exist.
    if (message.numBytes != 3)
        return {};

    // The low four bits are the channel, which is ignored: 0x93 counts as a note-on just as 0x90
    // does.
    const auto status = message.data[0] & 0xF0;
    const auto number = static_cast<size_t> (message.data[1] & 0x7F);
    const auto value = static_cast<std::uint8_t> (message.data[2] & 0x7F);
    const auto isNote = status == noteOn || status == noteOff;
    // In MIDI, a note-on with velocity 0 stands for a note-off.
    const auto isPressed = status == noteOn && value != 0;
    const auto type = settings.get (setting::launchpadType);
    const auto isLaunchpad = type == controllerType::launchpad || type == controllerType::inputOnly;

    LaunchpadEvent event;

    if (isLaunchpad && (isNote || status == controlChange))
        event = eventForCode ((isNote ? noteMap : ccMap)[number], isPressed, value);
    else if (type == controllerType::keyboard && isNote)
        event = translateKeyboard (keyboardMap[number], isPressed, value);

    event.samplePosition = message.samplePosition;
    return event;
}

LaunchpadEvent LaunchpadMidiMapper::translateKeyboard (int code, bool isPressed, std::uint8_t velocity)
{
    // Part keys must be taken out before eventForCode, which would read 301 as side button 101.
    if (code >= firstKeyboardPart)
    {
        settings.setFromAudioThread (setting::kbdPartNo, code - firstKeyboardPart);
        return { LaunchpadEvent::controlCode, code, velocity };
    }

    auto event = eventForCode (code, isPressed, velocity);
    event.velocity = velocity;

    if (isPad (code))
    {
        // Only a press updates the part. If code 5 goes down in part 1 it becomes pad 37, and its
        // release gives 37 again even after a switch to part 0. The keyboard's pad codes end at
        // 31, so each has a slot.
        auto& part = partOfLastPress[static_cast<size_t> (code)];

        if (isPressed)
            part = settings.get (setting::kbdPartNo);

        event.index += padsPerKeyboardPart * part;
    }

    return event;
}
} // namespace quarvel
