#pragma once

#include "core/arrangement/Lanes.h"
#include "core/model/BoxKind.h"

#include <juce_core/juce_core.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace quarvel
{
constexpr int defaultClipVelocity = 100;
constexpr int maxClipVelocity = 127;

/** One cell of the resolved arrangement. Every cell of a loop clip holds the same record.
    It owns texts, so the audio thread reads it in place and keeps only numbers from it. */
struct TimelineSlot
{
    static TimelineSlot emptyAt (int bar, int lane);

    bool occupied() const { return clipKind != BoxKind::empty; }
    bool hasError() const { return status.isNotEmpty(); }
    int numBars() const { return endBar - startBar + 1; }
    bool isSameClipAs (const TimelineSlot& other) const;

    bool operator== (const TimelineSlot&) const = default;

    BoxKind clipKind = BoxKind::empty; ///< loop in a loop lane, sample on a sample track
    BoxKind boxKind = BoxKind::empty;  ///< what the box really is
    int boxId = 0;
    int voiceId = 0; ///< the box's own voice or a mirror of it; 0 in an empty cell
    int lane = 0;
    int startBar = 0;
    int endBar = 0; ///< the clip's last bar

    int icon = 0;
    int colour = 0;      ///< palette index; 0 when the clip cannot play
    juce::String label;  ///< the box's name, wrapped for a narrow cell
    juce::String status; ///< why the clip cannot play; empty when it can
    bool loop = true;

    // Loop clips
    int group = 0;
    int lengthBars = 1; ///< of the box's audio; never below 1
    int bpm = 0;        ///< the box's tempo; 0 when it has none

    // Sample clips
    int velocity = defaultClipVelocity;
    double shift = 0.0; ///< in bars
    bool off = false;
};

/** A hit of a sample track, or the stop that ends one. */
struct TimelineStep
{
    bool isStop() const { return velocity == 0; }

    bool operator== (const TimelineStep&) const = default;

    double beat = 0.0;
    int voiceId = 0;
    std::uint8_t velocity = 0;
};

/** The arrangement as it plays. It never changes once built, so any thread may read it; only
    `mirrorVoiceIds` and `clips` allocate. */
struct ResolvedTimeline
{
    using Row = std::array<TimelineSlot, numLanes>;

    int getBarCount() const { return static_cast<int> (bars.size()); }
    bool contains (int bar, int lane) const;

    /** An unoccupied cell for any position outside the arrangement. */
    const TimelineSlot& slotAt (int bar, int lane) const;

    /** The tempo of the first loop clip that sounds at or after a bar, when its box has one. */
    std::optional<int> firstLoopTempo (int fromBar) const;

    /** Each clip with a cell in the rectangle (ends included) once, in the order met bar by bar. */
    std::vector<TimelineSlot> clips (int firstBar, int lastBar, int firstLane, int lastLane) const;
    std::vector<TimelineSlot> clips() const;

    /** The mirror voices that the clips need, sorted, each once. */
    std::vector<int> mirrorVoiceIds() const;

    bool operator== (const ResolvedTimeline&) const = default;

    std::vector<Row> bars;
    std::vector<TimelineStep> steps; ///< in playing order
};
} // namespace quarvel
