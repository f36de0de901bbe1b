#pragma once

#include <juce_core/juce_core.h>

namespace juce
{
class AudioFormatReader;
}

namespace quarvel
{
/** What an audio file says about itself. Numbers are 0 and texts empty where it says nothing usable. */
struct FileMetadata
{
    int tempo = 0;
    int numerator = 0, denominator = 0;
    int beats = 0;
    int rootNote = 0;
    juce::String keySignature;

    /** The embedded box description, for SampleMetadata::fromJson. */
    juce::String json;

    static FileMetadata fromFields (const juce::StringPairArray&);
};

/** Reads the metadata of a file that is open in the reader, including the fields JUCE does not report. Any thread. */
FileMetadata readFileMetadata (const juce::File&, const juce::AudioFormatReader&);
} // namespace quarvel
