#pragma once

#include "core/Palette.h"

#include <juce_core/juce_core.h>

namespace quarvel
{
/** The outcome of loading one audio file into one box. A plain value, copied between threads. */
struct SampleFile
{
    SampleFile() = default;

    /** The record of a failed load. */
    explicit SampleFile (juce::String errorText) : processed (true), message (std::move (errorText)), error (true) {}

    bool loop = true;
    int id = 0;
    bool processed = false; ///< False when no load was attempted, as after a cancelled file chooser.
    juce::String filePath;
    juce::String message;
    bool error = false;
    bool notWholeBars = false;
    juce::int64 fileSize = 0;
    juce::String sizeText = "0";
    juce::String fileName = "new file"; ///< Without folder and extension.
    juce::String extension = "wav";     ///< With its dot once a file is loaded.
    juce::String name = "new sample";
    double lengthSamples = 1.0;
    double seconds = 0.0;
    int metadataBpm = 0; ///< 0 when the file's metadata has no tempo.
    int bpm = 120;
    int obpm = 120; ///< The tempo the file was made at.
    int length = 1; ///< In bars.
    int group = 1;
    int color = palette::lightGray;
    int icon = 0;
    int instrument = 0;
    int key = 0;
};
} // namespace quarvel
