#pragma once

#include "core/files/SafeWrite.h"
#include "samples/audio/AudioClip.h"

#include <juce_audio_formats/juce_audio_formats.h>

// Writing audio files. A failure leaves the target as it was. Any thread but the audio thread.
namespace quarvel
{

inline constexpr int defaultBitsPerSample = 24;

/** Writes audio in one of JUCE's formats; 32 bits in a WAV file are floating-point numbers. A stop abandons the file as
    a failure does. */
juce::Result writeAudioFile (const juce::File&, juce::AudioFormat&, const juce::AudioBuffer<float>&, double sampleRate,
                             int bitsPerSample = defaultBitsPerSample, const StopCheck& = neverStop,
                             AtALink = AtALink::follow);

/** Writes MP3 at a constant bitrate in kbit/s, from the first one or two channels. */
juce::Result writeMp3File (const juce::File&, const juce::AudioBuffer<float>&, double sampleRate, int bitrate);

/** Writes the format that the file's extension names. The bitrate matters only to MP3. */
juce::Result writeAudioFile (const juce::File&, const juce::AudioBuffer<float>&, double sampleRate, int bitrate);

} // namespace quarvel
