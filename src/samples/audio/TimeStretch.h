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
    to 3.5 ms, where the standard one keeps them within about 1.5: the benchmarks weigh the two. Either way a sharp
    attack is then put back where it belongs, so what differs is in softer onsets and in the sound between them. */
inline constexpr StretchWindow conversionWindow = StretchWindow::standard;

/** What lies beyond the ends of a clip: silence, or the clip itself, for a loop that plays pass after pass. */
enum class ClipEnds
{
    silence,
    repeat
};

/** Makes the clip exactly tempoRatio times as long (truncated) and moves its pitch by semitones, and holds it within
    the level bound.

    A clip between silences has both ends faded, so that they do not click. One that repeats is stretched as a pass out
    of an endless repetition, and keeps no fade: its end runs into its start as it did before, and its hits stay where
    the tempo puts them from its first sample on. Unless the pitch moves, each sharp attack is the clip's own,
   unsmeared, where the tempo puts it. What it makes depends on the clip and the settings alone, so that it can be
   cached for any engine rate. Numbers too small to be normal count as zero, whatever the thread's floating-point mode.
   Returns false, leaving the clip as it was, when stopped or when the settings or the result are out of reach.
*/
[[nodiscard]] bool stretchBuffer (double tempoRatio, float semitones, AudioClip&, const StopCheck& = neverStop,
                                  StretchWindow = conversionWindow, ClipEnds = ClipEnds::silence);
} // namespace quarvel
