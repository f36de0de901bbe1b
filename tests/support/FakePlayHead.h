#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

namespace quarvel::test
{

/** A host's transport that the test moves by hand, or block by block with advance(). */
struct FakePlayHead : juce::AudioPlayHead
{
    juce::Optional<PositionInfo> getPosition() const override
    {
        if (! hasPosition)
            return {};

        PositionInfo position;
        position.setBpm (bpm);
        position.setTimeSignature (TimeSignature { numerator, 4 });
        position.setPpqPosition (beat);
        position.setPpqPositionOfLastBarStart (std::floor (beat / numerator) * numerator);
        position.setIsPlaying (playing);
        position.setTimeInSamples (samples);
        return position;
    }

    /** What a block moves a playing transport by. */
    void advance (int numSamples, double sampleRate)
    {
        if (playing)
        {
            beat += numSamples * bpm / (60.0 * sampleRate);
            samples += numSamples;
        }
    }

    double bpm = 120.0;
    int numerator = 4;
    double beat = 0.0;
    juce::int64 samples = 0;
    bool playing = false;
    bool hasPosition = true;
};

} // namespace quarvel::test
