#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace drumkit
{
constexpr int firstNote = 35, lastNote = 81;
constexpr int sampleRate = 48000;

/** Each note is struck at the start of a slot of its own, and held for as long as the kit keeps a sound. */
constexpr int slotSeconds = 11, holdSeconds = 10;
constexpr std::size_t slotFrames = std::size_t (slotSeconds) * sampleRate;

/** Where the loudest sound of the kit peaks: a few strokes together still stay below full scale. */
constexpr float ceiling = 0.56f;

using Sound = std::vector<float>;

/** The name of a note's file in the kit's folder, which tells what the sound is to a drop of the folder. */
std::string fileNameOf (int note);

/** The score that strikes every note of the kit once, as a Standard MIDI File. */
std::vector<unsigned char> makeScore();

/** Folds one slot of the rendered stereo audio to mono along its pan, so a sound panned aside keeps its level. */
Sound foldToMono (const float* interleaved, std::size_t frames);

/** Scales every sound by the one gain that brings the loudest to the ceiling. */
void balance (std::vector<Sound>& kit);

/** Drops the silence before the stroke and everything after the sound has died away by 60 dB, then fades out. */
void trim (Sound&);

/** A C++ source that embeds the files, one for each note from the first, behind `quarvel::getDrumSound`. */
std::string embed (const std::vector<std::vector<unsigned char>>& files);

/** An Ogg Vorbis file of a mono sound. The stream's serial number is fixed, so equal sounds give equal files. */
std::vector<unsigned char> encode (const Sound&, int serialNumber);
} // namespace drumkit
