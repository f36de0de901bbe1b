/*
 * Packs notes into three-byte messages in a ring under a lock, which the audio thread only tries
 * to take and then empties in one go, oldest note first.
 */
#include "engine/NoteQueue.h"

namespace quarvel
{
void NoteQueue::add (bool isNoteOn, int channel, int note, int velocity, int sampleOffset) noexcept
{
    const auto status = (isNoteOn ? 0x90 : 0x80) | juce::jlimit (0, 15, channel - 1);
    const Note entry { { static_cast<juce::uint8> (status), static_cast<juce::uint8> (note & 127),
                         static_cast<juce::uint8> (juce::jlimit (0, 127, velocity)) },
                       sampleOffset };

    // A full queue loses its oldest notes. Losing the newest could keep a note-on and drop its note-off.
    const juce::ScopedLock scopedLock (lock);
    // The count runs on past the capacity and only the slot wraps: the 1025th note overwrites slot
    // 0.
    notes[numAdded++ % capacity] = entry;
}

void NoteQueue::moveTo (juce::MidiBuffer& output, int numSamples)
{
    const juce::ScopedTryLock scopedLock (lock);

    if (! scopedLock.isLocked())
        return;

    // With 1030 notes added, this runs from 6 to 1029: slots 6 to 1023, then 0 to 5.
    for (auto i = numAdded - std::min (numAdded, capacity); i < numAdded; ++i)
    {
        const auto& [bytes, sampleOffset] = notes[i % capacity];
        output.addEvent (bytes.data(), static_cast<int> (bytes.size()),
                         juce::jlimit (0, std::max (0, numSamples - 1), sampleOffset));
    }

    numAdded = 0;
}
} // namespace quarvel
