#pragma once

#include <juce_core/juce_core.h>

#include <optional>

namespace quarvel
{
class Box;

/** The part of a box's conversion that its editor has knobs for. An empty field is switched off. */
struct DspSettings
{
    std::optional<int> lowPass, highPass; ///< in Hz
    std::optional<double> tempoRatio;     ///< new length over old length
    std::optional<double> transpose;      ///< in semitones

    /** Limits what it reads, so that it is safe to divide by and to round. */
    static DspSettings fromBox (const Box&);

    /** The four keys of a box; void for those that are off. */
    juce::NamedValueSet toValues() const;

    bool operator== (const DspSettings&) const = default;
};

/** A transposition as its two knobs show it. */
struct Pitch
{
    int semitones = 0;
    int cents = 0; ///< -50 to 50

    static Pitch fromTranspose (double);

    /** Stops just short of a quarter tone, so that the value reads back as the same two knob positions. */
    double getTranspose() const;
};

} // namespace quarvel
