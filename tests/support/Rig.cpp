/*
 * Does a host's work for a processor: it prepares it, feeds it MIDI block by block, gathers the
 * audio and MIDI that come out, and passes box data and saved state through.
 */
#include "support/Rig.h"

#include <gtest/gtest.h>

namespace quarvel::test
{

int Output::firstSound (int from, int channel) const
{
    for (auto i = from; i < audio.getNumSamples(); ++i)
        if (audio.getSample (channel, i) != 0.0f)
            return i;

    return -1;
}

Rig::Rig (double sampleRate, int blockSize)
{
    processor.setPlayHead (&playHead);
    prepare (sampleRate, blockSize);
}

void Rig::prepare (double sampleRate, int blockSize)
{
    // Replaces any sizes that a test has set, so set those after this call.
    blockSizes = { blockSize };
    // prepareToPlay() alone does not store the rate, which run() reads back for the play head.
    processor.setRateAndBufferSizeDetails (sampleRate, blockSize);
    processor.prepareToPlay (sampleRate, blockSize);
}

Output Rig::run (int numSamples, const juce::MidiBuffer& midiIn)
{
    Output output { { processor.getTotalNumOutputChannels(), numSamples } };

    for (int start = 0; start < numSamples;)
    {
        // The list must not be empty, nor a size zero. With { 512, 100 }, 1000 samples run as 512,
        // 100 and 388, and the next run starts with 100.
        const auto size = std::min (blockSizes[blocksRun++ % blockSizes.size()], numSamples - start);
        juce::AudioBuffer<float> block (output.audio.getArrayOfWritePointers(), output.audio.getNumChannels(), start,
                                        size);
        juce::MidiBuffer midi;
        // Positions become the block's own: 600 in the block from 512 becomes 88. The output gets
        // the start added back.
        midi.addEvents (midiIn, start, size, -start);

        processor.processBlock (block, midi);

        output.midi.addEvents (midi, 0, -1, start);
        start += size;

        playHead.advance (size, processor.getSampleRate());
    }

    return output;
}

void Rig::setBox (int id, const juce::String& json)
{
    const auto record = parseJson (json);
    // A text that is not a record ends the call here, before the box is touched.
    ASSERT_TRUE (isRecord (record)) << json;
    context.boxes.setBox (id, record);
}

juce::MemoryBlock Rig::saveState()
{
    juce::MemoryBlock state;
    processor.getStateInformation (state);
    return state;
}

void Rig::restoreState (const juce::MemoryBlock& state)
{
    processor.setStateInformation (state.getData(), static_cast<int> (state.getSize()));
}

} // namespace quarvel::test
