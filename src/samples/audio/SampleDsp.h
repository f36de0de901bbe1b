#pragma once

#include "samples/audio/AudioClip.h"

// The cheap conversion steps. Each works in place; one that returns false has left the clip as it was.
namespace quarvel
{
/** Plays the clip factor times faster, pitch and all. Fails when the result would be empty or too long. */
[[nodiscard]] bool changeSpeed (double factor, AudioClip&);

/** Fails when the result would be empty or too long. */
[[nodiscard]] bool resampleBuffer (double targetRate, AudioClip&);

/** True for a cutoff in (0, rate / 2): any other leaves the audio as it is. */
bool isCutoffInSpectrum (double cutoff, double sampleRate);

/** Second-order Butterworth filters. A cutoff outside the spectrum does nothing. */
void applyLowPass (float cutoff, AudioClip&);
void applyHighPass (float cutoff, AudioClip&);

/** The sum of what lies below the one cutoff and above the other. */
void applyBandStop (float lowPassCutoff, float highPassCutoff, AudioClip&);

/** Linear fades of 10 ms at the engine's rate. A clip shorter than three fades is left alone. */
void applyFadeIn (double engineRate, AudioClip&);
void applyFadeOut (double engineRate, AudioClip&);
} // namespace quarvel
