#include "engine/beats/BeatLibrary.h"

#include "core/Values.h"
#include "core/beat/BeatData.h"
#include "core/settings/Settings.h"

#include <gtest/gtest.h>

namespace quarvel
{
namespace
{
struct BeatLibraryTest : testing::Test
{
    Settings settings;
    BeatLibrary library { settings };
};

TEST_F (BeatLibraryTest, StartsWithSortedCollectionsAndPlayablePresets)
{
    EXPECT_EQ (library.getCollectionNames().joinIntoString ("|"), "Default|Undefined|Undefined 1|Undefined 2|User");

    const std::pair<int, size_t> sizes[] {
        { 0, 82 }, { 1, 5 }, { 2, 3 }, { 3, 2 }, { 4, 10 }, { -1, 102 }, { 9, 102 }
    };

    for (const auto& [index, size] : sizes)
        EXPECT_EQ (library.getCollectionPresets (index).size(), size) << index;

    EXPECT_EQ (BeatLibrary::nameOf (library.getDefaultBeats().getFirst()), "!test");
    EXPECT_EQ (BeatLibrary::nameOf (library.getDefaultBeats().getLast()), "Template");

    for (int id = 0; id < 102; ++id)
    {
        const auto beat = BeatData::fromVar (library.buildPattern (id));
        EXPECT_GE (beat.numTracks, 2) << id;

        for (const auto& track : beat.tracks())
            EXPECT_TRUE (track.note >= 35 && track.note <= 81 && track.steps != StepList()) << id;
    }
}

TEST_F (BeatLibraryTest, UnpacksAPresetIntoACopy)
{
    const auto print = [] (const juce::var& v) { return juce::JSON::toString (v, true).removeCharacters (" "); };

    const auto hiHat = library.buildPattern (1);
    EXPECT_EQ (print (hiHat["g"][0]),
               R"({"v":123,"n":42,"d":[100,128,100,132,100,134,100,142,100,134,100,134,100,132,100]})");
    EXPECT_FALSE (hiHat.hasProperty ("id"));

    EXPECT_EQ (print (BeatLibrary::decodeTracks (parseJson (R"({"z": 2, "g": ["2E10000000"]})"))),
               R"({"g":[{"n":46,"d":[183,100]}]})");
    EXPECT_EQ (print (library.buildPattern (999)), R"({"g":[]})");
    EXPECT_EQ (library.getPresetLabel (999), "Not Found");

    const auto before = print (library.getPreset (0));
    library.buildPattern (0)["g"][0]["d"].getArray()->clear();
    EXPECT_EQ (print (library.getPreset (0)), before);
}

TEST_F (BeatLibraryTest, NumbersNewPresetsAndTheirVariants)
{
    for (const auto* variant : { "Verse", "Verse 1", "Verse 02", "Verse 01", "Verse 9" })
        library.addPreset (makeRecord ({ { "y", "Mine" }, { "c", "2" }, { "b", variant }, { "id", 3 } }));

    EXPECT_EQ (library.getPresetLabel (106), "Mine");
    EXPECT_EQ (library.getMainVariantId (106), 102);

    const std::pair<const char*, const char*> cases[] {
        { "Verse 01", "Verse 03" }, { "Verse", "Verse 2" },   { "Verse 9", "Verse 10" },
        { "Intro", "Intro" },       { "Verse 00", "Verse " }, { "99999999999999999999999", "99999999999999999999999" },
    };

    for (const auto& [variant, expected] : cases)
        EXPECT_EQ (library.suggestVariantName (makeRecord ({ { "b", variant } }), "Mine", "2"), expected);

    EXPECT_EQ (library.suggestVariantName (makeRecord(), "Mine", "1"), "Verse");
}
} // namespace
} // namespace quarvel
