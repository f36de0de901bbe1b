#pragma once

#include <juce_core/juce_core.h>

namespace quarvel
{
/** Stores a box's description in an audio file, as a loop's or a sample's. Returns an error text, or none.

    The audio is not encoded again and the file's other metadata stays. The file is replaced, in one step, only once
    the tagged copy has been seen to decode to the same samples and to give the description back.
*/
juce::String writeSampleMetadata (const juce::File&, const juce::var& box, bool isLoop);

/** True for the formats that writeSampleMetadata can tag: WAV, AIFF, Ogg Vorbis and FLAC. */
bool isAudioFileExtension (const juce::File&);

/** The MIDI note of a key's root in the octave of middle C; middle C for no key. */
int keyCodeToRootNote (int keyCode);
} // namespace quarvel
