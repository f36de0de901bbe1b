#pragma once

#include "samples/audio/AudioClip.h"

#include <vector>

namespace quarvel
{
/** Where a clip's sharp attacks begin: a rise of more than 18 dB over what came just before, to a level above -30 dBFS.
    For any thread but the audio thread. */
std::vector<int> findAttacks (const AudioClip&);

/** The same for a rise of at least so many times over what came before. */
std::vector<int> findAttacks (const AudioClip&, float rising);

/** `downbeats`, for the two functions below, are where a repeating clip begins within `original`, which holds it with
    its repetitions around it. A downbeat louder than the end that it follows counts as an attack however little it
    rises over that end: a hit over a sustained sound, whose smear would sound at the end of each pass, a little ahead
    of the next pass's line.

    Puts each of the original clip's sharp attacks back into its stretch, tempoRatio times as long, where the tempo puts
    it: a few milliseconds of the clip as it was, cross-faded in and out. Not for a stretch that also moves the pitch,
    which the clip as it was would not match.

    A phase vocoder at one ratio adds up windows that each hold the attack where it was within the window, while the
    windows move by the ratio, so a hit is smeared both ways by the window's half length times the ratio's distance
    from one. Slowed by a third, a drum hit reached half its level nearly 2 ms early and was heard from 7 ms before. */
void keepAttacks (const AudioClip& original, double tempoRatio, juce::AudioBuffer<float>& stretched,
                  const std::vector<int>& downbeats = {});

/** For a stretch that moves the pitch as well, where keepAttacks() cannot help: turns down what the smear puts ahead
    of each of the clip's sharp attacks to no louder than the clip was there. Of a repeating clip, whose passes run
    into each other, the end of each pass would otherwise sound the next pass's downbeat a few samples early. */
void quietenAheadOfAttacks (const AudioClip& original, double tempoRatio, float semitones,
                            juce::AudioBuffer<float>& stretched, const std::vector<int>& downbeats = {});
} // namespace quarvel
