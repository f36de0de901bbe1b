/*
 * Holds and edits the arrangement as a vector of bars, which is the model's whole state. A loop
 * clip is a box id followed by `continues` cells, up to the next id, an end marker or the end of
 * the arrangement, so its length is found by walking the lane. Reads outside the arrangement give
 * the end marker, which also stops those walks at both edges. The cell accessors do not check
 * their arguments, so the editing methods check bar and lane first.
 */
#include "core/arrangement/TimelineModel.h"

#include <algorithm>

namespace quarvel
{
TimelineModel::TimelineModel (int numBars)
{
    setBarCount (numBars);
}

void TimelineModel::setBarCount (int numBars)
{
    const auto oldCount = getBarCount();

    bars.resize (static_cast<size_t> (std::clamp (numBars, 0, maxTimelineBars)));

    // The bar at `oldCount` exists only after growth. Its cells start as `continues`, so without a
    // marker a clip at the old end would grow too: from 8 to 12 bars, a clip on bars 6 and 7 would
    // become six bars long.
    for (int lane = 0; lane < numLoopLanes; ++lane)
        if (hasBar (oldCount) && isCoveredByLoopClip (oldCount - 1, lane))
            loopCell (oldCount, lane) = TimelineBar::endMarker;
}

int TimelineModel::getLoopLaneValue (int bar, int lane) const
{
    if (! hasBar (bar) || ! isLoopLane (lane))
        return TimelineBar::endMarker;

    return bars[static_cast<size_t> (bar)].loopLanes[static_cast<size_t> (lane)];
}

int TimelineModel::getLoopClipLength (int bar, int lane) const
{
    // Counts the first bar without looking at it, so the caller has to know that a clip starts
    // there. The cells 5, 0, 0, -1 give 3.
    int length = 1;

    while (getLoopLaneValue (bar + length, lane) == TimelineBar::continues)
        ++length;

    return length;
}

bool TimelineModel::setLoopClip (int bar, int lane, int boxId, int length)
{
    if (! hasBar (bar) || ! isLoopLane (lane) || boxId <= 0)
        return false;

    // The bar check above leaves at least one bar, so the upper limit of the clamp is not below
    // the lower one.
    const auto end = bar + std::clamp (length, 1, getBarCount() - bar);
    loopCell (bar, lane) = boxId;

    // A marker that ends nothing is invisible, but would cut the new clip short.
    for (int inner = bar + 1; inner < end && ! startsLoopClip (inner, lane); ++inner)
        loopCell (inner, lane) = TimelineBar::continues;

    // At the end of the arrangement this reads as the end marker, so no cell past the last bar is
    // written.
    if (getLoopLaneValue (end, lane) == TimelineBar::continues)
        loopCell (end, lane) = TimelineBar::endMarker;

    return true;
}

bool TimelineModel::deleteLoopClip (int bar, int lane)
{
    if (! startsLoopClip (bar, lane))
        return false;

    const auto end = bar + getLoopClipLength (bar, lane);

    // This start may be all that ends the clip before it.
    loopCell (bar, lane) = isCoveredByLoopClip (bar - 1, lane) ? TimelineBar::endMarker : TimelineBar::continues;

    // Removes the marker that ended the deleted clip. Deleting 7 from 5, 0, 7, 0, -1 gives 5, 0,
    // -1, 0, 0, and the first clip keeps its two bars.
    if (hasBar (end) && ! startsLoopClip (end, lane))
        loopCell (end, lane) = TimelineBar::continues;

    return true;
}

std::optional<SampleClip> TimelineModel::getSampleClip (int bar, int lane) const
{
    if (! hasBar (bar) || ! isSampleLane (lane))
        return std::nullopt;

    return bars[static_cast<size_t> (bar)].sampleTracks[static_cast<size_t> (lane - numLoopLanes)];
}

bool TimelineModel::setSampleClip (int bar, int lane, const SampleClip& clip)
{
    if (! hasBar (bar) || ! isSampleLane (lane) || clip.boxId <= 0)
        return false;

    sampleCell (bar, lane) = clip;
    return true;
}

bool TimelineModel::clearSampleClip (int bar, int lane)
{
    // An empty result also covers a bar or lane out of range, so the cell below exists.
    if (! getSampleClip (bar, lane))
        return false;

    sampleCell (bar, lane).reset();
    return true;
}

bool TimelineModel::isCoveredByLoopClip (int bar, int lane) const
{
    // Walks back to the nearest start or marker; bar -1 reads as a marker and ends the walk.
    while (getLoopLaneValue (bar, lane) == TimelineBar::continues)
        --bar;

    return startsLoopClip (bar, lane);
}

int& TimelineModel::loopCell (int bar, int lane)
{
    return bars[static_cast<size_t> (bar)].loopLanes[static_cast<size_t> (lane)];
}

std::optional<SampleClip>& TimelineModel::sampleCell (int bar, int lane)
{
    return bars[static_cast<size_t> (bar)].sampleTracks[static_cast<size_t> (lane - numLoopLanes)];
}
} // namespace quarvel
