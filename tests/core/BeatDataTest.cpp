/*
 * Checks how step lists and beats are read from stored JSON and written back. A step list
 * alternates the velocity and shift of 32 steps, 64 entries in all, and a number v of 128 or more
 * stands for v - 127 zero entries. BeatData builds on it and brings stored fields into range, and
 * BeatEncoder decodes a beat and writes it back without its default values.
 */
#include "core/beat/BeatEncoder.h"

#include <gtest/gtest.h>

namespace quarvel
{
namespace
{
juce::var parse (const char* json)
{
    return juce::JSON::parse (json);
}

// Takes out every space, also those within strings, so expected texts must be written without
// them.
std::string print (const juce::var& value)
{
    return juce::JSON::toString (value, true).removeCharacters (" ").toStdString();
}

TEST (StepList, InterleavesVelocitiesAndShifts)
{
    // 129 covers two zero entries, the velocity and shift of step 1, so 100 is the velocity of
    // step 2.
    const auto list = StepList::fromRunLength (parse ("[110, -10, 129, 100]"));

    EXPECT_EQ (list.velocityAt (0), 110);
    EXPECT_EQ (list.shiftAt (0), -10);
    EXPECT_EQ (list.velocityAt (1), 0);
    EXPECT_EQ (list.velocityAt (2), 100);
}

TEST (StepList, RecodesStoredArraysAndStopsAtTheLastStep)
{
    // Trailing zeros are not written. 190 skips 63 entries, so 5 is the last one and 100 falls off
    // the end. 4294967396 is 2^32 + 100: cut to 32 bits it would read as a velocity, but it has to
    // count as a run past the end.
    const std::pair<const char*, const char*> cases[] {
        { "[]", "[]" },
        { "[191]", "[]" },
        { "[100, 0, 0, 0, 127, 0]", "[100,130,127]" },
        { R"(["90", 128, 7.9])", "[90,128,7]" },
        { "[190, 5, 100]", "[190,5]" },
        { "[1, 4294967396, 100]", "[1]" },
        { "[1, 1e300, 100]", "[1]" },
        { R"({"0": 100})", "[]" },
    };

    for (const auto& [stored, expected] : cases)
        EXPECT_EQ (print (StepList::fromRunLength (parse (stored)).toRunLength()), expected) << stored;
}

TEST (StepList, AnEditKeepsEveryOtherEntryAndWhatLiesPastTheBound)
{
    // Each sets the velocity of step 1, which is entry 2.
    const std::pair<const char*, const char*> cases[] {
        { "[]", "[129,90]" },
        { R"(["100", 20, 0, 5])", "[100,20,90,5]" },
        { "[100, 189, 190, 7, 8]", "[100,128,90,250,7,8]" },
        { "[4223, 1, {}, 200]", "[129,90,4220,1,{},200]" },
        { "[32767, 55]", "[129,90,4220,28671,55]" },
    };

    for (const auto& [stored, expected] : cases)
        EXPECT_EQ (print (StepList::withVelocity (parse (stored), 1, 90)), expected) << stored;
}

TEST (StepList, ReadsPackedStepsFromTheLowestBit)
{
    // Bit n is step n at velocity 100. In 8000000a, bits 1, 3 and 31 are set, with runs of 2, 3
    // and 55 zeros before them. Separators are skipped, and digits above the lowest 32 bits are
    // ignored.
    const std::pair<const char*, const char*> cases[] {
        { "00000001", "[100]" },
        { "10000000", "[183,100]" },
        { "8000000a", "[129,100,130,100,182,100]" },
        { "FF-0000 0001", "[100]" },
    };

    for (const auto& [digits, expected] : cases)
        EXPECT_EQ (print (StepList::fromHex (digits).toRunLength()), expected) << digits;
}

TEST (BeatData, LimitsWhatWouldIndexOrDivide)
{
    // Bad values are not all treated alike: 99 steps are clamped to 32, while a quantization of 0
    // falls back to 16. A track that is a string becomes a default track, and steps given as a
    // string are none.
    const auto beat = BeatData::fromVar (
        parse (R"({"s": 99, "q": 0, "st": 0, "g": [{"n": 500, "st": 0, "l": -7, "d": "FFFFFFFF"}, "2410101801"]})"));

    EXPECT_EQ (beat.steps, 32);
    EXPECT_EQ (beat.quantization, 16);
    EXPECT_EQ (beat.swingStep, 1);
    ASSERT_EQ (beat.numTracks, 2);
    EXPECT_EQ (beat.tracks()[0], (BeatTrackData { .note = 127, .swingStep = 1, .steps = {} }));
    EXPECT_EQ (beat.tracks()[1], BeatTrackData());

    EXPECT_EQ (BeatData::fromVar (parse (R"({"s": 0})")).steps, 1);
    EXPECT_EQ (BeatData::fromVar (parse (R"({"g": 3})")), BeatData());

    // Makes 41 empty tracks, which must be cut to the fixed maximum.
    const auto crowded = R"({"g": [)" + juce::String::repeatedString ("{},", 40) + "{}]}";
    EXPECT_EQ (BeatData::fromVar (juce::JSON::parse (crowded)).numTracks, BeatData::maxTracks);
}

TEST (BeatEncoder, WritesOnlyWhatDiffersFromTheDefaults)
{
    // The key order is the encoder's own, text and numbers become the proper type, and unknown
    // keys such as "na" are dropped. The track list is written even when empty, and a track
    // without steps gets a null.
    const std::pair<const char*, const char*> cases[] {
        { "[]", R"({"g":[]})" },
        { R"({"y": "New Beat", "s": 16, "q": 16, "m": 1, "z": 2, "id": 4, "r": false})", R"({"s":16,"g":[]})" },
        { R"({"t": "120", "td": 1, "y": "NEW"})", R"({"y":"NEW","td":true,"t":120,"g":[]})" },
        { R"({"g": [{"n": 36, "e": -1, "w": 0, "mu": false, "l": -1, "na": "x", "st": 2, "d": [100]}]})",
          R"({"g":[{"d":[100]}]})" },
        { R"({"g": [{"so": true, "f": -1, "w": 30, "n": 38}]})",
          R"({"g":[{"n":38,"w":30,"f":-1,"so":true,"d":null}]})" },
    };

    for (const auto& [stored, expected] : cases)
    {
        BeatEncoder encoder;
        encoder.decodeTracks (parse (stored));
        EXPECT_EQ (print (encoder.toBeatJson()), expected) << stored;
    }
}
} // namespace
} // namespace quarvel
