/*
 * Gathers the notes of one span from the beat boxes' player and the preview router into one list
 * in time order, then has the output play them as drum audio and MIDI. The cut-off that silence()
 * asks for is left as a flag, which the next span acts on before it collects notes.
 */
#include "engine/beats/BeatEngine.h"

#include "core/Context.h"
#include "engine/MasterGain.h"
#include "engine/MusicalSpan.h"

namespace quarvel
{
namespace
{
constexpr size_t maxNotesPerSpan = 4096;

/** Leaves room for drums that strike together: no built-in preset clips at a master volume of 100 %. */
constexpr float drumHeadroom = 0.8f;
} // namespace

BeatEngine::BeatEngine (Context& owner)
    : player (owner.samples.sampleLock),
      noteRouter (owner.samples.sampleLock, owner.settings),
      context (owner),
      output (owner),
      notes (maxNotesPerSpan)
{
}

void BeatEngine::prepareToPlay (double newRate)
{
    if (newRate <= 0.0)
        return;

    sampleRate = newRate;
    output.prepare (sampleRate);
}

void BeatEngine::processBlock (const MusicalSpan& span, juce::AudioBuffer<float>& output1, juce::MidiBuffer& midiOut)
{
    if (silenceRequested.exchange (false))
        cutOffNotes (midiOut, span.startSample);

    if (noteRouter.takeReleaseRequest())
        output.releasePreviewNotes();

    notes.clear();
    player.collectNotes (span, notes);
    noteRouter.collectNotes (span.numSamples, sampleRate, notes);

    output.play (notes.inOrder(), { .audio = output1,
                                    .midi = midiOut,
                                    .startSample = span.startSample,
                                    .numSamples = span.numSamples,
                                    .gain = drumHeadroom * getMasterGain (context.settings) });
}

// The sources are emptied before the flag is set, so that the span which sees the flag cuts off
// the notes after their beats are gone.
void BeatEngine::silence()
{
    player.reset();
    noteRouter.stop();
    silenceRequested = true;
}
} // namespace quarvel
