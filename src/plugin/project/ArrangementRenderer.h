#pragma once

#include "samples/audio/AudioClip.h"

#include <optional>

namespace quarvel
{
class OrvAudioProcessor;

/** Plays the arrangement between its markers through the instance's own players, as fast as they go, and returns what
    Output 1 would have carried. Message thread; the audio callback is silent meanwhile.

    The clip is empty when no bar lies between the markers. There is none when it would be too long to hold.
*/
std::optional<AudioClip> renderArrangement (OrvAudioProcessor&);

} // namespace quarvel
