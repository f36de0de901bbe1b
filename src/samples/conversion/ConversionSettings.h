#pragma once

#include <juce_core/juce_core.h>

#include <optional>

namespace quarvel
{
class Box;

enum class FilterMode
{
    none,
    lowPass,
    highPass,
    bandPass,
    bandStop
};

/** How a box wants its audio changed; an empty field is a step it does not want. Unlike a box, safe to hand to a
 * worker. */
struct ConversionSettings
{
    std::optional<double> tempoRatio; // output length over input length
    std::optional<float> transpose;   // semitones
    std::optional<double> stretch;    // speed factor; the pitch moves with it
    std::optional<int> lpf, hpf;      // Hz
    bool repeats = false;             // a loop that plays pass after pass, stretched to join its passes

    static ConversionSettings fromBox (const Box&);

    /** True when the time stretcher is needed: the one step slow enough to be worth caching. */
    bool needsStretcher() const { return tempoRatio || transpose; }

    FilterMode getFilterMode() const;

    bool operator== (const ConversionSettings&) const = default;
};

/** A file and what to do to it: all that determines a loaded sample. */
struct SampleSource
{
    juce::File file;
    ConversionSettings settings;

    bool operator== (const SampleSource&) const = default;
};

/** The file's path and modification time, and the stretcher's settings: what a cached conversion depends on. */
juce::String makeConversionDescriptor (const SampleSource&);

/** The conversion descriptors that earlier versions gave the same file and stretch, whose cached files this version
    never reads. */
juce::StringArray makeOldConversionDescriptors (const SampleSource&);

/** The same with every setting: what a loaded sample depends on. */
juce::String makeSlotDescriptor (const SampleSource&);

/** The digest of the slot descriptor. Loads with equal keys share one slot. */
juce::String makeSlotKey (const SampleSource&);
} // namespace quarvel
