/*
 * Turns plain numbers into arrangements and back, so that a test can write lanes as literals,
 * resolve them and compare them.
 */
#pragma once

#include "core/arrangement/TimelineResolver.h"

#include <map>

namespace quarvel::test
{
using Lane = std::vector<int>;

/** An arrangement whose first loop lanes hold these values; it is as long as the first of them. */
inline TimelineModel modelOf (const std::vector<Lane>& lanes)
{
    juce::StringArray bars;

    // The first lane sets the number of bars, so the list must not be empty. Lanes {1, 2} and {3}
    // give the bars [1,3] and [2,0]: a shorter lane is filled up with zeros, and values past the
    // first lane's end are dropped.
    for (size_t bar = 0; bar < lanes.front().size(); ++bar)
    {
        juce::StringArray values;

        for (const auto& lane : lanes)
            values.add (juce::String (bar < lane.size() ? lane[bar] : 0));

        bars.add (R"({"l": [)" + values.joinIntoString (",") + "]}");
    }

    return TimelineModel::readFrom (juce::JSON::parse (R"({"timeline": [)" + bars.joinIntoString (",") + "]}"));
}

inline Lane laneOf (const TimelineModel& model, int lane)
{
    Lane values;

    for (int bar = 0; bar < model.getBarCount(); ++bar)
        values.push_back (model.getLoopLaneValue (bar, lane));

    return values;
}

inline ClipSource loopSource (int group, int bpm = 120)
{
    return { .kind = BoxKind::loop, .name = "Loop", .colour = 3, .group = group, .bpm = bpm, .hasSample = true };
}

inline ClipSource sampleSource()
{
    return { .kind = BoxKind::sample, .name = "Hit", .colour = 5, .hasSample = true };
}

/** Boxes that are not listed are empty. */
inline ResolvedTimeline resolve (const TimelineModel& model, std::map<int, ClipSource> boxes,
                                 ResolveOptions options = {})
{
    // The map is this function's own copy, so operator[] may add a default ClipSource for an id it
    // lacks.
    return resolveTimeline (
        model, [&] (int boxId) { return boxes[boxId]; }, options);
}
} // namespace quarvel::test
