#pragma once

#include "samples/audio/AudioClip.h"

// The cheap conversion steps, for any thread but the audio thread. Each works in place, treats numbers too small to be
// normal as zero whatever the thread's floating-point mode, and asks the stop check between blocks. One that returns
// false was stopped, or found the result empty or too long; only a stopped filter has changed the clip, which is then
// to be thrown away.
namespace quarvel
{
/** Plays the clip factor times faster, pitch and all. */
[[nodiscard]] bool changeSpeed (double factor, AudioClip&, const StopCheck& = neverStop);

[[nodiscard]] bool resampleBuffer (double targetRate, AudioClip&, const StopCheck& = neverStop);

/** True for a cutoff in (0, rate / 2): any other leaves the audio as it is. */
bool isCutoffInSpectrum (double cutoff, double sampleRate);

/** Second-order Butterworth filters. A cutoff outside the spectrum does nothing. */
[[nodiscard]] bool applyLowPass (float cutoff, AudioClip&, const StopCheck& = neverStop);
[[nodiscard]] bool applyHighPass (float cutoff, AudioClip&, const StopCheck& = neverStop);

/** The sum of what lies below the one cutoff and above the other. */
[[nodiscard]] bool applyBandStop (float lowPassCutoff, float highPassCutoff, AudioClip&, const StopCheck& = neverStop);

/** Linear fades of 10 ms at the clip's own rate. A clip shorter than three fades is left alone. */
void applyFadeIn (AudioClip&);
void applyFadeOut (AudioClip&);
} // namespace quarvel
