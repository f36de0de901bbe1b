#pragma once

#include "core/voices/SampleFile.h"
#include "core/voices/SampleSlot.h"

// Working out how a box should be set up for an audio file. Any thread may call these.
namespace quarvel
{
class Context;

/** The project's tempo and meter, read on the message thread for the use of a worker. */
struct ProjectTempo
{
    static ProjectTempo of (const Context&);

    int bpm = 100;
    int beatsPerBar = 4;
};

/** Describes a file from its name, then its metadata, then the description embedded in it; the later wins.
    The slot holds the unconverted file, or only its header values. A slot of length 0 gives an error record.
*/
SampleFile describeSample (const juce::File&, const SampleSlot&, ProjectTempo);

/** The record of a file that could not be read. */
SampleFile describeFailure (const juce::File&);

/** How many bars a loop of this duration is meant to have; at least 1. */
int guessBars (double seconds, int bpm, int beatsPerBar);

/** True when the duration is that many bars at the tempo, to a hundredth of a percent. */
bool isWholeBarLength (ProjectTempo, double bpm, double seconds, int bars);
} // namespace quarvel
