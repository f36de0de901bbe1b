#pragma once

#include "samples/audio/AudioClip.h"

namespace quarvel
{
/** The stretcher's analysis: at several window lengths at once, or at one short one. */
enum class StretchWindow
{
    standard,
    shortOnly
};

/** What conversions use. The short window stretches a drum loop three to five times as fast, but moves its hits by up
    to 3.5 ms, where the standard one keeps them within about 1.5: the benchmarks weigh the two. */
inline constexpr StretchWindow conversionWindow = StretchWindow::standard;

/** Makes the clip exactly tempoRatio times as long (truncated) and moves its pitch by semitones, then fades both ends.

    Returns false, leaving the clip as it was, when stopped or when the settings or the result are out of reach.
*/
[[nodiscard]] bool stretchBuffer (double tempoRatio, float semitones, double engineRate, AudioClip&,
                                  const StopCheck& = neverStop, StretchWindow = conversionWindow);
} // namespace quarvel
