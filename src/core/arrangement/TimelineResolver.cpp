/*
 * Turns a TimelineModel into a grid with one slot per bar and lane, and a sorted list of steps for
 * the sample tracks. A Resolver first fills the grid with empty slots, then lays the loop clips
 * and the sample clips over them, taking box details from a cache that it fills through
 * `describeBox`. A clip that cannot play keeps its place in the grid but gets a status text. The
 * steps are built last, because they are read from the finished grid.
 */
#include "core/arrangement/TimelineResolver.h"

#include "core/arrangement/CellLabel.h"
#include "core/voices/VoiceIds.h"

#include <algorithm>
#include <map>

namespace quarvel
{
namespace
{
/** A sample that stops on release is held for this long, whatever the time signature. */
constexpr double heldSampleBeats = 4.0;

/** A box with its label wrapped once, however many clips show it. */
struct LabelledSource : ClipSource
{
    // The wrapped form of `name`; this is what the slots show.
    juce::String label;
};

TimelineSlot failed (TimelineSlot slot, const juce::String& status)
{
    slot.status = status;
    slot.colour = 0;
    return slot;
}

TimelineSlot failedWithoutSample (TimelineSlot slot)
{
    slot.label = "No\nsample";
    return failed (std::move (slot), "No sample assigned");
}

TimelineSlot failedAsEmptyBox (TimelineSlot slot)
{
    slot.label = "Box\nempty";
    return failed (std::move (slot), "Box empty");
}

// The clip kind follows from the lane, not from the box, so a box in the wrong sort of lane can be
// told apart later. The voice id starts as the box id, and resolveLoopClip may replace it.
TimelineSlot clipAt (int bar, int lane, int boxId)
{
    auto slot = TimelineSlot::emptyAt (bar, lane);
    slot.clipKind = isLoopLane (lane) ? BoxKind::loop : BoxKind::sample;
    slot.boxId = slot.voiceId = boxId;
    return slot;
}

void showBox (TimelineSlot& slot, const LabelledSource& box)
{
    slot.boxKind = box.kind;
    slot.icon = box.icon;
    slot.colour = box.colour;
    slot.label = box.label;
    slot.loop = box.loop;
}

TimelineSlot resolveLoopClip (TimelineSlot slot, const LabelledSource& box, bool strictMode)
{
    // Done before the checks, so a clip that fails further down still shows the box's icon and,
    // unless the failure sets its own, its label.
    showBox (slot, box);
    slot.lengthBars = std::clamp (box.lengthBars, 1, maxTimelineBars);
    slot.bpm = std::max (0, box.bpm);

    if (box.kind == BoxKind::empty)
        return failedAsEmptyBox (slot);

    if (box.kind != BoxKind::loop)
        return failed (slot, "Not a loop");

    slot.group = box.group;
    // A box outside its own group's lane fails in strict mode. Otherwise it plays as a member of
    // the lane's group, under a mirror voice id.
    const auto inForeignLane = box.group != groupOfLane (slot.lane);

    if (inForeignLane && strictMode)
        return failed (slot, "Wrong group");

    if (! box.hasSample)
        return failedWithoutSample (slot);

    if (inForeignLane)
    {
        slot.group = groupOfLane (slot.lane);
        slot.voiceId = mirrorVoiceId (slot.boxId, slot.group);
    }

    // A box that does not loop cannot fill a clip longer than itself: with a length of 2 bars, a
    // clip over 4 bars fails and one over 2 passes. A looping box may be drawn to whatever length.
    return ! slot.loop && slot.numBars() > slot.lengthBars ? failed (slot, "Incorrect loop length") : slot;
}

TimelineSlot resolveSampleClip (TimelineSlot slot, const LabelledSource& box)
{
    // Tested before the kind, so an empty box without a sample reports the missing sample. Both
    // failures return before showBox and so carry neither the box's icon nor its kind.
    if (! box.hasSample)
        return failedWithoutSample (slot);

    if (box.kind == BoxKind::empty)
        return failedAsEmptyBox (slot);

    showBox (slot, box);
    slot.off = box.off;

    // Rejects loops here; the other kinds that get this far are accepted.
    return box.kind == BoxKind::loop ? failed (slot, "Not a sample") : slot;
}

/** Fills the rows of one timeline, asking for each box once. */
class Resolver
{
public:
    Resolver (const TimelineModel& modelToRead, const std::function<ClipSource (int)>& describe, ResolvedTimeline& out)
        : model (modelToRead), describeBox (describe), timeline (out)
    {
        // Has to come before the loops, since `place` indexes the bars without a check.
        timeline.bars.resize (static_cast<size_t> (model.getBarCount()));

        for (int bar = 0; bar < model.getBarCount(); ++bar)
            for (int lane = 0; lane < numLanes; ++lane)
                place (TimelineSlot::emptyAt (bar, lane));
    }

    void resolveLoopLanes (bool strictMode)
    {
        for (int bar = 0; bar < model.getBarCount(); ++bar)
            for (int lane = 0; lane < numLoopLanes; ++lane)
                if (const auto boxId = model.getLoopLaneValue (bar, lane); boxId > 0)
                {
                    auto slot = clipAt (bar, lane, boxId);
                    // The end bar is inclusive: a clip of 3 bars from bar 2 ends at bar 4.
                    slot.endBar = bar + model.getLoopClipLength (bar, lane) - 1;
                    place (resolveLoopClip (slot, box (boxId), strictMode));
                }
    }

    void resolveSampleTracks()
    {
        for (int bar = 0; bar < model.getBarCount(); ++bar)
            for (int lane = numLoopLanes; lane < numLanes; ++lane)
                if (const auto clip = model.getSampleClip (bar, lane))
                {
                    auto slot = clipAt (bar, lane, clip->boxId);
                    slot.velocity = clip->velocity;
                    slot.shift = clip->shift;
                    place (resolveSampleClip (slot, box (clip->boxId)));
                }
    }

private:
    // The reference stays valid while further boxes are added, because std::map does not move its
    // elements.
    const LabelledSource& box (int boxId)
    {
        if (! boxes.contains (boxId))
        {
            const auto source = describeBox (boxId);
            boxes[boxId] = { source, wrapCellText (source.name) };
        }

        return boxes[boxId];
    }

    void place (const TimelineSlot& slot)
    {
        // Writes a full copy into each bar the clip covers, so a cell can be read without looking
        // for its start.
        for (int bar = slot.startBar; bar <= slot.endBar; ++bar)
            timeline.bars[static_cast<size_t> (bar)][static_cast<size_t> (slot.lane)] = slot;
    }

    const TimelineModel& model;
    const std::function<ClipSource (int)>& describeBox;
    ResolvedTimeline& timeline;
    std::map<int, LabelledSource> boxes;
};

std::vector<TimelineStep> buildTimelineSteps (const ResolvedTimeline& timeline, const ResolveOptions& options)
{
    std::vector<TimelineStep> steps;

    // Takes the sample lanes alone; loop clips give no steps.
    for (const auto& clip : timeline.clips (0, timeline.getBarCount() - 1, numLoopLanes, numLanes - 1))
    {
        if (clip.hasError() || ! options.enabledLanes[static_cast<size_t> (clip.lane)])
            continue;

        // Whole beats are added up first, so a stop and a later hit with the same shift get the very same beat.
        const double barLine = clip.startBar * options.beatsPerBar;
        // The shift is in bars and becomes beats here. With 4 beats to the bar, a clip on bar 2
        // with a shift of 0.25 starts at beat 8 + 1 = 9.
        const auto delay = clip.shift * options.beatsPerBar;
        steps.push_back ({ barLine + delay, clip.voiceId, static_cast<std::uint8_t> (clip.velocity) });

        // The stop carries the same delay as the start, so the clip above stops at beat 8 + 4 + 1
        // = 13, the beat of a hit on bar 3 with the same shift.
        if (clip.off)
            steps.push_back ({ barLine + heldSampleBeats + delay, clip.voiceId, 0 });
    }

    // Stops sort before starts, so a clip that ends on a beat cannot cut off the next hit on that beat.
    std::ranges::stable_sort (steps, {}, [] (const auto& step) { return std::pair (step.beat, ! step.isStop()); });
    return steps;
}
} // namespace

ResolvedTimeline resolveTimeline (const TimelineModel& model, const std::function<ClipSource (int boxId)>& describeBox,
                                  const ResolveOptions& options)
{
    ResolvedTimeline timeline;
    // Writes into `timeline` by reference, and calls `describeBox` only while this function runs.
    Resolver resolver (model, describeBox, timeline);

    resolver.resolveLoopLanes (options.strictMode);
    resolver.resolveSampleTracks();
    timeline.steps = buildTimelineSteps (timeline, options);
    return timeline;
}
} // namespace quarvel
