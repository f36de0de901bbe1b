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
    int kbps = 64;           ///< at a constant rate
    bool freeFormat = false; ///< at a constant rate, which the headers then leave out
    bool lengthFrame = true; ///< the LAME frame that tells the length and the encoder's delay
    bool tagged = false;     ///< An ID3v2 tag before the frames, an APE and an ID3v1 tag after them.
};

/** The file's bytes: the audio, of which only the encoding's rate and channels are used, encoded as it says. */
juce::MemoryBlock encodeMp3 (const juce::AudioBuffer<float>&, const Mp3Encoding&);

/** A 440 Hz tone, encoded as the encoding says. */
juce::File writeMp3 (const juce::File&, const Mp3Encoding& = {});

/** Bytes that no encoder made, the same for the same seed. */
juce::MemoryBlock noiseBytes (size_t count, int seed);
} // namespace quarvel::test
