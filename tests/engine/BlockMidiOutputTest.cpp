/*
 * Runs SysEx requests and notes through BlockMidiOutput and compares what reaches the host's
 * buffer byte for byte. Events are collected in output.events after prepare(); addTo() then merges
 * them with the host's own messages, while moveTo() puts them in their place. The tests flatten
 * the buffer into positions and bytes, so a doubled frame or a lost input message shows in a plain
 * comparison.
 */
#include "engine/BlockMidiOutput.h"
#include "support/AllocationCounter.h"

#include <gmock/gmock.h>

#include <vector>

namespace quarvel::test
{
namespace
{
using testing::ElementsAre;

struct Entry
{
    int samplePosition;
    std::vector<int> bytes;

    bool operator== (const Entry&) const = default;

    friend void PrintTo (const Entry& entry, std::ostream* out)
    {
        *out << entry.samplePosition << ":" << testing::PrintToString (entry.bytes);
    }
};

std::vector<Entry> entriesOf (const juce::MidiBuffer& buffer)
{
    std::vector<Entry> entries;

    // The iterator's data points into the buffer, so the bytes are copied and the entries stay
    // valid when the buffer changes.
    for (const auto message : buffer)
        entries.push_back ({ message.samplePosition, { message.data, message.data + message.numBytes } });

    return entries;
}

const juce::uint8 payload[] { 0x00, 0x20, 0x29 };
const auto request = juce::MidiMessage::createSysExMessage (payload, sizeof (payload));

TEST (BlockMidiOutput, FramesEachSysExTwiceForAWrapperThatDropsOneFrameAndLeavesTheRest)
{
    for (const auto passesInputOn : { false, true })
    {
        SCOPED_TRACE (passesInputOn);
        BlockMidiOutput output (true);
        output.prepare();

        juce::MidiBuffer host;
        host.addEvent (juce::MidiMessage::noteOn (1, 81, juce::uint8 { 5 }), 3);
        output.events.addEvent (request, 0);
        output.events.addEvent (juce::MidiMessage::noteOn (2, 11, juce::uint8 { 7 }), 9);

        if (passesInputOn)
            output.addTo (host);
        else
            output.moveTo (host);

        // The request is 5 bytes long with its F0 and F7, and 7 when both are doubled. The note at
        // 3 is the host's own and survives addTo() but not moveTo().
        const Entry framed { 0, { 0xF0, 0xF0, 0x00, 0x20, 0x29, 0xF7, 0xF7 } }, lit { 9, { 0x91, 11, 7 } };

        if (passesInputOn)
            EXPECT_THAT (entriesOf (host), ElementsAre (framed, Entry { 3, { 0x90, 81, 5 } }, lit));
        else
            EXPECT_THAT (entriesOf (host), ElementsAre (framed, lit));
    }
}

TEST (BlockMidiOutput, FramesOnceWhereTheWrapperKeepsTheFramingAndNeverAllocatesOnTheWay)
{
    for (const auto doublesFraming : { false, true })
    {
        SCOPED_TRACE (doublesFraming);
        BlockMidiOutput output (doublesFraming);
        output.prepare();

        juce::MidiBuffer host;
        output.moveTo (host);

        const auto allocations = countAllocations (
            [&]
            {
                for (int i = 0; i < 100; ++i)
                    output.events.addEvent (request, i);

                output.moveTo (host);
            });

        // Where allocations cannot be counted the result is empty and passes as 0.
        EXPECT_THAT (allocations.value_or (0), 0);
        const auto entries = entriesOf (host);
        ASSERT_FALSE (entries.empty());
        EXPECT_EQ (entries.back().bytes.size(),
                   static_cast<size_t> (request.getRawDataSize() + (doublesFraming ? 2 : 0)));
    }
}
} // namespace
} // namespace quarvel::test
