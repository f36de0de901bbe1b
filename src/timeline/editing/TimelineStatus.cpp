/*
 * Walks the arrangement bar by bar and returns one finding, the gravest first: clashing tempos
 * within a bar, broken clips, several tempos overall, then a single tempo that differs from the
 * project's.
 */
#include "timeline/editing/TimelineStatus.h"

#include <set>

namespace quarvel
{
TimelineStatus validateTimeline (const ResolvedTimeline& timeline, int projectBpm)
{
    bool hasBrokenClip = false;
    std::set<int> tempos;

    for (const auto& row : timeline.bars)
    {
        int barTempo = 0;

        for (const auto& slot : row)
        {
            // Only noted here, because a later bar may still hold a tempo conflict, which outranks
            // it.
            hasBrokenClip = hasBrokenClip || slot.hasError();

            if (slot.hasError() || slot.clipKind != BoxKind::loop || slot.bpm == 0)
                continue;

            if (barTempo != 0 && barTempo != slot.bpm)
                return { "BPM Conflict: Overlapping Tempos", true };

            barTempo = slot.bpm;
            tempos.insert (slot.bpm);
        }
    }

    if (hasBrokenClip)
        return { "Missing Samples", true };

    if (tempos.size() > 1)
        return { "Multiple Tempos Detected in Timeline" };

    if (tempos.size() == 1 && ! tempos.contains (projectBpm))
        return { "BPM Mismatch" };

    return {};
}
} // namespace quarvel
