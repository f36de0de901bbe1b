#pragma once

#include "engine/beats/BeatOutput.h"
#include "engine/beats/BeatPlayerProcessor.h"
#include "engine/beats/NoteRouter.h"

namespace quarvel
{
/** Everything that makes beats sound: the beat boxes' player, the preview, and the drum pack that both play. */
class BeatEngine
{
public:
    explicit BeatEngine (Context&);

    /** Not while a block runs. */
    void prepareToPlay (double sampleRate);

    /** Audio thread, once for each span. Adds to `output1`, which holds that pair's channels for the whole block. */
    void processBlock (const MusicalSpan&, juce::AudioBuffer<float>& output1, juce::MidiBuffer& midiOut);

    /** Audio thread. Ends what sounds, at this sample of the block. The beats stay in their groups. */
    void cutOffNotes (juce::MidiBuffer& midiOut, int sample) { output.silence (midiOut, sample); }

    /** Drops the beats, stops the preview and cuts off the drums. Any thread. */
    void silence();

    BeatPlayerProcessor player;
    NoteRouter noteRouter;

private:
    const Context& context;
    BeatOutput output;
    BeatNoteList notes;
    double sampleRate = 44100.0;
    std::atomic<bool> silenceRequested { false };
};
} // namespace quarvel
