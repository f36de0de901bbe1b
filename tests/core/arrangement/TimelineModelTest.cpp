/*
 * Checks how the timeline model reads bars from JSON, takes clip edits and writes itself back.
 * Damaged or oversized input has to come out as empty or limited values, and an edit either leaves
 * the lane well formed or is refused and changes nothing. In a loop lane a positive number starts
 * a clip of that box, 0 continues what came before and -1 stops it.
 */
#include "support/Timelines.h"

#include <gtest/gtest.h>

namespace quarvel::test
{
namespace
{
constexpr int A = 7, B = 70;

juce::String compact (const juce::var& value)
{
    // Dropping quotes and spaces keeps the expected text short, but would also hide a space inside
    // a value.
    return juce::JSON::toString (value, true).removeCharacters (" \"");
}

TEST (TimelineModel, ReadsDamagedBarsAsSomethingHarmless)
{
    const auto model = TimelineModel::readFrom (juce::JSON::parse (R"({"timeline": [
        {"l": [5, -7, 513, "x", 1e300, 4294967301], "s": [{"i": 3, "v": 900}, 7, {"i": 9999}, {"i": 4, "v": null}]},
        3, null, {"l": "text", "s": {"i": 1}}]})"));

    Lane firstBar;

    for (int lane = 0; lane < numLoopLanes; ++lane)
        firstBar.push_back (model.getLoopLaneValue (0, lane));

    // Numbers outside the range of box ids become a stop, while text and missing lanes become 0.
    // 4294967301 is 2^32 + 5 and would pass for box 5 if it were cut to 32 bits.
    EXPECT_EQ (firstBar, (Lane { 5, -1, -1, 0, -1, -1, 0, 0 }));
    EXPECT_EQ (laneOf (model, 0), (Lane { 5, 0, 0, 0 }));
    EXPECT_EQ (model.getSampleClip (0, 8), (SampleClip { 3, 127 }));
    // Three ways to hold no clip: an entry that is no object, a box id out of range, and an "s"
    // that is no array.
    EXPECT_FALSE (model.getSampleClip (0, 9) || model.getSampleClip (0, 10) || model.getSampleClip (3, 8));
    EXPECT_EQ (model.getSampleClip (0, 11), (SampleClip { 4, 100 }));
}

TEST (TimelineModel, LengthComesFromTheDataWithinItsLimit)
{
    const auto barsIn = [] (const juce::String& json, int whenMissing)
    { return TimelineModel::readFrom (juce::JSON::parse (json), whenMissing).getBarCount(); };

    EXPECT_EQ (barsIn ("{}", 20), 20);
    EXPECT_EQ (barsIn ("{}", 2'000'000'000), maxTimelineBars);
    // An empty array is still a timeline, of no bars. The fallback length counts only when the key
    // is missing.
    EXPECT_EQ (barsIn (R"({"timeline": []})", 16), 0);
    EXPECT_EQ (barsIn (R"({"timeline": [)" + juce::String::repeatedString ("{},", 1500) + "{}]}", 16), maxTimelineBars);
}

TEST (TimelineModel, WritesOnlyWhatChangedAndOmitsDefaults)
{
    auto data = juce::JSON::parse (R"({"timeline": [{"l": [0], "x": 1}, {}, {}]})");
    auto model = TimelineModel::readFrom (data);

    model.setSampleClip (1, 9, { 17 });
    model.setSampleClip (1, 10, { 17, 0, 0.25 });
    model.setLoopClip (2, 1, B, 4);
    // The clip of four bars was cut off at the end of the three that existed. Growing the timeline
    // puts a -1 in bar 3, so that the clip does not run on into the new bars.
    model.setBarCount (5);
    model.writeTo (data);

    // Bar 0 keeps its short lane list and its unknown "x". The default velocity is left out for
    // lane 9, but the velocity 0 of lane 10 is written.
    EXPECT_EQ (compact (data["timeline"]),
               "[{l:[0],x:1},{s:[{},{i:17},{i:17,v:0,s:0.25},{}]},{l:[0,70,0,0,0,0,0,0]},{l:[0,-1,0,0,0,0,0,0]},{}]");
    EXPECT_EQ (TimelineModel::readFrom (data), model);
}

TEST (TimelineModel, LoopEditsKeepTheLaneWellFormed)
{
    struct Case
    {
        const char* name;
        Lane before;
        std::function<bool (TimelineModel&)> edit;
        Lane after; ///< as before when the edit is refused
    };

    // A clip that is set gets a stop after its last bar, unless the timeline ends there. Deleting
    // the second clip leaves a stop in its place, as the first would otherwise sound on through
    // the freed bars; deleting the first needs none.
    const Case cases[] {
        { "set", { 0, 0, 0, 0 }, [] (auto& m) { return m.setLoopClip (1, 0, A, 2); }, { 0, A, 0, -1 } },
        { "set to the end", { 0, 0 }, [] (auto& m) { return m.setLoopClip (1, 0, A, 2); }, { 0, A } },
        { "set over a stray marker", { 0, -1, 0 }, [] (auto& m) { return m.setLoopClip (0, 0, A, 2); }, { A, 0, -1 } },
        { "set outside", { 0, 0 }, [] (auto& m) { return m.setLoopClip (-1, 0, A, 2); }, { 0, 0 } },
        { "delete second", { A, 0, B, 0, -1 }, [] (auto& m) { return m.deleteLoopClip (2, 0); }, { A, 0, -1, 0, 0 } },
        { "delete first", { A, 0, B, 0, -1 }, [] (auto& m) { return m.deleteLoopClip (0, 0); }, { 0, 0, B, 0, -1 } },
        { "delete mid-clip", { A, 0, -1 }, [] (auto& m) { return m.deleteLoopClip (1, 0); }, { A, 0, -1 } },
    };

    for (const auto& c : cases)
    {
        auto model = modelOf ({ c.before });
        EXPECT_EQ (c.edit (model), c.before != c.after) << c.name;
        EXPECT_EQ (laneOf (model, 0), c.after) << c.name;
    }
}
} // namespace
} // namespace quarvel::test
