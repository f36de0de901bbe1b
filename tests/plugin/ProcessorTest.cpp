/*
 * Checks the processor's fixed traits: it has no audio inputs, and it both accepts and produces
 * MIDI.
 */
#include "plugin/OrvAudioProcessor.h"

#include <gtest/gtest.h>

namespace quarvel
{

TEST (Processor, IsAnInstrumentWithMidiInAndOut)
{
    OrvAudioProcessor processor;

    EXPECT_EQ (processor.getTotalNumInputChannels(), 0);
    EXPECT_TRUE (processor.acceptsMidi() && processor.producesMidi());
}

} // namespace quarvel
