/*
 * Works out where clips may stand and writes the result to the model. Moves and resizes return
 * changed copies of slots and touch nothing else. canPlaceClips then tests such slots on a scratch
 * grid of occupied cells, and replaceClips writes them without any test of its own, so callers
 * check first. Bars and lanes count from 0, and a clip's endBar is its last bar, not the one after
 * it.
 */
#include "timeline/editing/ClipEdits.h"

#include <algorithm>

namespace quarvel
{
namespace
{
// Counts outwards from the bar next to the edge and stops at the first occupied cell or at the end
// of the arrangement.
int countFreeBars (const TimelineSlot& clip, ClipEdge edge, const ResolvedTimeline& timeline)
{
    const auto step = edge == ClipEdge::top ? -1 : 1;
    auto bar = (edge == ClipEdge::top ? clip.startBar : clip.endBar) + step;
    int count = 0;

    for (; timeline.contains (bar, clip.lane) && ! timeline.slotAt (bar, clip.lane).occupied(); bar += step)
        ++count;

    return count;
}

/** Which cells of the arrangement hold a clip. */
class Occupancy
{
public:
    explicit Occupancy (const ResolvedTimeline& timeline) : taken (timeline.bars.size())
    {
        for (size_t bar = 0; bar < taken.size(); ++bar)
            std::ranges::transform (timeline.bars[bar], taken[bar].begin(), &TimelineSlot::occupied);
    }

    /** False when one of the clip's cells was in that state already. */
    bool mark (const TimelineSlot& clip, bool isTaken)
    {
        // The bars are indexed without a check, so the clip has to lie inside the timeline. A
        // clash does not stop the loop; the remaining cells are marked as well.
        bool allChanged = true;

        for (int bar = clip.startBar; bar <= clip.endBar; ++bar)
            if (std::exchange (taken[static_cast<size_t> (bar)][static_cast<size_t> (clip.lane)], isTaken) == isTaken)
                allChanged = false;

        return allChanged;
    }

private:
    std::vector<LaneFlags> taken;
};

// Testing both ends is enough, since the bars between them are in the same lane.
bool liesInside (const TimelineSlot& clip, const ResolvedTimeline& timeline)
{
    return timeline.contains (clip.startBar, clip.lane) && timeline.contains (clip.endBar, clip.lane);
}
} // namespace

bool containsClip (std::span<const TimelineSlot> clips, const TimelineSlot& clip)
{
    return std::ranges::any_of (clips, [&] (const auto& other) { return other.isSameClipAs (clip); });
}

// Does no range check; the result may lie outside the arrangement until canPlaceClips has accepted
// it.
TimelineSlot movedBy (TimelineSlot clip, CellOffset offset)
{
    clip.startBar += offset.bars;
    clip.endBar += offset.bars;
    clip.lane += offset.lanes;
    return clip;
}

ClipList movedBy (ClipList clips, CellOffset offset)
{
    for (auto& clip : clips)
        clip = movedBy (std::move (clip), offset);

    return clips;
}

// Take a clip in bars 4 to 7 with 2 free bars below. Growing the bottom edge by 3 is limited to 4
// + 2 = 6 bars, so it ends at bar 9. If it does not repeat and its loop has 5 bars, it ends at bar
// 8. A negative growth shrinks it, down to one bar.
TimelineSlot resizedBy (TimelineSlot clip, ClipEdge edge, int growth, const ResolvedTimeline& timeline)
{
    auto longest = clip.numBars() + countFreeBars (clip, edge, timeline);

    if (! clip.loop)
        longest = std::min (longest, clip.lengthBars);

    const auto length = std::clamp (clip.numBars() + growth, 1, longest);

    // The opposite edge stays fixed, and the + 1 and - 1 account for endBar being part of the
    // clip.
    if (edge == ClipEdge::top)
        clip.startBar = clip.endBar - length + 1;
    else
        clip.endBar = clip.startBar + length - 1;

    return clip;
}

bool suitsItsLane (const TimelineSlot& clip)
{
    return (clip.clipKind == BoxKind::loop && isLoopLane (clip.lane))
           || (clip.clipKind == BoxKind::sample && isSampleLane (clip.lane));
}

bool canPlaceClips (std::span<const TimelineSlot> clips, const ResolvedTimeline& timeline, bool strictMode,
                    std::span<const TimelineSlot> leaving)
{
    Occupancy cells (timeline);

    // The leaving clips are taken off the grid first, so a clip moved by one bar does not collide
    // with its own old cells.
    for (const auto& clip : leaving)
        if (liesInside (clip, timeline))
            cells.mark (clip, false);

    for (const auto& clip : clips)
    {
        const auto inWrongGroup = strictMode && clip.clipKind == BoxKind::loop && clip.group != groupOfLane (clip.lane);

        // The order matters: mark() may only run once liesInside has passed. As each accepted clip
        // is marked, a later one that overlaps it fails too.
        if (inWrongGroup || ! suitsItsLane (clip) || ! liesInside (clip, timeline) || ! cells.mark (clip, true))
            return false;
    }

    return true;
}

void replaceClips (TimelineModel& model, std::span<const TimelineSlot> removed, std::span<const TimelineSlot> added)
{
    // Clips are removed by their first cell, so these slots have to carry the startBar that the
    // model still has.
    for (const auto& clip : removed)
    {
        if (isLoopLane (clip.lane))
            model.deleteLoopClip (clip.startBar, clip.lane);
        else
            model.clearSampleClip (clip.startBar, clip.lane);
    }

    for (const auto& clip : added)
    {
        if (isLoopLane (clip.lane))
            model.setLoopClip (clip.startBar, clip.lane, clip.boxId, clip.numBars());
        else
            model.setSampleClip (clip.startBar, clip.lane, { clip.boxId, clip.velocity, clip.shift });
    }
}

int countUsedBars (const ResolvedTimeline& timeline)
{
    int used = 0;

    // Takes the further of the clip's end and the end of its audio. A clip in bars 10 and 11 with
    // a length of 4 bars uses 14, or 12 if the arrangement ends there. Without clips the result is
    // 0.
    for (const auto& clip : timeline.clips())
        used = std::max ({ used, clip.endBar + 1, clip.startBar + clip.lengthBars });

    // A loop's audio may be longer than what is left of the arrangement.
    return std::min (used, timeline.getBarCount());
}
} // namespace quarvel
