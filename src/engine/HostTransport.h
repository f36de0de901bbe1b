#pragma once

#include "core/events/ProcessEvents.h"
#include "engine/BeatTempo.h"

#include <atomic>
#include <optional>

namespace quarvel
{
/** What the host says of its transport at the start of a block. */
struct HostPlayState
{
    bool isPlaying = false;
    std::optional<double> beat;
    std::optional<double> bpm;
    std::optional<int> beatsPerBar; ///< The numerator of the host's time signature.
};

/** Mirrors the host's transport. The audio thread updates it, and any thread reads the atomics. */
class HostTransport
{
public:
    /** Reads the play head, which may be null, before a block of this length, and tells the position listeners if
        anything has moved. The tempo is the one at which the host's beats move (BeatTempo). */
    HostPlayState updateHostPosition (const juce::AudioPlayHead*, int numSamples, double sampleRate);

    /** Starts measuring the host's tempo again, as after a change of rate. Not while a block runs. */
    void forgetTempo() { beatTempo = {}; }

    std::atomic<double> hostBpm { 0.0 }; ///< 0 until the host has reported one, like the time signature.
    std::atomic<int> hostTimeSigNumerator { 0 };
    std::atomic<int> hostTimeSigDenominator { 0 };
    std::atomic<bool> hostIsPlaying { false };

    /** Set in every block that brings a tempo or a time signature. Whoever takes them over clears it. */
    std::atomic<bool> hostInfoChanged { false };

private:
    void mirror (const juce::AudioPlayHead::PositionInfo&, std::optional<double> bpm);

    HostPosition lastPosition;
    BeatTempo beatTempo;
};
} // namespace quarvel
