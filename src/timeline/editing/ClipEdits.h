#pragma once

#include "core/arrangement/TimelineModel.h"

#include <span>

// Where clips may go, and how they are written. Dragging, dropping and pasting all describe their result as slots
// and share these rules.
namespace quarvel
{
using ClipList = std::vector<TimelineSlot>;

struct CellOffset
{
    bool operator== (const CellOffset&) const = default;

    int bars = 0;
    int lanes = 0;
};

enum class ClipEdge
{
    top,
    bottom
};

bool containsClip (std::span<const TimelineSlot> clips, const TimelineSlot& clip);

TimelineSlot movedBy (TimelineSlot clip, CellOffset offset);
ClipList movedBy (ClipList clips, CellOffset offset);

/** A loop clip with one edge moved outwards by `growth` bars, or as far as it may go: it keeps at least one bar,
    stays in the arrangement and off its neighbours, and does not outlast a loop that does not repeat. */
TimelineSlot resizedBy (TimelineSlot clip, ClipEdge edge, int growth, const ResolvedTimeline& timeline);

/** Loops belong in loop lanes and samples on sample tracks. */
bool suitsItsLane (const TimelineSlot& clip);

/** Whether all the clips fit where they stand, beside each other and beside every clip that is not `leaving`. */
bool canPlaceClips (std::span<const TimelineSlot> clips, const ResolvedTimeline& timeline, bool strictMode,
                    std::span<const TimelineSlot> leaving = {});

/** Removes before it adds, so a clip may land on cells that another one leaves. */
void replaceClips (TimelineModel& model, std::span<const TimelineSlot> removed, std::span<const TimelineSlot> added);

/** The number of bars that cannot be dropped from the end without losing a clip or a part of one. */
int countUsedBars (const ResolvedTimeline& timeline);
} // namespace quarvel
