#pragma once

#include <juce_audio_formats/juce_audio_formats.h>

namespace quarvel::test
{

inline constexpr double defaultRate = 48000.0;

/** Stereo audio in which every sample has one value, so gains and timing can be read straight off the output. */
juce::AudioBuffer<float> constant (float value, double seconds, double sampleRate = defaultRate);

/** A stereo sine at half of full scale. */
juce::AudioBuffer<float> sine (double frequency, double seconds, double sampleRate = defaultRate);

/** Writes audio in the format that the extension names (WAV, AIFF, FLAC or Ogg) and returns the file. A WAV file of
    32 bits holds floating-point numbers, unclipped. */
juce::File writeAudio (const juce::File&, const juce::AudioBuffer<float>&, double sampleRate = defaultRate,
                       int bitsPerSample = 24);

/** The folder that the build renders the built-in drum kit into, beside the test programs. */
juce::File builtDrumKit();

/** Decodes a whole file, an MP3 through the reader that a load uses; empty when it cannot be read. */
juce::AudioBuffer<float> readAudio (const juce::File&);

/** How many of the samples are numbers too small to be normal, on which arithmetic can be many times slower. */
int countSubnormals (const juce::AudioBuffer<float>&);

/** The pitch of a pure tone in the first channel, from the zero crossings of its middle half. */
double frequencyOf (const juce::AudioBuffer<float>&, double sampleRate = defaultRate);

} // namespace quarvel::test
