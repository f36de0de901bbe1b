/*
 * Searches the grid of bars and lanes. Lookups by position go through slotAt, which gives an
 * unoccupied cell for anything outside, and since a long clip repeats its record in every bar,
 * clips has to pick one cell of each.
 */
#include "core/arrangement/ResolvedTimeline.h"

#include <algorithm>
#include <set>

namespace quarvel
{
namespace
{
const TimelineSlot outsideSlot;
}

TimelineSlot TimelineSlot::emptyAt (int bar, int lane)
{
    TimelineSlot slot;
    slot.startBar = slot.endBar = bar;
    slot.lane = lane;
    return slot;
}

bool TimelineSlot::isSameClipAs (const TimelineSlot& other) const
{
    return voiceId == other.voiceId && startBar == other.startBar && lane == other.lane;
}

bool ResolvedTimeline::contains (int bar, int lane) const
{
    return bar >= 0 && bar < getBarCount() && lane >= 0 && lane < numLanes;
}

const TimelineSlot& ResolvedTimeline::slotAt (int bar, int lane) const
{
    return contains (bar, lane) ? bars[static_cast<size_t> (bar)][static_cast<size_t> (lane)] : outsideSlot;
}

std::optional<int> ResolvedTimeline::firstLoopTempo (int fromBar) const
{
    // The first occupied loop cell decides, the lower lane winning within a bar; when its box has
    // no tempo, the search ends with nothing rather than trying later clips.
    for (int bar = std::max (0, fromBar); bar < getBarCount(); ++bar)
        for (int lane = 0; lane < numLoopLanes; ++lane)
            if (const auto& slot = slotAt (bar, lane); slot.occupied())
                return slot.bpm > 0 ? std::optional (slot.bpm) : std::nullopt;

    return std::nullopt;
}

std::vector<TimelineSlot> ResolvedTimeline::clips (int firstBar, int lastBar, int firstLane, int lastLane) const
{
    std::vector<TimelineSlot> found;

    // A clip counts at its first bar inside the range: one over bars 2 to 5, asked for from bar 4,
    // is taken at max (2, 4) = 4 and skipped at 5.
    for (int bar = firstBar; bar <= std::min (lastBar, getBarCount() - 1); ++bar)
        for (int lane = firstLane; lane <= lastLane; ++lane)
            if (const auto& slot = slotAt (bar, lane); slot.occupied() && bar == std::max (slot.startBar, firstBar))
                found.push_back (slot);

    return found;
}

std::vector<TimelineSlot> ResolvedTimeline::clips() const
{
    return clips (0, getBarCount() - 1, 0, numLanes - 1);
}

std::vector<int> ResolvedTimeline::mirrorVoiceIds() const
{
    std::set<int> ids;

    // A cell made by emptyAt has 0 in both ids, so it adds nothing.
    for (const auto& row : bars)
        for (const auto& slot : row)
            if (slot.voiceId != slot.boxId)
                ids.insert (slot.voiceId);

    return { ids.begin(), ids.end() };
}
} // namespace quarvel
