#pragma once

#include "plugin/OrvAudioProcessor.h"
#include "support/AudioFiles.h"
#include "support/FakePlayHead.h"
#include "support/Found.h"
#include "support/MessageLoop.h"
#include "support/TemporaryHome.h"

namespace quarvel::test
{

/** What a processor put out over some blocks; MIDI positions count from the first of them. */
struct Output
{
    /** The first sample of a channel at or after `from` that is not silent, or -1. */
    int firstSound (int from = 0, int channel = 0) const;

    juce::AudioBuffer<float> audio;
    juce::MidiBuffer midi;
};

/** The sample that a box plays, or null; a test that reaches through a null one fails there. */
inline Found<SampleSlotPtr> boxSlot (const Context& context, int id,
                                     std::source_location where = std::source_location::current())
{
    return { context.samples.getBoxSlot (id), "box " + std::to_string (id) + " has no sample", where };
}

/** A real, prepared processor with the least that a host does around it. */
class Rig
{
public:
    explicit Rig (double sampleRate = defaultRate, int blockSize = 512);

    void prepare (double sampleRate, int blockSize);

    /** Runs blocks, with sizes taken in turn from `blockSizes`, and moves the play head while it plays.
        Positions in `midiIn` count from the first of them. */
    Output run (int numSamples, const juce::MidiBuffer& midiIn = {});

    /** Writes a box from JSON text. */
    void setBox (int id, const juce::String& json);

    juce::MemoryBlock saveState();
    void restoreState (const juce::MemoryBlock&);

    FakePlayHead playHead;
    OrvAudioProcessor processor;
    Context& context = processor.context;
    Settings& settings = processor.settings;
    std::vector<int> blockSizes;

private:
    size_t blocksRun = 0;
};

} // namespace quarvel::test
