#pragma once

#include "core/voices/BoxVoice.h"

// The arithmetic of a single playback. Nothing here locks or allocates.
namespace quarvel
{
/** Samples over which a playback falls silent, both before its end and after it is stopped. */
inline constexpr int fadeLength = 1000;

/** Where a voice is heard, with the gain of each side. On a mono output both sides are the same channel. */
struct MixTarget
{
    float* left = nullptr;
    float* right = nullptr;
    float leftGain = 1.0f;
    float rightGain = 1.0f;
    int outputPair = 0;
};

/** How a playback meets its end: falling silent over the fade, or at full gain, as a loop's pass does that the next
    pass takes over on its bar line. */
enum class PlaybackEnd
{
    fades,
    runsOn
};

/** A playback from start to end. One shorter than the fade still begins at its full gain, and keeps its attack. */
Playback makePlayback (int start, int end, float gain, PlaybackEnd = PlaybackEnd::fades) noexcept;

/** A fade shorter than this would step; one that has to end sooner runs past its bar line instead. */
inline constexpr int shortestFade = fadeLength / 4;

/** The fade-out that takes over from a playback at its present position and loudness: over the next fade's length, or
    by its end where its own ramp reaches silence sooner. */
Playback makeFadeOut (const Playback& playback) noexcept;

/** The playback from its present position and loudness, falling silent by `end`: over the last fade before it, or
    from now on where that is nearer. A loop's pass, whose audio may end before `end`, goes on there over its last
    samples backwards. */
Playback makeFadeTo (const Playback& playback, int end) noexcept;

/** What a fade that its pass's audio has cut short plays until it is silent: see Playback::fadesPastEnd. */
Playback makeFadeTail (const Playback& fade, const SampleSlot& slot) noexcept;

/** Whether a playback runs at full gain to its end, as a loop's pass does, or carries such a pass on. */
bool isPass (const Playback& playback) noexcept;

/** What a loop's pass that has reached its end plays until its bar line, as carryOn allows: see Playback. */
Playback makeCarryOver (const Playback& pass) noexcept;

/** Whether a loop's pass stands where the next one takes over: carrying over, or within carryOn of its end. Cut there
    rather than faded, it neither leaves a gap nor sounds on into a pass of its own. */
bool isAtPassJoin (const Playback& playback) noexcept;

/** Adds the playback's next samples to the target from `offset` on, moves it forward and returns how many there were.
    Fewer than `numSamples` means that it has ended.
*/
int mixPlayback (Playback& playback, const SampleSlot& slot, const MixTarget& target, int offset,
                 int numSamples) noexcept;

bool hasEnded (const Playback& playback, const SampleSlot& slot) noexcept;
} // namespace quarvel
