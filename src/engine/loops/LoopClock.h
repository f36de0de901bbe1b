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

    /** While the host plays, the position moves at its tempo, whatever the project's. 0 gives the clock back. A new
        tempo makes follow() meet the host again and learn its rounding afresh. */
    void setHostBpm (double newBpm) noexcept;

    /** Jumps. Bar lines that are skipped do not count; one that lies exactly here is still to be passed. */
    void locate (double beat) noexcept;

    /** Corrects the position by a little. A bar line that this steps over is passed late, rather than never. */
    void align (double beat) noexcept;

    /** Moves the position to a host's, and forgets what follow() has learnt of its rounding. */
    void meet (double beat) noexcept;

    /** Moves the position to a host's beat that no rounding has moved, as the bar line that ends a pre-roll. follow()
        keeps it there while the host's beats stay within their rounding of it. */
    void settle (double beat) noexcept;

    /** Moves the position towards a host's that lies near it but rounded, as to ticks of `roundingBeats` either side:
        to the middle of the least and the greatest difference between the two since they last parted. A host's
        rounding to the tick puts its beats on both sides of the true position, so that the middle closes in on it
        within a few blocks, and each bar line lies where the host's are without wavering with the rounding. Once the
        differences spread further than rounding explains, as after a change of tempo in the middle of a block, the
        position meets the host's at once and starts learning again. */
    void follow (double beat, double roundingBeats) noexcept;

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
    // The least and the greatest difference of the host's position from ours, in samples, since they last parted.
    double leastOffset = 0.0, greatestOffset = 0.0;
    bool isFollowing = false;
    bool isExact = false; // settled on an exact beat, which the host's rounded ones cannot improve on
};
} // namespace quarvel
