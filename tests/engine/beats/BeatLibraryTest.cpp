/*
 * Checks how the beat library lists, unpacks, names and numbers its presets, and how it shares a
 * JSON file with other instances. The first tests use a library without a file, where the 102
 * built-in presets are the whole stock. The `StoredBeats` tests write a file, build a library on
 * it, read what it offers and what it reports as skipped, then often save and build another
 * library to see what reached the disk. Several of them compare raw bytes, because entries that
 * the library can't use must survive a save unchanged.
 */
#include "engine/beats/BeatLibrary.h"

#include "core/Values.h"
#include "core/beat/BeatData.h"
#include "core/settings/Settings.h"

#include <gtest/gtest.h>

#include <span>

namespace quarvel
{
namespace
{
// `settings` stands first because members are initialised in order of declaration and `library` is
// built from it.
struct BeatLibraryTest : testing::Test
{
    Settings settings;
    BeatLibrary library { settings };
};

TEST_F (BeatLibraryTest, StartsWithSortedCollectionsAndPlayablePresets)
{
    EXPECT_EQ (library.getCollectionNames().joinIntoString ("|"), "Default|Undefined|Undefined 1|Undefined 2|User");

    // The five collections add up to all the presets: 82 + 5 + 3 + 2 + 10 = 102. An index outside
    // the list, below or above, selects every preset instead of none.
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

        // 35 to 81 is the General MIDI percussion range. A track without any step would count as
        // unplayable too.
        for (const auto& track : beat.tracks())
            EXPECT_TRUE (track.note >= 35 && track.note <= 81 && track.steps != StepList()) << id;
    }
}

TEST_F (BeatLibraryTest, UnpacksAPresetIntoACopy)
{
    // Printing on one line and dropping the spaces makes the comparison depend on content and key
    // order, not on layout.
    const auto print = [] (const juce::var& v) { return juce::JSON::toString (v, true).removeCharacters (" "); };

    const auto hiHat = library.buildPattern (1);
    EXPECT_EQ (print (hiHat["g"][0]),
               R"({"v":123,"n":42,"d":[100,128,100,132,100,134,100,142,100,134,100,134,100,132,100]})");
    EXPECT_FALSE (hiHat.hasProperty ("id"));

    EXPECT_EQ (print (BeatLibrary::decodeTracks (parseJson (R"({"z": 2, "g": ["2E10000000"]})"))),
               R"({"g":[{"n":46,"d":[183,100]}]})");
    // An unknown id gives a pattern with an empty track list, so callers can still read "g".
    EXPECT_EQ (print (library.buildPattern (999)), R"({"g":[]})");
    EXPECT_EQ (library.getPresetLabel (999), "Not Found");

    const auto before = print (library.getPreset (0));
    // Copies of a `juce::var` that holds an array share that array. Clearing a nested list
    // therefore shows whether the pattern was really detached from the stored preset.
    library.buildPattern (0)["g"][0]["d"].getArray()->clear();
    EXPECT_EQ (print (library.getPreset (0)), before);
}

TEST_F (BeatLibraryTest, NumbersNewPresetsAndTheirVariants)
{
    // The id 3 in each record is not kept: the five presets are numbered on from the built-in
    // ones, 102 to 106. The first of them becomes the main variant of the rest.
    for (const auto* variant : { "Verse", "Verse 1", "Verse 02", "Verse 01", "Verse 9" })
        library.addPreset (makeRecord ({ { "y", "Mine" }, { "c", "2" }, { "b", variant }, { "id", 3 } }));

    EXPECT_EQ (library.getPresetLabel (106), "Mine");
    EXPECT_EQ (library.getMainVariantId (106), 102);

    // A name that is taken counts up to the next free one and keeps its number of digits. "Verse
    // 01" passes 02, which is taken, and gives 03; "Verse" passes "Verse 1" and gives "Verse 2",
    // since "Verse 02" is another name. "Intro" is free and stays.
    const std::pair<const char*, const char*> cases[] {
        { "Verse 01", "Verse 03" }, { "Verse", "Verse 2" },   { "Verse 9", "Verse 10" },
        { "Intro", "Intro" },       { "Verse 00", "Verse " }, { "99999999999999999999999", "99999999999999999999999" },
    };

    for (const auto& [variant, expected] : cases)
        EXPECT_EQ (library.suggestVariantName (makeRecord ({ { "b", variant } }), "Mine", "2"), expected);

    // Names are only compared within a collection. "Mine" has no variants in collection "1", so a
    // record without a variant gets the default.
    EXPECT_EQ (library.suggestVariantName (makeRecord(), "Mine", "1"), "Verse");
}
} // namespace
} // namespace quarvel

namespace quarvel
{
namespace
{
// Gives each test a library file at one fixed path, which several library instances can open at
// the same time.
struct StoredBeats : testing::Test
{
    static juce::var beat (const char* name, const char* variant)
    {
        return makeRecord ({ { "y", name }, { "c", "2" }, { "b", variant }, { "g", parseJson (R"(["2411111111"])") } });
    }

    static juce::StringArray variantsOf (const BeatLibrary& library, const char* name)
    {
        juce::StringArray variants;

        // Sorted, so that the tests don't depend on the order in which beats were stored or
        // merged. The lookup goes by name alone and takes in variants from different collections.
        for (const auto& preset : library.getVariants (name))
            variants.add (BeatLibrary::variantOf (preset));

        variants.sort (false);
        return variants;
    }

    Settings settings;
    const juce::File file = juce::File::getSpecialLocation (juce::File::userHomeDirectory).getChildFile ("beats.json");
};

TEST_F (StoredBeats, InstancesThatSaveInTurnKeepEveryBeat)
{
    // Both instances load before either saves, so `second` has never seen "A". It has to read the
    // file again while saving, or it would write "A" away.
    BeatLibrary first { settings, file }, second { settings, file };
    ASSERT_TRUE (first.savePreset (beat ("Mine", "A")).wasOk());
    ASSERT_TRUE (second.savePreset (beat ("Mine", "B")).wasOk());
    EXPECT_EQ (variantsOf (second, "Mine").joinIntoString ("|"), "A|B") << "a save takes in what others stored";

    const BeatLibrary third { settings, file };
    EXPECT_EQ (variantsOf (third, "Mine").joinIntoString ("|"), "A|B");
    // 102 built-in presets and the two saved ones, which holds only if the file had no beats when
    // the test began.
    EXPECT_EQ (third.getDefaultBeats().size(), 104) << "after the built-in presets";
    EXPECT_EQ (BeatData::fromVar (third.buildPattern (BeatLibrary::idOf (third.getVariants ("Mine")[0]))).numTracks, 1);
    EXPECT_FALSE (file.loadFileAsString().contains ("\"id\"")) << "ids belong to one instance's list";
}

TEST_F (StoredBeats, WhatCannotBeReadIsSkippedAndNamed)
{
    // Messages count entries from 1 and cover every entry that fails, while the valid "Fine" beat
    // beside them loads without one. Only the beginning is compared, so a message may go on with
    // further detail.
    const std::pair<const char*, const char*> cases[] {
        { "{\"beats\": [", "The file is no beat library" },
        { R"({"beats": [7, {"y": "Mine", "g": "x"}, {"y": 3, "g": []}, {"y": "Mine", "b": "Fine", "g": []}]})",
          "Beat 1: not an object\nBeat 2: no list of tracks\nBeat 3: \"y\" is no text" },
        { R"({"collections": [{"name": "No id"}], "beats": []})", "Collection 1: no id, or one that is taken" },
    };

    for (const auto& [text, expected] : cases)
    {
        ASSERT_TRUE (file.replaceWithText (text));
        BeatLibrary library { settings, file };
        const auto skipped = library.takeSkipped();
        EXPECT_TRUE (skipped.joinIntoString ("\n").startsWith (expected)) << skipped.joinIntoString ("\n");
        EXPECT_TRUE (library.takeSkipped().isEmpty()) << "reported once";
        EXPECT_GE (library.getDefaultBeats().size(), 102) << text;
    }

    EXPECT_EQ (variantsOf (BeatLibrary { settings, file }, "Mine").joinIntoString ("|"), "");

    // Here the file as a whole can't be parsed, so nothing in it could be carried over. The save
    // must fail and leave the bytes alone, while the new beat lives on in memory.
    ASSERT_TRUE (file.replaceWithText ("{\"beats\": ["));
    BeatLibrary library { settings, file };
    EXPECT_TRUE (library.savePreset (beat ("Mine", "A")).failed()) << "a damaged file is not written over";
    EXPECT_EQ (file.loadFileAsString(), "{\"beats\": [");
    EXPECT_EQ (variantsOf (library, "Mine").joinIntoString ("|"), "A") << "the beat stays for this instance";
}
TEST_F (StoredBeats, AFileThatBeginsWithAByteOrderMarkIsRead)
{
    // The three bytes are the UTF-8 byte order mark. The text is written as raw data, so they
    // reach the disk exactly as given.
    const std::string text = "\xef\xbb\xbf{\"beats\": [{\"y\": \"Mine\", \"b\": \"A\", \"g\": [\"2411111111\"]}]}";
    ASSERT_TRUE (file.replaceWithData (text.data(), text.size()));

    BeatLibrary library { settings, file };
    EXPECT_EQ (library.takeSkipped().joinIntoString ("\n"), "");
    EXPECT_EQ (variantsOf (library, "Mine").joinIntoString ("|"), "A");

    ASSERT_TRUE (library.savePreset (beat ("Mine", "B")).wasOk());
    EXPECT_EQ (variantsOf (BeatLibrary { settings, file }, "Mine").joinIntoString ("|"), "A|B");
}

TEST_F (StoredBeats, BeatsOfOneNameCollectionAndVariantAreOne)
{
    const auto taken = "Collection 2: no id, or one that is taken";
    const auto twice = "Beat 2: the same name, variant and collection as a beat before it";
    // Each case puts a second beat beside {"y": "Mine"}. Identity is the exact name, collection
    // and variant: a change of case or a trailing space makes another beat, while leaving out "c"
    // and "b" equals writing "1" and "Verse". The last case matches a built-in preset, so only
    // "Mine" is added and nothing is reported.
    const struct
    {
        const char* second; ///< beside {"y": "Mine"}
        int added;          ///< presets that the file adds to the library
        bool same;
    } cases[] {
        { R"({"y": "Mine", "c": "1", "b": "Verse", "g": ["2411111111"]})", 1, true }, // the defaults written out
        { R"({"y": "mine", "g": []})", 2, false },
        { R"({"y": "Mine ", "g": []})", 2, false },
        { R"({"y": "Mine", "b": "verse", "g": []})", 2, false },
        { R"({"y": "Mine", "c": "7", "g": []})", 2, false },
        { R"({"y": "Hi-Hat", "b": "Verse 01", "g": []})", 1, false }, // a built-in preset keeps its place
    };

    for (const auto& [second, added, same] : cases)
    {
        SCOPED_TRACE (second);
        // The ids "7" and 7 count as the same, so the second collection is reported in every case,
        // whichever beat is being tried.
        ASSERT_TRUE (file.replaceWithText (R"({"collections": [{"id": "7", "name": "A"}, {"id": 7, "name": "B"}],)"
                                           + juce::String (R"( "beats": [{"y": "Mine", "g": []}, )") + second + "]}"));

        BeatLibrary library { settings, file };
        EXPECT_EQ (library.takeSkipped().joinIntoString ("\n"), same ? taken + juce::String ("\n") + twice : taken);
        EXPECT_EQ (library.getDefaultBeats().size(), 102 + added);
    }
}

TEST_F (StoredBeats, EntriesThatCannotBeUsedGoBackByteForByte)
{
    // Stray bytes, the character 0 and half a character, which no text here holds; layout and numbers, which a parsed
    // value would write in a way of its own.
    const std::string collections[] { R"({"id": "c\u0000", "name": "Zero"})", R"({"name":  "No id"})" };
    // In order: bytes that are not UTF-8, an escaped character 0, half of a surrogate pair, and an
    // array whose numbers and spacing would change if they were parsed and written again.
    const std::string beats[] {
        "{\"y\": \"caf\xe9 \xff\", \"g\": 5}",
        R"({"y": "Zero", "c": "c\u0000", "g": []})",
        R"({ "y":"Half \ud83c", "g": [] })",
        "[1e999,  0.10,\n\t-0]",
    };
    const auto join = [] (const auto& entries, const std::string& last)
    {
        std::string list;

        for (const auto& entry : entries)
            list += entry + ", ";

        return list + last;
    };
    // The usable collection and beat come last in their lists, behind all the faulty entries, so
    // they load only if reading goes on past each of those.
    const auto text = "{\"collections\": [" + join (collections, R"({"id": "7", "name": "Mine"})") + "],\n\"beats\": ["
                      + join (beats, R"({"y": "Mine", "c": "7", "b": "A", "g": []})") + "]}";
    ASSERT_TRUE (file.replaceWithData (text.data(), text.size()));

    const auto expectedSkips = "Collection 1: holds the character 0\nCollection 2: no id, or one that is taken\n"
                               "Beat 1: no list of tracks\nBeat 2: holds the character 0\n"
                               "Beat 3: holds half of a character\nBeat 4: not an object";
    // Both instances read the six unusable entries and both save. The second save must not add its
    // own copies to those that the first one wrote back.
    BeatLibrary first { settings, file }, second { settings, file };
    EXPECT_EQ (first.takeSkipped().joinIntoString ("\n"), expectedSkips);
    ASSERT_TRUE (first.savePreset (beat ("Mine", "B")).wasOk());
    ASSERT_TRUE (second.savePreset (beat ("Mine", "C")).wasOk());

    juce::MemoryBlock saved;
    ASSERT_TRUE (file.loadFileAsData (saved));
    const std::string_view bytes (static_cast<const char*> (saved.getData()), saved.getSize());

    for (const auto& entries : { std::span<const std::string> (collections), std::span<const std::string> (beats) })
        for (const auto& entry : entries)
        {
            // When nothing is found, `at + 1` wraps round to 0 and the second search covers the
            // whole text again, so it reports no duplicate by mistake.
            const auto at = bytes.find (entry);
            EXPECT_NE (at, bytes.npos) << entry;
            EXPECT_EQ (bytes.find (entry, at + 1), bytes.npos) << "kept once: " << entry;
        }

    BeatLibrary third { settings, file };
    // Only the number of messages is compared, because a save moves the usable entries to the
    // front and so changes the positions that the messages name.
    EXPECT_EQ (third.takeSkipped().size(), 6) << "the entries that could be used now come first";
    // "A" belongs to collection "7" of the file, "B" and "C" to collection "2". That "A" is found
    // shows that its collection was saved along with it.
    EXPECT_EQ (variantsOf (third, "Mine").joinIntoString ("|"), "A|B|C");
    EXPECT_GE (third.getCollectionNames().indexOf ("Mine"), 0);
}
} // namespace
} // namespace quarvel

namespace quarvel
{
namespace
{
// Each case sets one oddity beside the ordinary beat `mine`, then loads, saves and loads again.
// The ordinary beat has to load every time, and the odd text has to be in the saved file exactly
// once.
TEST_F (StoredBeats, AnOddPartOfTheFileCostsOnlyItselfAndIsKeptThroughASave)
{
    const std::string mine = R"({"y": "Mine", "c": "2", "b": "A", "g": []})";
    const auto nested = [] (int depth) { return std::string (depth, '[') + "7" + std::string (depth, ']'); };
    // `mine` goes first, which is why the messages speak of "Beat 2".
    const auto inBeats = [&] (const std::string& odd) { return R"({"beats": [)" + mine + ", " + odd + "]}"; };
    const auto unreadable = "Beat 2: is no JSON that can be read, or nests too deeply";
    // The zero is appended as a single character, since a conversion from a plain literal would
    // end at it.
    const auto zero = std::string (R"({"y": "Zero)") + '\0' + R"(", "g": []})";

    // An entry can load and still be kept as raw text, as with the key given twice: the beat is
    // offered with its last value, "Two", while the file keeps both. Not-a-number values load too,
    // but are written back as quoted text. Of two lists with one key, only the last is read.
    const struct
    {
        const char* what;
        std::string file;
        std::vector<std::string> kept; ///< in the file after a save, once each
        const char* loads;             ///< the odd beats that load, with their variants
        const char* said = "";         ///< what the library says that it could not use
    } cases[] {
        { "a character 0 in a text", inBeats (zero), { zero }, "", "Beat 2: holds the character 0" },
        { "NaN and infinity",
          inBeats (R"({"y": "Odd", "v": NaN, "g": [{"n": -Infinity, "d": [Infinity]}]})"),
          { R"("v": "NaN")", R"("n": "-Infinity")" },
          "Odd Verse" },
        { "a value nested 62 deep",
          inBeats (R"({"y": "Deep", "g": [], "x": )" + nested (62) + "}"),
          { nested (62) },
          "Deep Verse" },
        { "a value nested 100 deep",
          inBeats (R"({"y": "Deeper", "g": [], "x": )" + nested (100) + "}"),
          { R"({"y": "Deeper", "g": [], "x": )" + nested (100) + "}" },
          "",
          unreadable },
        { "an entry that is no JSON",
          inBeats (R"({"y": "Typo", "g": [}})"),
          { R"({"y": "Typo", "g": [}})" },
          "",
          unreadable },
        { "keys of a later version",
          R"({"version": 3, "beats": [)" + mine + R"(], "later": {"a": [1, 2]}})",
          { R"("version": 3)", R"("later": {"a": [1, 2]})" },
          "" },
        { "a list given twice",
          R"({"beats": [{"y": "Old", "g": []}], "beats": [)" + mine + "]}",
          { R"("beats": [{"y": "Old", "g": []}])" },
          "",
          R"(The file holds "beats" more than once: only the last is read, and the others are kept as they are)" },
        { "a key given twice in a beat",
          inBeats (R"({"y": "Twice", "b": "One", "b": "Two", "g": []})"),
          { R"({"y": "Twice", "b": "One", "b": "Two", "g": []})" },
          "Twice Two",
          "Beat 2: holds a key twice, of which the last is read; it is kept as it is" },
        { "a beat given twice",
          inBeats (R"({"y": "Mine", "c": "2", "b": "A", "g": ["2411111111"]})"),
          { R"({"y": "Mine", "c": "2", "b": "A", "g": ["2411111111"]})" },
          "",
          "Beat 2: the same name, variant and collection as a beat before it" },
    };

    // Which of the odd beats the library offers.
    const auto userBeats = [] (const BeatLibrary& library)
    {
        juce::StringArray names;

        // The fixed order of names makes the joined text predictable. A beat without "b" appears
        // as "Verse".
        for (const auto* name : { "Zero", "Odd", "Deep", "Deeper", "Typo", "Old", "Twice" })
            for (const auto& preset : library.getVariants (name))
                names.add (name + juce::String (" ") + BeatLibrary::variantOf (preset));

        return names.joinIntoString ("|");
    };

    for (const auto& [what, text, kept, loads, said] : cases)
    {
        SCOPED_TRACE (what);
        ASSERT_TRUE (file.replaceWithData (text.data(), text.size()));

        BeatLibrary library { settings, file };
        EXPECT_EQ (variantsOf (library, "Mine").joinIntoString ("|"), "A");
        EXPECT_EQ (userBeats (library), loads);
        EXPECT_EQ (library.takeSkipped().joinIntoString ("\n"), said);
        // Unlike a file that is cut off, one with odd parts can still be saved to, because those
        // parts are carried over as text.
        EXPECT_TRUE (library.savePreset (beat ("Mine", "New")).wasOk());

        juce::MemoryBlock saved;
        ASSERT_TRUE (file.loadFileAsData (saved));
        const std::string_view bytes (static_cast<const char*> (saved.getData()), saved.getSize());

        for (const auto& part : kept)
        {
            const auto at = bytes.find (part);
            EXPECT_NE (at, bytes.npos) << part.substr (0, 60) << "\n" << bytes.substr (0, 400);
            EXPECT_EQ (bytes.find (part, at + 1), bytes.npos) << "kept once: " << part.substr (0, 60);
        }

        // A fresh instance must offer the same odd beats as before the save, so writing them back
        // has not changed how they are read.
        const BeatLibrary again { settings, file };
        EXPECT_EQ (variantsOf (again, "Mine").joinIntoString ("|"), "A|New");
        EXPECT_EQ (userBeats (again), loads);
    }
}
} // namespace
} // namespace quarvel
