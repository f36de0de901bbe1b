#pragma once

namespace quarvel
{
/** The musical position of an instance, in beats (quarter notes), and the bar lines it has yet to pass.

    The position is a count of samples from the last point where it was set, so it neither drifts nor depends on block
    sizes. Each bar line is passed exactly once, even when the host's position wavers around it. Guarded by the sample
    lock.
*/
class LoopClock
{
public:
    void setSampleRate (double newRate) noexcept;
    void setBeatsPerBar (int beats) noexcept;

    /** Changes the tempo at once, without moving the position. A tempo that is not positive is ignored. */
    void setBpm (int newBpm) noexcept;

    /** Asks for a tempo that applyPendingBpm() takes, on the next bar line. */
    void requestBpm (int newBpm) noexcept;
    void applyPendingBpm() noexcept { setBpm (pendingBpm); }

    /** While the host plays, the position moves at its tempo, whatever the project's. 0 gives the clock back. */
    void setHostBpm (double newBpm) noexcept;

    /** Jumps. Bar lines that are skipped do not count; one that lies exactly here is still to be passed. */
    void locate (double beat) noexcept;

    /** Corrects the position by a little. A bar line that this steps over is passed late, rather than never. */
    void align (double beat) noexcept;

    /** Moves the position towards a host's that lies near it but rounded, as to ticks: by how far the two differ on
        average, once that is more than a couple of samples. Each bar line then lies where the host's are, neither
        wavering with the rounding of each block nor staying off. */
    void follow (double beat) noexcept;

    void advance (int numSamples) noexcept { samplesSinceAnchor += numSamples; }

    bool isOnBarLine() const noexcept { return hasReached (getNextBarBeat()); }
    void passBarLine() noexcept { ++nextBar; }

    int getBpm() const noexcept { return bpm; }
    int getPendingBpm() const noexcept { return pendingBpm; }
    int getBeatsPerBar() const noexcept { return beatsPerBar; }
    double getSampleRate() const noexcept { return sampleRate; }
    double getPosition() const noexcept;
    double getBeatsPerSample() const noexcept;
    double getNextBarBeat() const noexcept { return beatOfBar (nextBar); }
    double beatOfBar (double bar) const noexcept { return bar * beatsPerBar; }

    /** The bar that the next sample belongs to. */
    int getBar() const noexcept { return isOnBarLine() ? nextBar : nextBar - 1; }

    /** To the nearest sample; 0 for a beat that has been reached. */
    int samplesUntil (double beat) const noexcept;
    bool hasReached (double beat) const noexcept { return samplesUntil (beat) == 0; }

    /** The length of so many beats of a loop's audio, which runs at the project's tempo even when the host does not. */
    int audioLength (double beats) const noexcept;

private:
    double sampleRate = 44100.0;
    int bpm = 120;
    int pendingBpm = 120;
    double hostBpm = 0.0;
    int beatsPerBar = 4;

    double anchorBeat = 0.0;
    long long samplesSinceAnchor = 0;
    int nextBar = 0;
    double averageOffset = 0.0; // of the host's position from ours, in samples
};
} // namespace quarvel
