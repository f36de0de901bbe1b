/*
 * Checks how KeyMapStore names groups and notes, translates a beat's notes and draws random ones.
 * The store reads its maps through the Settings it was built on, so the tests change a setting and
 * then ask the store again. Unknown maps and groups give fallback names, and a beat without a
 * usable map gives no table.
 */
#include "engine/keymaps/KeyMapStore.h"

#include <gmock/gmock.h>

#include <set>

namespace quarvel
{
namespace
{
struct KeyMapStoreTest : testing::Test
{
    void giveGroupOne (const juce::var& mapId)
    {
        // The list counts from 0, so its first entry belongs to group 1.
        const auto ids = settings.get (setting::groupKeyMaps);
        ids.getArray()->set (0, mapId);
        settings.set (setting::groupKeyMaps, ids);
    }

    // Declared before the store, whose constructor needs it.
    Settings settings;
    KeyMapStore store { settings };
};

TEST_F (KeyMapStoreTest, NamesGroupsAndNotes)
{
    settings.set (setting::groupName[1], "Toms");
    giveGroupOne ("no such map");

    EXPECT_EQ (store.getGroupKeyMapName (1), "Blank");
    EXPECT_EQ (store.getGroupKeyMapName (2), "Toms");
    EXPECT_EQ (store.getGroupKeyMapName (8), "General Midi");
    EXPECT_EQ (store.getGroupKeyMapName (9), "Undefined");

    EXPECT_EQ (store.getGroupKeyMap (8).getNote (49).abbr, "CC 1");
    EXPECT_EQ (store.getGroupKeyMap (8).getNote (34).name, "A#1");
}

TEST_F (KeyMapStoreTest, TranslatesABeatOnlyFromAMapThatTheGroupKnows)
{
    const auto beat = juce::JSON::parse ("{}");
    giveGroupOne (settings.get (setting::keyMaps).getArray()->getLast()["id"]);

    const auto table = store.findMidiMapping (beat, 1);
    ASSERT_TRUE (table.has_value());
    // The map turns note 42 into 40 and leaves 36 as it is.
    EXPECT_EQ ((*table)[42], 40);
    EXPECT_EQ ((*table)[36], 36);

    EXPECT_FALSE (store.findMidiMapping (beat, 2));
    EXPECT_FALSE (store.findMidiMapping (juce::JSON::parse (R"({"m": "0"})"), 1));
    EXPECT_FALSE (store.findMidiMapping ({}, 1));
}

TEST_F (KeyMapStoreTest, RandomNotesStayWithinTheMapOrTheType)
{
    std::set<int> snares;

    for (int draw = 0; draw < 100; ++draw)
    {
        const auto sameType = store.randomSameTypeNoteTable (1);
        const auto anyType = store.randomNoteTable (1);

        // Note 38 may become 38 or 40 when its type is kept. Over 100 draws both must turn up and
        // nothing else may, while note 30 comes back unchanged from both tables.
        snares.insert (sameType[38]);
        ASSERT_THAT (anyType[38], testing::AllOf (testing::Ge (35), testing::Le (81)));
        ASSERT_EQ (sameType[30], 30);
        ASSERT_EQ (anyType[30], 30);
    }

    EXPECT_THAT (snares, testing::ElementsAre (38, 40));
}
} // namespace
} // namespace quarvel
