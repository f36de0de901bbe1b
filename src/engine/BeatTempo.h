#pragma once

#include <cmath>
#include <optional>

namespace quarvel
{
/** The tempo at which a host's beats move, for a host that reports another: Ardour 7 reports a ramp's first tempo
    until the ramp ends, while its beats follow the ramp.

    As long as the beats keep to the reported tempo, within what a host's rounding to ticks explains, that tempo holds.
    Once they drift further, the tempo is the one they move at, measured over a tenth of a second or more and rounded
    to a whole number, until the host reports a new tempo or jumps. Audio thread.
*/
class BeatTempo
{
public:
    /** For each block before it plays: where the host says it starts, at which tempo, and how long it is. Returns the
        tempo to follow, which is the reported one unless the beats have left it. */
    std::optional<double> follow (bool playing, std::optional<double> beat, std::optional<double> bpm, int numSamples,
                                  double sampleRate)
    {
        if (! playing || ! beat || ! bpm || ! (sampleRate > 0.0) || numSamples <= 0)
        {
            anchor.reset();
            return bpm;
        }

        const auto beatsPerSample = *bpm / secondsPerMinute / sampleRate;

        if (anchor && anchor->bpm == *bpm && isSteady (*beat, beatsPerSample))
            measure (*beat, beatsPerSample, sampleRate);
        else
            anchor = Anchor { .beat = *beat, .bpm = *bpm, .measuredFromBeat = *beat };

        anchor->lastBeat = *beat;
        anchor->samples += numSamples;
        anchor->samplesMeasured += numSamples;
        anchor->lastBlockSamples = numSamples;
        return anchor->moving ? anchor->moving : bpm;
    }

private:
    static constexpr double secondsPerMinute = 60.0;

    // Half a tick of 960 to the beat at 30 BPM is a millisecond; a ramp drifts further within a quarter of a second.
    static constexpr double driftSeconds = 0.002;
    static constexpr double measuringSeconds = 0.1;

    struct Anchor
    {
        double beat = 0.0, bpm = 0.0;
        double samples = 0.0; // played since the anchor, up to the present block
        double lastBeat = 0.0;
        int lastBlockSamples = 0;
        double measuredFromBeat = 0.0, samplesMeasured = 0.0;
        std::optional<double> moving;
    };

    std::optional<Anchor> anchor;

    /** Neither back nor more than twice as far as the last block should have gone: not a jump. */
    bool isSteady (double beat, double beatsPerSample) const
    {
        const auto moved = beat - anchor->lastBeat;
        return moved > 0.0 && moved <= 2.0 * anchor->lastBlockSamples * beatsPerSample;
    }

    void measure (double beat, double beatsPerSample, double sampleRate)
    {
        const auto drift = std::abs (beat - (anchor->beat + anchor->samples * beatsPerSample)) / beatsPerSample;

        if (anchor->samplesMeasured >= measuringSeconds * sampleRate)
        {
            if (drift > driftSeconds * sampleRate)
                anchor->moving = std::round ((beat - anchor->measuredFromBeat) / anchor->samplesMeasured * sampleRate
                                             * secondsPerMinute);

            anchor->measuredFromBeat = beat;
            anchor->samplesMeasured = 0.0;
        }
    }
};
} // namespace quarvel
