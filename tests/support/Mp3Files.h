#pragma once

#include "support/AudioFiles.h"

namespace quarvel::test
{
/** How a test's MP3 file is encoded. */
struct Mp3Encoding
{
    double sampleRate = defaultRate;
    int numChannels = 2;
    double seconds = 0.5;
    bool variableRate = false;
    bool tagged = false; ///< An ID3v2 tag before the frames, an APE and an ID3v1 tag after them.
};

/** A 440 Hz tone, encoded as the encoding says, with the frame that tells its length and delay. */
juce::File writeMp3 (const juce::File&, const Mp3Encoding& = {});

/** Bytes that no encoder made, the same for the same seed. */
juce::MemoryBlock noiseBytes (size_t count, int seed);
} // namespace quarvel::test
