#include "engine/beats/BeatEngine.h"

#include "core/Context.h"
#include "engine/MusicalSpan.h"

namespace quarvel
{
namespace
{
constexpr size_t maxNotesPerSpan = 4096;
}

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
        output.silence();

    if (noteRouter.takeReleaseRequest())
        output.releasePreviewNotes();

    const auto masterGain = static_cast<float> (context.settings.get (setting::sampleOverallVol)) / 100.0f;

    notes.clear();
    player.collectNotes (span, notes);
    noteRouter.collectNotes (span.numSamples, sampleRate, notes);

    output.play (notes.inOrder(), { .audio = output1,
                                    .midi = midiOut,
                                    .startSample = span.startSample,
                                    .numSamples = span.numSamples,
                                    .gain = masterGain });
}

void BeatEngine::silence()
{
    player.reset();
    noteRouter.stop();
    silenceRequested = true;
}
} // namespace quarvel
