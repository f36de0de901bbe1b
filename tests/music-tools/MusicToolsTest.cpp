/*
 * Tests how tempo, key, instrument and a short pad name are derived from file names, folders,
 * lengths and embedded data. Most tests are tables of an input and its expected result, and a
 * failure often prints the input. The small steps come first, such as cleaning names or finding a
 * tempo, and the last tests run the complete analysis of a path. Many rows record which of several
 * competing rules wins, so reordering rules can change results far from the edited one.
 */
#include "music-tools/InstrumentCode.h"
#include "music-tools/Tools.h"

#include <gtest/gtest.h>

namespace quarvel
{
namespace
{
using namespace InstrumentCode;

// A table that can be written directly in the head of a loop, with the input first and the
// expected result second.
template <typename Expected>
using Cases = std::initializer_list<std::pair<const char*, Expected>>;

TEST (MusicTools, BuiltInSelfTestIsRegisteredAndPasses)
{
    // This is a copy, so removing entries leaves the global list of tests untouched.
    auto tests = juce::UnitTest::getAllTests();
    tests.removeIf ([] (auto* test) { return test->getName() != "Modules/Tools testing"; });

    juce::UnitTestRunner runner;
    runner.runTests (tests);

    // Without this check, a test that was never registered would pass, since the loop below would
    // have nothing to look at.
    ASSERT_EQ (runner.getNumResults(), 3);
    for (int i = 0; i < runner.getNumResults(); ++i)
        EXPECT_EQ (runner.getResult (i)->failures, 0);

    EXPECT_EQ (Tools::getNoteName (-1), "");
}

TEST (MusicTools, KeyCodesAndFreeFormKeyTexts)
{
    EXPECT_EQ (keyTable().size(), 68u);
    EXPECT_EQ (keyCodeForName ("Bbm7"), 76);
    EXPECT_EQ (keyNameForCode (22), "C#m");
    // The codes have gaps, and a code without a key gives an empty name.
    EXPECT_EQ (keyNameForCode (18), "");

    // C#m and Dbmin are the same key in sound but keep separate codes for their spelling.
    // Surrounding spaces are ignored, whereas a root in lower case or an unknown letter gives 0.
    for (const auto& [text, code] : Cases<int> { { "", 0 },
                                                 { "C#m", 22 },
                                                 { "Dbmin", 23 },
                                                 { " Eb ", 6 },
                                                 { "Cmaj", 1 },
                                                 { "Am7", 14 },
                                                 { "Amin7", 34 },
                                                 { "am", 0 },
                                                 { "Hm", 0 },
                                                 { "b", 0 } })
        EXPECT_EQ (parseKeyName (text), code) << text;
}

TEST (MusicTools, KeysInFileNames)
{
    // A key needs a capital root and does not count at the very start of the name. With several
    // keys, the winner is neither simply the first nor the last: C and Am give Am, but C, D and Am
    // give C.
    for (const auto& [name, key] : Cases<const char*> { { "Pad_Amin.wav", "Am" },
                                                        { "Pad_am.wav", "" },
                                                        { "Am_Pad.wav", "" },
                                                        { "Pad_C_Am.wav", "Am" },
                                                        { "Pad_C_D_Am.wav", "C" },
                                                        { "Synth_Gm_D#_A#_F_Gmin.wav", "D#" },
                                                        { "Lead Cmaj7.wav", "C7" },
                                                        { "Lead-FMinor7.wav", "Fm7" } })
        EXPECT_EQ (Tools::analyseFileName (name, 0).key, key) << name;
}

TEST (MusicTools, CleansNames)
{
    EXPECT_EQ (Tools::normaliseName ("Kick (Hard) Mix!"), "Kick_Hard_Mix_");
    // Digits are split from letters, and the token that repeats the given tempo of 120 is dropped.
    EXPECT_EQ (Tools::cleanTokens ("Drums_Kick01_120bpm_", 120), "Drums_Kick_01");
    // Plurals go with their word, here Kicks along with Kick and below Boxes along with Box.
    EXPECT_EQ (Tools::removeWords ("Deep_Kicks_Kick_01", { "kick" }), "Deep_01");
    EXPECT_EQ (Tools::removeWords ("Boxes_Box_", { "box" }), "");

    // Words are split where a capital follows a small letter, even in DnB. "Loop" is cut out
    // inside a longer word as well, which leaves only the "y" of "Loopy".
    for (const auto& [text, cleaned] : Cases<const char*> { { "Kick_DeepBass_01_", "Kick_Deep_Bass_01" },
                                                            { "ABC_DnB_Syn_Bass_1_", "ABC_Dn_B_Syn_Bass_1" },
                                                            { "Loopy_Pad_", "y_Pad" },
                                                            { "Kick_(4)_Hard", "Kick_Hard" } })
        EXPECT_EQ (Tools::cleanTokens (text, 0), cleaned);

    // Both kinds of separator work, and at most two folder names are joined. A folder directly
    // below the root yields nothing.
    for (const auto& [path, text] : Cases<const char*> { { R"(D:\media\Loops\Drums\kick.wav)", "Loops_Drums" },
                                                         { "/media/Drums/kick.wav", "media_Drums" },
                                                         { "Loops/Drums/kick.wav", "Loops" },
                                                         { "/Drums/kick.wav", "" },
                                                         { "kick.wav", "" } })
        EXPECT_EQ (Tools::parentFolderText (path), text);
}

TEST (MusicTools, TempoFromPaths)
{
    // Numbers such as 2024, 300 and 0120 are passed over. 4294967416 is 2^32 + 120 and would turn
    // into 120 if it wrapped around in 32 bits. In a folder name, a number counts when "bpm"
    // follows it, as 124 does and 99 does not.
    for (const auto& [path, bpm] : Cases<int> { { "Drums 128 BPM.wav", 128 },
                                                { "Beat_120bpm_01.wav", 120 },
                                                { "120bpm_Loop.wav", 0 },
                                                { "Loop_2024_95.wav", 95 },
                                                { "Loop_100_140.wav", 100 },
                                                { "Loop_0120.wav", 0 },
                                                { "Loop_300.wav", 0 },
                                                { "Take_4294967416.wav", 0 },
                                                { "/Samples/House_124_bpm_Pack/Kick.wav", 124 },
                                                { "/Samples/Pack 99 of many/Kick.wav", 0 } })
        EXPECT_EQ (Tools::parseBpm (path, 0), bpm) << path;

    // The second argument settles which of two possible tempos is meant; with 0 the first one was
    // taken.
    EXPECT_EQ (Tools::parseBpm ("Loop_100_140.wav", 140), 140);
}

TEST (MusicTools, TempoFromLengthAndMetadata)
{
    // The length is taken as one bar of four beats, so 2 s gives 240 / 2 = 120, and 1.9 s is
    // rounded to 126.32. Slow results are doubled into range: 600 s gives 0.4, which after seven
    // doublings is 51.2. At 0.5 s the result would be 480, and 0 is returned instead.
    for (const auto& [seconds, bpm] :
         { std::pair { 2.0, 120.0 }, { 3.0, 80.0 }, { 1.9, 126.32 }, { 0.5, 0.0 }, { 0.0, 0.0 }, { 600.0, 51.2 } })
        EXPECT_DOUBLE_EQ (Tools::bpmFromLoopLength (seconds), bpm);

    // Name, embedded tempo and length are weighed against each other, with 100 as the fallback.
    // Over 8 s, an embedded 120 beats the 95 in the name. Over 7.3 s, which is four bars at about
    // 131.5, the length corrects 120 to 131. At 0.3 s the length decides nothing, so 120 or the
    // fallback stays.
    const struct
    {
        const char* name;
        int metadataBpm;
        double seconds, expected;
    } guesses[] {
        { "a_120", 90, 8.0, 120 }, { "a_95", 0, 8.0, 95 }, { "a_95", 120, 8.0, 120 }, { "a", 120, 7.3, 131 },
        { "a_95", 90, 7.3, 90 },   { "a", 0, 0.3, 100 },   { "a", 120, 0.3, 120 },    { "a", 250, 8.0, 100 }
    };

    for (const auto& guess : guesses)
        EXPECT_EQ (Tools::guessBpm (guess.name, guess.metadataBpm, 100, guess.seconds), guess.expected);
}

TEST (MusicTools, EarlierInstrumentRulesShadowLaterOnes)
{
    // Short codes need a word boundary, so "BD_01" is a kick and "abd_01" is nothing. Where
    // several words match, the order of the rules decides and not their place in the text:
    // "Sub_Bass_Drum" is a kick despite the bass in it.
    for (const auto& [text, code] : Cases<int> { { "BD_01", kick },
                                                 { "abd_01", none },
                                                 { "Snare_Top", snare },
                                                 { "HH_Open", hiHat },
                                                 { "Sub_Bass_Drum", kick },
                                                 { "Subtle_Bass", bass },
                                                 { "Bridge_Pad", ride },
                                                 { "Sharp_Lead", arpeggio },
                                                 { "Reverb_Tail", none },
                                                 { "Reverse_Vocal", vocal },
                                                 { "Orch_Hit", orchestraHit },
                                                 { "Brush_Kick_Snare", brushedDrums },
                                                 { "SD_Clsd", closedHiHat } })
        EXPECT_EQ (Tools::instrumentFromWords (text, false, false), code) << text;

    // The first flag changes which rule applies: the same text was a closed hi-hat above.
    EXPECT_EQ (Tools::instrumentFromWords ("SD_Clsd", true, false), snare);
    EXPECT_EQ (Tools::instrumentFromWords ("Break", true, true), none);
}

TEST (MusicTools, AKeyMakesGroovesAndBellsMelodic)
{
    EXPECT_EQ (Tools::getInstrumentIcon (groove, ""), 43);
    EXPECT_EQ (Tools::getInstrumentIcon (groove, "Am"), 192);
    EXPECT_EQ (Tools::getInstrumentGroup (bell, ""), 3);
    EXPECT_EQ (Tools::getInstrumentGroup (bell, "C"), 6);
    // Not every instrument reacts to a key; this one keeps its group.
    EXPECT_EQ (Tools::getInstrumentGroup (107, "C"), 1);
    // A code outside the table gives icon 0.
    EXPECT_EQ (Tools::getInstrumentIcon (-1, ""), 0);
}

TEST (MusicTools, AnalysesTheSampleTable)
{
    for (const auto& row : fileNameTestCases())
    {
        const auto info = Tools::analyseFileName (row.path, 100);
        // The three results are compared as one tuple, so a failure reports them together.
        EXPECT_EQ (std::tie (info.bpm, info.type, info.key),
                   std::tie (row.expectedBpm, row.expectedType, row.expectedKey))
            << row.path;
    }
}

TEST (MusicTools, BuildsPadNamesAndAsksFoldersWhenTheNameIsVague)
{
    // The name is built from the short form of the type, the key, a remaining word and the number,
    // so "01_F#m_Chords_Lush" becomes "MUS F#m 1". "take" says nothing about the sound, so its
    // folders supply both the snare and the loop. "loop" has to stand as a word of its own, which
    // it does in "Kick.loop" but not in "Kickloop1".
    const struct
    {
        const char* path;
        int type;
        const char* name;
        bool loop;
    } cases[] {
        { "Percussion Loop_Bbm_134bpm_9.aif", percussion, "PRC Bbm 9", true },
        { "x/Drum Loops/Snare/take.wav", snare, "SN take", true },
        { "Kick Deep Punchy 2.wav", kick, "BD Deep 2", false },
        { "01_F#m_Chords_Lush.wav", music, "MUS F#m 1", false },
        { "Kick.loop.wav", kick, "BD", true },
        { "Kickloop1.wav", kick, "BD 1", false },
        { "/x/Kicks/Bass/Drum 3.wav", kick, "BD 3", false },
        { "/x/Kicks/Bass/Perc 3.wav", bass, "BS Perc 3", false },
        { "", none, "", false },
    };

    for (const auto& expected : cases)
    {
        const auto info = Tools::analyseFileName (expected.path, 100);
        EXPECT_EQ (info.type, expected.type) << expected.path;
        EXPECT_EQ (info.name, expected.name);
        EXPECT_EQ (info.loop, expected.loop) << expected.path;
    }
}
} // namespace
} // namespace quarvel
