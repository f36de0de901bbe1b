#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

namespace quarvel
{
/** Collects a block's MIDI output while the host's buffer still holds the input, in memory set aside beforehand. */
class BlockMidiOutput
{
public:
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
    }

    /** Audio thread. The same, but the input stays. */
    void addTo (juce::MidiBuffer& hostBuffer)
    {
        hostBuffer.addEvents (events, 0, -1, 0);
        events.clear();
    }

    juce::MidiBuffer events;

private:
    static constexpr size_t capacityInBytes = 64 * 1024;

    juce::MidiBuffer spare;
    bool spareIsUnused = false;
};
} // namespace quarvel
