#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <algorithm>

namespace quarvel
{
/** Collects a block's MIDI output while the host's buffer still holds the input, in memory set aside beforehand. */
class BlockMidiOutput
{
public:
    /** With `framesSysExTwice`, each SysEx message leaves with a second F0 and F7, for a wrapper that drops one. */
    explicit BlockMidiOutput (bool framesSysExTwice = false) : doublesFraming (framesSysExTwice) {}

    /** Not while a block runs. */
    void prepare()
    {
        events.ensureSize (capacityInBytes);
        spare.ensureSize (capacityInBytes);
        spareIsUnused = true;
    }

    /** Audio thread. Replaces the input in the host's buffer by what has been collected. */
    void moveTo (juce::MidiBuffer& hostBuffer)
    {
        // The plug-in wrappers keep one small buffer for all blocks, which the controller's lights would outgrow.
        if (std::exchange (spareIsUnused, false))
            hostBuffer.swapWith (spare);

        hostBuffer.clear();
        hostBuffer.data.addArray (events.data.begin(), events.data.size());
        events.clear();
        frameSysEx (hostBuffer);
    }

    /** Audio thread. The same, but the input stays. */
    void addTo (juce::MidiBuffer& hostBuffer)
    {
        hostBuffer.addEvents (events, 0, -1, 0);
        events.clear();
        frameSysEx (hostBuffer);
    }

    juce::MidiBuffer events;

private:
    /** JUCE's VST3 wrapper before 7.0.10 sends a SysEx message's bytes from the second to the last but one, so that
        the host gets neither the F0 nor the F7 and a controller ignores the message. Handed "F0 F0 ... F7 F7", it sends
        the message whole. A MidiBuffer ends a SysEx message at its first F7, so the entries are written as the buffer
        of those versions lays them out: the sample position, the size, then the bytes. */
    void frameSysEx (juce::MidiBuffer& hostBuffer)
    {
        const auto isSysEx = [] (const juce::MidiMessageMetadata& message) { return message.data[0] == 0xF0; };

        if (! doublesFraming || std::none_of (hostBuffer.begin(), hostBuffer.end(), isSysEx))
            return;

        events.data.addArray (hostBuffer.data.begin(), hostBuffer.data.size());
        hostBuffer.clear();

        const auto append = [&hostBuffer] (const auto& value)
        { hostBuffer.data.addArray (reinterpret_cast<const juce::uint8*> (&value), sizeof (value)); };

        for (const auto message : events)
        {
            const auto framing = isSysEx (message) && message.numBytes <= 0xFFFF - 2 ? 1 : 0;
            append (static_cast<juce::int32> (message.samplePosition));
            append (static_cast<juce::uint16> (message.numBytes + 2 * framing));

            if (framing != 0)
                hostBuffer.data.add (0xF0);

            hostBuffer.data.addArray (message.data, message.numBytes);

            if (framing != 0)
                hostBuffer.data.add (0xF7);
        }

        events.clear();
    }

    static constexpr size_t capacityInBytes = 64 * 1024;

    juce::MidiBuffer spare;
    bool spareIsUnused = false;
    const bool doublesFraming;
};
} // namespace quarvel
