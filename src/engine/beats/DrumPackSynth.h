#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

namespace quarvel
{
/** Plays the built-in drum kit by MIDI note number. Audio thread, apart from construction. */
class DrumPackSynth final : public juce::Synthesiser
{
public:
    DrumPackSynth();
};
} // namespace quarvel
