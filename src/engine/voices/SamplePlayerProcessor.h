#pragma once

#include "engine/voices/PlaybackMixer.h"

#include "core/model/BoxIds.h"
#include "core/voices/SampleSlot.h"

#include <array>
#include <atomic>

namespace quarvel
{
class Context;
class SampleBank;

inline constexpr int maxVelocity = 127;

/** Where one output pair lies in the host's buffer: two channels, or none when the host has switched its bus off.
    Disabled buses are left out of the buffer, so those after them move up. */
struct OutputBus
{
    int firstChannel = 0;
    int numChannels = 0;
};

using OutputLayout = std::array<OutputBus, numOutputPairs>;

/** Starts and stops voices, and mixes those that sound into the outputs.

    Any thread may call it; each function takes the sample lock itself. An id without a voice does nothing and reads as
    false or 0.
*/
class SamplePlayerProcessor
{
public:
    explicit SamplePlayerProcessor (Context&);

    void prepareToPlay (double newSampleRate, const OutputLayout&);

    /** Starts a voice, fading out what it was playing. An end position of 0 means the end of the sample.
        False when the voice has no audio or the host has not enabled its output.
    */
    bool play (int voiceId, int velocity, int startPosition = 0, int endPosition = 0, bool loops = false);

    /** Starts a pass of a loop, which plays at full gain up to its end, where the next pass takes over on its bar
        line, and carries on into its own start for at most `carryOn` samples should the bar line come later. One that
        is cut short fades through stop() or endIn(); near its end it is cut instead, as the next pass would cut it.
        False as for play(). */
    bool playPass (int voiceId, int startPosition, int endPosition, int carryOn);

    /** Lets a voice that has just begun in the middle of its audio rise from silence over a fade, rather than begin
        at its full gain where nothing leads up to it. */
    void riseIn (int voiceId);

    /** Fades a voice out, wherever it is in its audio. */
    void stop (int voiceId);

    /** Ends a loop's pass on its bar line: cut where it stands at its join, which is the end of its audio there, and
        faded otherwise. */
    void endPass (int voiceId);

    /** Fades out everything but the preview. */
    void stopAllBoxes();

    /** Cuts a voice off, together with any fade. */
    void stopBox (int voiceId);

    /** Lets a voice reach silence after so many samples, or at its end if that comes first, and nothing follows it:
        a loop's pass no longer carries on. Fewer samples than a fade take a shorter one, but never one shorter than
        shortestFade: a pass goes on past its end over its own last samples, backwards, until it is silent. */
    void endIn (int voiceId, int numSamples);

    /** See SampleBank::countVoiceChanges(). The caller holds the sample lock. */
    unsigned countVoiceChanges() const noexcept;

    bool isBoxPlaying (int voiceId) const;
    int getBoxPosition (int voiceId) const;
    int getBoxSampleLength (int voiceId) const;

    /** In seconds. Not on the audio thread. */
    double getBoxDuration (int voiceId) const;

    double getSampleRate() const noexcept { return sampleRate; }
    bool isOutputAvailable (int outputPair) const;

    /** Adds the next samples of every sounding voice. Voices whose output the buffer does not have are cut off. */
    void processBlock (juce::AudioBuffer<float>& buffer, int startSample, int numSamples);

    /** Takes the readings below from a finished block. */
    void measureBlock (const juce::AudioBuffer<float>& buffer);

    /** Whether any voice played or faded during the last block. */
    bool isSounding() const noexcept { return sounding; }

    /** The last block's peak on Output 1: 0 for the left side, 1 for the right. */
    float getOutputLevel (int side) const noexcept { return outputLevels[side == 0 ? 0 : 1]; }

private:
    OutputBus busOf (int outputPair) const noexcept;
    bool start (int voiceId, int velocity, int startPosition, int endPosition, bool loops, PlaybackEnd, int carryOn);

    const Context& context;
    SampleBank& bank;
    OutputLayout outputs { OutputBus { 0, 2 } };

    std::atomic<double> sampleRate { 44100.0 };
    std::atomic<bool> soundedSinceMeasuring { false };
    std::atomic<bool> sounding { false };
    std::array<std::atomic<float>, 2> outputLevels {};
};
} // namespace quarvel
