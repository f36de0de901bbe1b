/*
 * Turns calls by voice id into changes of a voice's state, and adds the sounding voices to the
 * output buffer block by block. A voice has two layers: its playback, and one fade that carries on
 * what it was playing before, so that a new start can overlap the old sound. The control functions
 * write this state and processBlock() moves it forward, both under the bank's sample lock, so a
 * block meets a change either whole or not at all. measureBlock() then publishes the readings
 * through atomics, which need no lock.
 */
#include "engine/voices/SamplePlayerProcessor.h"

#include "core/Context.h"
#include "engine/MasterGain.h"
#include "engine/voices/PlaybackMixer.h"

namespace quarvel
{
namespace
{
/** With `atJoin`, where the next pass takes over on its bar line: a pass that stands at its join is cut there, as that
    pass would cut it. Anywhere else a pass fades, however near its end. */
void fadeOut (BoxVoice& voice, bool atJoin) noexcept
{
    // The flag is cleared whichever way this goes. A voice that was not playing keeps the fade it
    // may still have, and so does a pass cut at its join, which gets no fade of its own.
    if (! std::exchange (voice.playing, false) || (atJoin && isAtPassJoin (voice.playback)))
        return;

    // The new fade reads the voice's present slot and starts from the playback, so what the flags
    // said of the previous fade must not apply to it. There is one fade per voice: one still
    // running is replaced here.
    voice.fadesOldAudio = voice.fadeOwed = false;

    voice.fade = makeFadeOut (voice.playback);
    voice.fading = true;
}

// The bus must lie within the buffer, which processBlock() checks first. The master gain is folded
// into both sides: a left gain of 0.5 at a master gain of 0.8 gives 0.4.
MixTarget makeTarget (const VoiceMix& mix, OutputBus bus, float masterGain, juce::AudioBuffer<float>& buffer) noexcept
{
    return { .left = buffer.getWritePointer (bus.firstChannel),
             .right = buffer.getWritePointer (bus.firstChannel + 1),
             .leftGain = mix.leftGain * masterGain,
             .rightGain = mix.rightGain * masterGain,
             .outputPair = mix.outputPair };
}

// Fade and playback are mixed over the same stretch, both from startSample, as they sound
// together. Afterwards `fading` and `playing` tell whether either has more to give.
void mixVoice (BoxVoice& voice, const MixTarget& target, int startSample, int numSamples) noexcept
{
    const auto& slot = *voice.slot;

    if (voice.fading)
    {
        const auto& fadeSlot = voice.fadesOldAudio && voice.fadeSlot != nullptr ? *voice.fadeSlot : slot;

        // An owed fade is made once, just before its samples are mixed. Were the flag left set,
        // each block would begin the fade-out anew from the level already reached.
        if (std::exchange (voice.fadeOwed, false))
            voice.fade = makeFadeOut (voice.fade);

        auto done = mixPlayback (voice.fade, fadeSlot, target, startSample, numSamples);

        // The tail takes up in the same block where the audio ran out: with 512 samples wanted and
        // 200 mixed, it gets the remaining 312 from startSample + 200. Without this a gap would be
        // left until the next block.
        if (voice.fade.fadesPastEnd && hasEnded (voice.fade, fadeSlot))
        {
            voice.fade = makeFadeTail (voice.fade, fadeSlot);
            done += mixPlayback (voice.fade, fadeSlot, target, startSample + done, numSamples - done);
        }

        voice.fading = ! hasEnded (voice.fade, fadeSlot);
    }

    // One block can span several playbacks: with 512 samples wanted and 100 left of a loop, the
    // next round mixes up to 412 from its start. A playback with no successor clears `playing`,
    // which ends the loop.
    for (int done = 0; voice.playing && done < numSamples;)
    {
        done += mixPlayback (voice.playback, slot, target, startSample + done, numSamples - done);

        // A loop starts over at 0 and at full gain, wherever and however loudly it first began,
        // but keeps its end. The order counts: looping comes before carrying on, and the fade's
        // tail last. endIn() clears the first two, so only the tail can follow it.
        if (voice.loops && hasEnded (voice.playback, slot))
            voice.playback = makePlayback (0, voice.playback.endPosition, 1.0f);
        else if (voice.playback.carryOn > 0 && hasEnded (voice.playback, slot))
            voice.playback = makeCarryOver (voice.playback);
        else if (voice.playback.fadesPastEnd && hasEnded (voice.playback, slot))
            voice.playback = makeFadeTail (voice.playback, slot);

        // Asked again because the playback may just have been replaced: a successor with samples
        // left keeps the voice playing.
        voice.playing = ! hasEnded (voice.playback, slot);
    }
}
} // namespace

SamplePlayerProcessor::SamplePlayerProcessor (Context& owner) : context (owner), bank (owner.samples) {}

void SamplePlayerProcessor::prepareToPlay (double newSampleRate, const OutputLayout& layout)
{
    const juce::ScopedLock lock (bank.sampleLock);
    sampleRate = newSampleRate;
    outputs = layout;
}

bool SamplePlayerProcessor::play (int voiceId, int velocity, int startPosition, int endPosition, bool loops)
{
    return start (voiceId, velocity, startPosition, endPosition, loops, PlaybackEnd::fades, 0);
}

bool SamplePlayerProcessor::playPass (int voiceId, int startPosition, int endPosition, int carryOn)
{
    return start (voiceId, maxVelocity, startPosition, endPosition, false, PlaybackEnd::runsOn, carryOn);
}

bool SamplePlayerProcessor::start (int voiceId, int velocity, int startPosition, int endPosition, bool loops,
                                   PlaybackEnd ending, int carryOn)
{
    const juce::ScopedLock lock (bank.sampleLock);
    auto* voice = bank.findBoxVoice (voiceId);

    // A refused start returns before anything is touched, so what the voice was playing goes on.
    // isOutputAvailable() takes the sample lock a second time, which juce::CriticalSection allows
    // on the same thread.
    if (voice == nullptr || voice->sampleLength() == 0 || ! isOutputAvailable (voice->mix.outputPair))
        return false;

    // For a sample of 48000, an end of 0 or 60000 becomes 48000, and 24000 stays. Velocity 64
    // gives a gain of about 0.504; anything above 127 gives 1.
    const auto end = endPosition > 0 ? std::min (endPosition, voice->sampleLength()) : voice->sampleLength();
    const auto gain = static_cast<float> (juce::jlimit (0, maxVelocity, velocity)) / maxVelocity;

    // Must come before the playback is overwritten, since the fade takes its position and loudness
    // from it.
    fadeOut (*voice, true);
    voice->playback = makePlayback (juce::jlimit (0, end, startPosition), end, gain, ending);
    voice->playback.carryOn = carryOn;
    voice->loops = loops;
    voice->playing = true;
    bank.markSounding (*voice);
    return true;
}

unsigned SamplePlayerProcessor::countVoiceChanges() const noexcept
{
    return bank.countVoiceChanges();
}

void SamplePlayerProcessor::stop (int voiceId)
{
    const juce::ScopedLock lock (bank.sampleLock);

    if (auto* voice = bank.findBoxVoice (voiceId))
        fadeOut (*voice, false);
}

void SamplePlayerProcessor::riseIn (int voiceId)
{
    const juce::ScopedLock lock (bank.sampleLock);

    // For a voice at 20000 the rise ends at 21000. Call it after play() or playPass(), as a start
    // replaces the playback and its riseEnd with it.
    if (auto* voice = bank.findBoxVoice (voiceId); voice != nullptr && voice->playing)
        voice->playback.riseEnd = voice->playback.position + fadeLength;
}

void SamplePlayerProcessor::endPass (int voiceId)
{
    const juce::ScopedLock lock (bank.sampleLock);

    if (auto* voice = bank.findBoxVoice (voiceId))
        fadeOut (*voice, true);
}

void SamplePlayerProcessor::stopAllBoxes()
{
    const juce::ScopedLock lock (bank.sampleLock);

    bank.forEachSoundingVoice (
        [] (BoxVoice& voice)
        {
            if (voice.voiceId != previewVoiceId)
                fadeOut (voice, false);
        });
}

void SamplePlayerProcessor::stopBox (int voiceId)
{
    const juce::ScopedLock lock (bank.sampleLock);

    if (auto* voice = bank.findBoxVoice (voiceId))
        voice->silence();
}

void SamplePlayerProcessor::endIn (int voiceId, int numSamples)
{
    const juce::ScopedLock lock (bank.sampleLock);
    auto* voice = bank.findBoxVoice (voiceId);

    if (voice == nullptr)
        return;

    // Nothing follows: a pass neither carries on into its start nor ends at full gain. A pass's fade that would be too
    // short to keep from stepping runs on past the bar line, over its own last samples.
    auto& playback = voice->playback;
    voice->loops = false;
    playback.carryOn = 0;

    if (numSamples <= 0)
        return;

    // At position 10000, 100 samples are raised to 250, so the fade is to end at 10250. With the
    // audio ending at 10100, a pass keeps 10250 and any other playback is held to 10100.
    const auto wanted = playback.position + std::max (numSamples, shortestFade);
    const auto end = isPass (playback) ? wanted : std::min (wanted, playback.endPosition);
    // An ordinary playback that ends there with its own ramp is already silent in time, so it is
    // left alone.
    const auto fadesThere = ! isPass (playback) && end == playback.endPosition && playback.rampStart < end;

    if (! fadesThere)
        playback = makeFadeTo (playback, end);
}

// A voice that is only fading reads as not playing, since fadeOut() clears the flag at once.
bool SamplePlayerProcessor::isBoxPlaying (int voiceId) const
{
    const juce::ScopedLock lock (bank.sampleLock);
    const auto* voice = bank.findBoxVoice (voiceId);
    return voice != nullptr && voice->playing;
}

int SamplePlayerProcessor::getBoxPosition (int voiceId) const
{
    const juce::ScopedLock lock (bank.sampleLock);
    const auto* voice = bank.findBoxVoice (voiceId);
    return voice != nullptr ? voice->playback.position : 0;
}

int SamplePlayerProcessor::getBoxSampleLength (int voiceId) const
{
    const juce::ScopedLock lock (bank.sampleLock);
    const auto* voice = bank.findBoxVoice (voiceId);
    return voice != nullptr ? voice->sampleLength() : 0;
}

double SamplePlayerProcessor::getBoxDuration (int voiceId) const
{
    const auto slot = bank.getBoxSlot (voiceId);
    return slot != nullptr ? slot->seconds : 0.0;
}

bool SamplePlayerProcessor::isOutputAvailable (int outputPair) const
{
    const juce::ScopedLock lock (bank.sampleLock);
    return busOf (outputPair).numChannels > 0;
}

// An index out of range yields a bus without channels, so callers treat it like one that is
// switched off.
OutputBus SamplePlayerProcessor::busOf (int outputPair) const noexcept
{
    return juce::isPositiveAndBelow (outputPair, numOutputPairs) ? outputs[static_cast<size_t> (outputPair)]
                                                                 : OutputBus {};
}

void SamplePlayerProcessor::processBlock (juce::AudioBuffer<float>& buffer, int startSample, int numSamples)
{
    const juce::ScopedNoDenormals noDenormals;
    const auto masterGain = static_cast<float> (context.settings.get (setting::sampleOverallVol)) / 100.0f;
    const juce::ScopedLock lock (bank.sampleLock);
    auto sounded = false;

    bank.forEachSoundingVoice (
        [&] (BoxVoice& voice)
        {
            const auto bus = busOf (voice.mix.outputPair);

            // A pair that starts at channel 2 needs a buffer of at least 4 channels. This check
            // guards the write pointers taken below, and a voice cut here does not count as
            // sounded.
            if (bus.numChannels != 2 || bus.firstChannel + bus.numChannels > buffer.getNumChannels())
                return voice.silence();

            mixVoice (voice, makeTarget (voice.mix, bus, masterGain, buffer), startSample, numSamples);
            sounded = true;
        });

    // Only ever set here, so that a silent stretch cannot wipe out an earlier one that sounded
    // before measureBlock() collects the flag.
    if (sounded)
        soundedSinceMeasuring = true;
}

void SamplePlayerProcessor::measureBlock (const juce::AudioBuffer<float>& buffer)
{
    // An empty block leaves the earlier readings, and the collected flag, as they were.
    if (buffer.getNumSamples() == 0 || buffer.getNumChannels() == 0)
        return;

    sounding = soundedSinceMeasuring.exchange (false);

    // With a single channel both sides read channel 0: side 1 is limited to min (1, 0).
    for (size_t side = 0; side < outputLevels.size(); ++side)
        outputLevels[side] = buffer.getMagnitude (std::min (static_cast<int> (side), buffer.getNumChannels() - 1), 0,
                                                  buffer.getNumSamples());
}
} // namespace quarvel
