#pragma once

#include "samples/audio/AudioClip.h"

namespace quarvel
{
/** Makes the clip exactly tempoRatio times as long (truncated) and moves its pitch by semitones, then fades both ends.

    Returns false, leaving the clip as it was, when stopped or when the settings or the result are out of reach.
*/
[[nodiscard]] bool stretchBuffer (double tempoRatio, float semitones, double engineRate, AudioClip&,
                                  const StopCheck& = neverStop);
} // namespace quarvel
