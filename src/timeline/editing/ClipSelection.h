#pragma once

#include "timeline/editing/ClipEdits.h"

namespace quarvel
{
/** The arranger's selected clips, and the focused cell: the one last clicked, which may be empty and is where a paste
    goes. Nothing is selected without a focus. */
class ClipSelection
{
public:
    const ClipList& clips() const { return selected; }
    const std::optional<TimelineSlot>& focus() const { return focused; }

    bool isEmpty() const { return selected.empty(); }
    bool isMultiple() const { return selected.size() > 1; }
    bool contains (const TimelineSlot& clip) const { return containsClip (selected, clip); }

    void clear();

    /** Selects these clips alone and focuses the last. */
    void select (ClipList clips);

    /** Focuses a cell and selects its clip alone; a second click on it clears everything. */
    void click (const TimelineSlot& cell);

    /** Adds or removes a clip. On an empty cell it is a click. */
    void toggle (const TimelineSlot& cell);

    /** Selects every clip in the rectangle between the first selected clip and the cell. */
    void extendTo (const TimelineSlot& cell, const ResolvedTimeline& timeline);

    /** Takes the same cells from a new timeline, and lets go of clips that are gone. */
    void refresh (const ResolvedTimeline& timeline);

private:
    ClipList selected;
    std::optional<TimelineSlot> focused;
};
} // namespace quarvel
