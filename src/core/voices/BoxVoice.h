#pragma once

#include "core/voices/SampleSlot.h"

namespace quarvel
{
/** How loud a voice is, and on which stereo output. */
struct VoiceMix
{
    float leftGain = 1.0f;
    float rightGain = 1.0f;
    int outputPair = 0;

    /** From a box's volume in percent and its pan from -100 to 100, which only ever turns the far side down. */
    static VoiceMix fromBox (int volume, int pan, int outputPair) noexcept
    {
        const auto gain = static_cast<float> (volume) / 100.0f;
        const auto balance = static_cast<float> (pan) / 100.0f;
        return { gain * juce::jlimit (0.0f, 1.0f, 1.0f - balance), gain * juce::jlimit (0.0f, 1.0f, 1.0f + balance),
                 outputPair };
    }
};

/** One run through a slot's audio. Positions count samples of the slot. */
struct Playback
{
    int position = 0;
    int endPosition = 0;
    int rampStart = 0; ///< From here on the gain falls, so that the end does not click.
    float gain = 1.0f;

    /** A loop's pass whose audio ends a few samples before its bar line carries on for at most so many samples, at
        full gain, so that the next pass meets it without a gap; 0 for any other playback. */
    int carryOn = 0;

    /** What carries such a pass on: its own last samples once more, backwards from this end of its audio, so that
        nothing of the next pass sounds before its line. The next pass cuts it off there. 0 for any other playback. */
    int mirroredEnd = 0;

    /** A fade whose ramp reaches silence only after its pass's audio has ended: it goes on from there over the same
        last samples backwards, as a carry-over does, until it is silent. False for any other playback. */
    bool fadesPastEnd = false;

    /** A playback that begins in the middle of its audio, where no line is, rises from silence up to here over a fade's
        length. 0 for one that begins at its full gain. */
    int riseEnd = 0;

    bool isCarryOver() const noexcept { return mirroredEnd > 0; }
};

/** The sample, mix and playback state of one voice id. It lives in the SampleBank, under the sample lock. */
struct BoxVoice
{
    int voiceId = 0;
    SampleSlotPtr slot; ///< Null where there is no voice.
    VoiceMix mix;

    bool playing = false;
    bool fading = false; ///< An earlier playback is dying away, perhaps under a new one.

    /** The voice's audio was replaced while it sounded: the fade plays on over the audio it began on, fadeSlot, and
        `fadeOwed` says that it is still the playback as it was, which the mixer turns into a fade-out. */
    bool fadesOldAudio = false;
    bool fadeOwed = false;
    SampleSlotPtr fadeSlot; ///< Kept until the voice is replaced again, so that no audio is freed while it plays.
    bool loops = false;
    Playback playback;
    Playback fade;

    bool isSounding() const noexcept { return playing || fading; }
    void silence() noexcept { playing = fading = fadeOwed = false; }
    int sampleLength() const noexcept { return slot != nullptr ? slot->playableLength() : 0; }
};
} // namespace quarvel
