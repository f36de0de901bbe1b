#pragma once

#include "core/voices/SampleSlot.h"
#include "samples/audio/AudioClip.h"
#include "samples/metadata/FileMetadata.h"

// Making sample slots. Any thread but the audio thread may call these.
namespace quarvel
{
/** A slot with no audio that holds a file's header values and metadata; its length is 0 when the file is unreadable. */
SampleSlot readSampleInfo (const juce::File&);

/** The slot itself when it has this rate, else a resampled copy; null when that would be empty or too long. */
SampleSlotPtr resampleSlot (const SampleSlotPtr&, double sampleRate);

/** A slot that names its file and carries its metadata, but has no audio yet. */
SampleSlot makeSlot (const juce::File& sourceFile, const FileMetadata&);

/** Gives the slot the clip's audio, held within the level bound. */
void setSlotAudio (SampleSlot&, AudioClip&&);
} // namespace quarvel
