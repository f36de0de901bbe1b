#pragma once

#include "core/arrangement/ResolvedTimeline.h"

namespace quarvel
{
/** A one-shot on a sample track. */
struct SampleClip
{
    bool operator== (const SampleClip&) const = default;

    int boxId = 0;
    int velocity = defaultClipVelocity;
    double shift = 0.0; ///< delay of the start, in bars
};

/** One bar of the arrangement. A loop lane holds the id of a box that starts here, `continues` or `endMarker`. */
struct TimelineBar
{
    static constexpr int continues = 0;
    static constexpr int endMarker = -1;

    bool operator== (const TimelineBar&) const = default;

    std::array<int, numLoopLanes> loopLanes {};
    std::array<std::optional<SampleClip>, numSampleTracks> sampleTracks {};
};

/** The arrangement as a plain value: read it from the box model, edit it, write it back.
    Reading checks everything, and no operation touches a cell outside the arrangement. */
class TimelineModel
{
public:
    explicit TimelineModel (int numBars = minTimelineBars);

    /** A box model without a usable timeline reads as `barsWhenMissing` empty bars. */
    static TimelineModel readFrom (const juce::var& launchpadData, int barsWhenMissing = minTimelineBars);

    /** Bars that did not change stay as they are stored. */
    void writeTo (juce::var& launchpadData) const;

    /** Rewrites a stored bar's clip velocities and shifts that lie outside their fields as the bar reads them, so that
        they are saved within reach; every other value stays as it came. */
    static void keepNumbersInReach (juce::var& storedBar);

    int getBarCount() const { return static_cast<int> (bars.size()); }
    bool hasBar (int bar) const { return bar >= 0 && bar < getBarCount(); }

    /** Drops bars from the end, or appends empty ones; clips that ran to the old end keep their length. */
    void setBarCount (int numBars);

    /** The end marker outside the loop lanes or the arrangement. */
    int getLoopLaneValue (int bar, int lane) const;
    int getLoopClipLength (int bar, int lane) const;

    /** Writes the start and, unless something else starts or ends there, the end marker. */
    bool setLoopClip (int bar, int lane, int boxId, int length);
    bool deleteLoopClip (int bar, int lane);

    // Sample tracks are addressed by lane, 8 to 11.
    std::optional<SampleClip> getSampleClip (int bar, int lane) const;
    bool setSampleClip (int bar, int lane, const SampleClip& clip);
    bool clearSampleClip (int bar, int lane);

    bool operator== (const TimelineModel&) const = default;

private:
    bool startsLoopClip (int bar, int lane) const { return getLoopLaneValue (bar, lane) > 0; }
    bool isCoveredByLoopClip (int bar, int lane) const;
    int& loopCell (int bar, int lane);
    std::optional<SampleClip>& sampleCell (int bar, int lane);

    std::vector<TimelineBar> bars;
};
} // namespace quarvel
