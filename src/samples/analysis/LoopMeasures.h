#pragma once

#include "samples/analysis/SampleEnvelope.h"

// What an envelope says about a sample. For an envelope that is not valid every flag is false and every score 0.
namespace quarvel
{
/** True for one decaying hit, and for silence. */
bool detectSingleHit (const SampleEnvelope&);

struct Decay
{
    bool decaying = false;
    double score = 0.0; // 0 to 1
};

Decay detectDecay (const SampleEnvelope&);

int countOnsets (const SampleEnvelope&);

/** How alike the first and the last eighth are, from -1 to 1. */
float periodicityScore (const SampleEnvelope&);

/** How well the opening repeats after 2, 4, 8 or 16 beats of this tempo, from 0 to 1. */
float tempoFitScore (const SampleEnvelope&, double bpm, double durationSeconds);
} // namespace quarvel
