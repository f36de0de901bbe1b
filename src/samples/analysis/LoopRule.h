#pragma once

#include "samples/analysis/SampleEnvelope.h"

// Telling loops from one-shots. Pure functions, shared by the loader and the media explorer's parser.
namespace quarvel
{
/** What is known about a file besides its audio. Tempos are 0 when unknown. */
struct LoopClues
{
    juce::String path;
    double seconds = 0.0;
    int nameBpm = 0;
    bool nameHasLoopWord = false;
    int guessedBpm = 0;
    int metadataBpm = 0;
};

/** The full decision, from the name, the length, the tempos and the envelope. */
bool isLoop (const SampleEnvelope&, const LoopClues&);

/** True when name and length leave no doubt: exactly whole bars at the name's tempo, or a loop word and no tempo. */
bool isLoopByName (const LoopClues&);
} // namespace quarvel
