/*
 * Makes test signals, writes them to files, reads files back and measures what came out. The two
 * signals share one generator, which computes a value for each moment and puts it in both
 * channels. Writing and reading go through JUCE's formats, except that an MP3 is read through
 * openAudioFile. The measurements work on a buffer alone, whichever way it was made.
 */
#include "support/AudioFiles.h"

#include "assets/JuceCompat.h"
#include "samples/audio/AudioFiles.h"

#include <gtest/gtest.h>

#include <span>

namespace quarvel::test
{
namespace
{
template <typename Generator>
juce::AudioBuffer<float> generate (double seconds, double sampleRate, Generator valueAt)
{
    // JUCE leaves a new buffer's samples unset; the loop fills channel 0 and the copy below fills
    // channel 1.
    juce::AudioBuffer<float> audio (2, juce::roundToInt (seconds * sampleRate));

    for (int i = 0; i < audio.getNumSamples(); ++i)
        audio.setSample (0, i, (float) valueAt (i / sampleRate));

    audio.copyFrom (1, 0, audio, 0, 0, audio.getNumSamples());
    return audio;
}
} // namespace

juce::AudioBuffer<float> constant (float value, double seconds, double sampleRate)
{
    return generate (seconds, sampleRate, [=] (double) { return value; });
}

juce::AudioBuffer<float> sine (double frequency, double seconds, double sampleRate)
{
    const auto radiansPerSecond = juce::MathConstants<double>::twoPi * frequency;
    return generate (seconds, sampleRate, [=] (double time) { return 0.5 * std::sin (radiansPerSecond * time); });
}

juce::File writeAudio (const juce::File& file, const juce::AudioBuffer<float>& audio, double sampleRate,
                       int bitsPerSample)
{
    juce::AudioFormatManager formats;
    formats.registerBasicFormats();
    auto* format = formats.findFormatForFileExtension (file.getFileExtension());

    // JUCE's file stream appends to a file that exists, so the old one has to go first.
    file.deleteFile();
    file.getParentDirectory().createDirectory();

    std::unique_ptr<juce::OutputStream> stream = file.createOutputStream();
    // The writer is destroyed when this function returns, which completes the file, so the caller
    // can read it at once.
    const auto writer = quarvel::makeWriter (*format, stream, sampleRate, audio.getNumChannels(), bitsPerSample, 5);

    EXPECT_TRUE (writer != nullptr && writer->writeFromAudioSampleBuffer (audio, 0, audio.getNumSamples()));
    return file;
}

// Goes up from the program's own folder: /build/tests/unit gives /build/drums.
juce::File builtDrumKit()
{
    return juce::File::getSpecialLocation (juce::File::currentExecutableFile)
        .getParentDirectory()
        .getSiblingFile ("drums");
}

juce::AudioBuffer<float> readAudio (const juce::File& file)
{
    juce::AudioFormatManager formats;
    formats.registerBasicFormats();

    // JUCE's formats read the other files unchanged, unclipped floating point included.
    const std::unique_ptr<juce::AudioFormatReader> reader (
        file.hasFileExtension ("mp3") ? openAudioFile (file).release() : formats.createReaderFor (file));

    if (reader == nullptr)
        return {};

    juce::AudioBuffer<float> audio ((int) reader->numChannels, (int) reader->lengthInSamples);
    reader->read (&audio, 0, audio.getNumSamples(), 0, true, true);
    return audio;
}

// Zero has a class of its own, FP_ZERO, so digital silence counts as none.
int countSubnormals (const juce::AudioBuffer<float>& audio)
{
    int count = 0;

    for (int channel = 0; channel < audio.getNumChannels(); ++channel)
        for (const auto sample :
             std::span (audio.getReadPointer (channel), static_cast<size_t> (audio.getNumSamples())))
            count += std::fpclassify (sample) == FP_SUBNORMAL ? 1 : 0;

    return count;
}

// Counts upward crossings only, one in each cycle. With one second at 48000 Hz, the middle half is
// 24000 samples: 220 crossings give 220 * 48000 / 24000 = 440 Hz, and one crossing more or less
// shifts the result by 2 Hz.
double frequencyOf (const juce::AudioBuffer<float>& audio, double sampleRate)
{
    const auto first = audio.getNumSamples() / 4;
    const auto length = audio.getNumSamples() / 2;
    const auto* samples = audio.getReadPointer (0, first);
    int cycles = 0;

    for (int i = 1; i < length; ++i)
        cycles += samples[i - 1] < 0.0f && samples[i] >= 0.0f ? 1 : 0;

    return cycles * sampleRate / length;
}

} // namespace quarvel::test
