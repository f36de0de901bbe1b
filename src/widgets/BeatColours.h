#pragma once

#include "core/Palette.h"
#include "core/beat/BeatData.h"

#include <juce_graphics/juce_graphics.h>

// How every picture of a beat colours its steps.
namespace quarvel
{
inline const juce::Colour beatCursorColour { 0xFFFFA500 };

/** Grey for a track that is not heard. */
inline juce::Colour beatTrackColour (const BeatData& beat, const BeatTrackData& track, int soundingNote)
{
    return juce::Colour (beat.isAudible (track) ? paletteColour (track.paletteIndex (soundingNote)).argb : 0xFF808080);
}

/** The harder the hit, the more solid its cell. */
inline float stepOpacity (const BeatTrackData& track, int step)
{
    return static_cast<float> (std::max (0, track.steps.velocityAt (step))) / StepList::maxVelocity;
}
} // namespace quarvel
