#pragma once

#include <juce_core/juce_core.h>

namespace juce
{
class AudioFormatReader;
}

namespace quarvel
{
/** Which of the two fields that may hold a box description is read first. A file that this program tagged carries
    only one of them. */
enum class DescriptionOrder
{
    ownFieldFirst,    ///< as a box reads it
    infoSoftwareFirst ///< as the media explorer reads it
};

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

    static FileMetadata fromFields (const juce::StringPairArray&, DescriptionOrder = DescriptionOrder::ownFieldFirst);
};

/** Reads the metadata of a file that is open in the reader, including the fields JUCE does not report. Any thread. */
FileMetadata readFileMetadata (const juce::File&, const juce::AudioFormatReader&,
                               DescriptionOrder = DescriptionOrder::ownFieldFirst);
} // namespace quarvel
