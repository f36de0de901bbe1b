/*
 * Reads the host's play head for each block and turns it into three outputs. The returned
 * HostPlayState leaves out a beat, tempo or bar length that is missing or absurd. mirror copies
 * tempo, signature and play state into members. lastPosition, filled up from earlier blocks, is
 * published when something that listeners follow has changed. BeatTempo may replace the reported
 * tempo, and all three outputs take the tempo it returns.
 */
#include "engine/HostTransport.h"

namespace quarvel
{
namespace
{
// Beyond these a host is reporting nonsense, on which the clock's arithmetic would overflow.
constexpr double furthestBeat = 1.0e9;
constexpr double slowestBpm = 1.0;
constexpr double fastestBpm = 10000.0;
constexpr int mostBeatsPerBar = 128;

std::optional<double> within (juce::Optional<double> value, double lowest, double highest)
{
    // NaN fails both comparisons and so comes back empty, like a missing value.
    return value.hasValue() && *value >= lowest && *value <= highest ? std::optional (*value) : std::nullopt;
}

/** A tempo that has been through a MIDI file comes back as 109.9999, which would count as 109. */
std::optional<double> tempoOf (const juce::AudioPlayHead::PositionInfo& info)
{
    constexpr double roundingError = 0.001;
    const auto bpm = within (info.getBpm(), slowestBpm, fastestBpm);
    // Gives 110 for 109.9999, while 120.5 stays as it is.
    return bpm && std::abs (*bpm - std::round (*bpm)) < roundingError ? std::round (*bpm) : bpm;
}

/** What the host leaves out keeps its last value. */
HostPosition merge (HostPosition position, const juce::AudioPlayHead::PositionInfo& info)
{
    // updateHostPosition overwrites this with the followed tempo if there is one.
    position.bpm = info.getBpm().orFallback (position.bpm);
    position.timeInSamples = info.getTimeInSamples().orFallback (position.timeInSamples);
    position.timeInSeconds = info.getTimeInSeconds().orFallback (position.timeInSeconds);
    position.editOriginTime = info.getEditOriginTime().orFallback (position.editOriginTime);
    position.ppqPosition = info.getPpqPosition().orFallback (position.ppqPosition);
    position.ppqPositionOfLastBarStart =
        info.getPpqPositionOfLastBarStart().orFallback (position.ppqPositionOfLastBarStart);
    position.isPlaying = info.getIsPlaying();
    position.isRecording = info.getIsRecording();
    position.isLooping = info.getIsLooping();

    if (const auto signature = info.getTimeSignature())
    {
        position.timeSigNumerator = signature->numerator;
        position.timeSigDenominator = signature->denominator;
    }

    if (const auto loop = info.getLoopPoints())
    {
        position.ppqLoopStart = loop->ppqStart;
        position.ppqLoopEnd = loop->ppqEnd;
    }

    return position;
}

auto whatListenersFollow (const HostPosition& p)
{
    // std::tie holds references, so both positions must outlive the comparison. The times in
    // samples and seconds are not in it: a change in them alone publishes nothing.
    return std::tie (p.ppqPosition, p.isPlaying, p.isLooping, p.ppqLoopStart, p.ppqLoopEnd, p.bpm);
}
} // namespace

HostPlayState HostTransport::updateHostPosition (const juce::AudioPlayHead* playHead, int numSamples, double sampleRate)
{
    const auto info = playHead != nullptr ? playHead->getPosition() : juce::nullopt;

    if (! info.hasValue())
    {
        lastPosition = {};
        // Not playing makes BeatTempo drop its anchor, so it starts afresh when the host reports
        // again.
        beatTempo.follow (false, {}, {}, numSamples, sampleRate);
        return {};
    }

    const auto beat = within (info->getPpqPosition(), -furthestBeat, furthestBeat);
    const auto bpm = beatTempo.follow (info->getIsPlaying(), beat, tempoOf (*info), numSamples, sampleRate);

    mirror (*info, bpm);
    auto position = merge (lastPosition, *info);
    position.bpm = bpm.value_or (position.bpm);
    // The last position is replaced whether or not it is published, so the comparison is with the
    // block before.
    const auto previous = std::exchange (lastPosition, position);

    if (whatListenersFollow (previous) != whatListenersFollow (lastPosition))
        publishPositionInfo (lastPosition);

    const auto signature = info->getTimeSignature();

    // A numerator of 0 or above 128 leaves beatsPerBar empty.
    return { .isPlaying = info->getIsPlaying(),
             .beat = beat,
             .bpm = bpm,
             .beatsPerBar = signature && signature->numerator > 0 && signature->numerator <= mostBeatsPerBar
                                ? std::optional (signature->numerator)
                                : std::nullopt };
}

void HostTransport::mirror (const juce::AudioPlayHead::PositionInfo& info, std::optional<double> bpm)
{
    const auto signature = info.getTimeSignature();

    if (bpm)
        hostBpm = *bpm;

    if (signature)
    {
        hostTimeSigNumerator = signature->numerator;
        hostTimeSigDenominator = signature->denominator;
    }

    hostIsPlaying = info.getIsPlaying();

    // Raised after the values are stored, for each block that brings a tempo or a signature, even
    // an unchanged one.
    if (bpm || signature)
        hostInfoChanged = true;
}
} // namespace quarvel
