#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <array>

namespace quarvel
{
/** Carries notes from any thread to the MIDI output of the next block. It never allocates. */
class NoteQueue
{
public:
    /** The channel counts from 1. Values outside MIDI's ranges are brought into them. */
    void add (bool isNoteOn, int channel, int note, int velocity, int sampleOffset = 0) noexcept;

    /** Audio thread. It does not wait: while a note is being added, all stay for the next block. */
    void moveTo (juce::MidiBuffer& output, int numSamples);

    static constexpr size_t capacity = 1024;

private:
    struct Note
    {
        std::array<juce::uint8, 3> bytes;
        int sampleOffset;
    };

    juce::CriticalSection lock;
    std::array<Note, capacity> notes {};
    size_t numAdded = 0;
};
} // namespace quarvel
