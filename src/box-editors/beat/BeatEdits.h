#pragma once

#include "core/beat/BeatData.h"

namespace quarvel
{
/** The changes that the editor makes to a stored beat, in place. They keep every key they do not know, and do nothing
    to a track that is not there. */
namespace beatEdits
{
void setTrackValue (const juce::var& beat, int track, const juce::Identifier& key, const juce::var& value);
void setStep (const juce::var& beat, int track, int step, int velocity);

/** A track is never both: switching either clears the other. */
void toggleMute (const juce::var& beat, int track);
void toggleSolo (const juce::var& beat, int track);

void clearTrack (const juce::var& beat, int track);

/** Inserts an empty track with the same note after this one. False when the beat is full. */
bool addTrack (const juce::var& beat, int track);

/** The last track that is left stays. */
void removeTrack (const juce::var& beat, int track);
} // namespace beatEdits

/** Counts quick clicks on one step, which take it through its velocities and back to empty. */
class StepClicks
{
public:
    static constexpr int numVelocities = 3;

    /** Which of the click velocities the step gets now, counted from 1; 0 empties it. */
    int count (int track, int step, bool isSet, juce::int64 timeMs);

private:
    int lastTrack = -1, lastStep = -1, clicks = 0;
    juce::int64 lastTimeMs = 0;
};
} // namespace quarvel
