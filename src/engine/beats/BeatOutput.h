#pragma once

#include "engine/beats/BeatNote.h"
#include "engine/beats/DrumPackSynth.h"

namespace quarvel
{
class Context;

/** Plays notes on the drum pack and sends them out as MIDI, and gives each its note-off. Audio thread.

    Note-offs are counted down in samples, so no note hangs when the transport stops or jumps.
*/
class BeatOutput
{
public:
    /** Where a span's sound and notes go. */
    struct Target
    {
        juce::AudioBuffer<float>& audio; ///< One output pair, for the whole block. It may have no channels.
        juce::MidiBuffer& midi;
        int startSample, numSamples;
        float gain;
    };

    explicit BeatOutput (const Context&);

    void prepare (double sampleRate);

    /** Takes effect on the first sample of the next span. */
    void releasePreviewNotes();

    /** Cuts off the drums, and sends the note-offs that are owed at this sample of the block. */
    void silence (juce::MidiBuffer&, int sample);

    void play (std::span<const BeatNote> notesInOrder, const Target&);

private:
    struct HeldNote
    {
        int channel, note;
        int offset; ///< Of its note-off, from the start of the current span.
        bool preview;
    };

    using HeldNotes = std::vector<HeldNote>;

    void noteOn (const BeatNote&, const Target&);
    void noteOff (HeldNotes::iterator, const Target&);
    void releaseDueBefore (int offset, const Target&);
    void renderUpTo (int offset, const Target&);

    const Context& context;
    DrumPackSynth synth;
    juce::AudioBuffer<float> scratch;
    const juce::MidiBuffer noMidi;
    HeldNotes held;
    int rendered = 0; ///< Samples of the current span.
};
} // namespace quarvel
