/*
 * Opens files and folders into boxes and checks which boxes they land in, what is reported as
 * skipped, and whether a sample is recognised as a loop and fitted to the project's tempo. Files
 * go through opening first, and the boxes that this returns are then handed to loop detection, as
 * a drop on the grid does. Evidence comes from the file name, the length, the sound itself and
 * stored descriptions. The last test checks the guess about bars by itself, without a loader.
 */
#include "LoaderFixture.h"
#include "samples/InstrumentCategories.h"
#include "samples/boxes/SampleDescription.h"
#include "samples/metadata/MetadataWriter.h"

namespace quarvel
{
namespace
{
using testing::ElementsAre;

// Four bars of four beats at 90 BPM: 16 × 60 / 90 seconds.
constexpr double fourBarsAt90 = 32.0 / 3.0;

struct Opening : test::LoaderFixture
{
    /** What the grid does with dropped files. */
    void drop (const juce::Array<juce::File>& files)
    {
        auto done = false;
        // Detection answers later, so the call is followed by a wait that lets the callback run.
        tools.autoConvertToLoopsAsync (open (1, BoxKind::sample, files).boxIds, [&] { done = true; });
        ASSERT_TRUE (test::waitUntil ([&] { return done; }));
    }
};

TEST_F (Opening, FillsTheFreeBoxesAndReportsWhatWasTooLong)
{
    context.boxes.setBox (10, Box::makeRecord (BoxKind::note));
    context.boxes.setBox (12, Box::makeRecord (BoxKind::beat));

    // The box asked for, 10, is taken although it holds a note, but box 12 on the way keeps its
    // beat and is passed over. The file of 40 seconds is refused and uses up no box, while 32
    // seconds are still accepted.
    const auto opened =
        open (10, BoxKind::sample,
              { writeTone ("Long.wav", 40.0), writeTone ("Kick.wav"), writeTone ("b.wav"), writeTone ("c.wav", 32.0) });

    EXPECT_THAT (opened.boxIds, ElementsAre (10, 11, 13));
    EXPECT_EQ (opened.skipped.tooLong, juce::StringArray ("Long"));
    // The first result describes the first file that was loaded, not the first in the list.
    EXPECT_EQ (opened.first.fileName + "|" + opened.first.extension, "Kick|.wav");
    EXPECT_EQ (instrumentCategoryName (box (10).instrument()), "Kick");
    EXPECT_TRUE (box (10).kind() == BoxKind::sample && box (10).volume() == 100 && ! box (10).has (boxKey::bpm));
    EXPECT_EQ (box (12).kind(), BoxKind::beat);
    EXPECT_NE (slot (13), nullptr);
}

TEST_F (Opening, AnUnreadableSampleLeavesAGapAndALoopDoesNot)
{
    const juce::Array files { test::home().getChildFile ("missing.wav"), writeTone ("a.wav"), writeTone ("b.wav") };
    setBox (64, BoxKind::sample, files[2]);
    loadAll();
    const auto before = slot (64);

    // As samples, the files keep their places: the missing one would have gone to box 64, which
    // keeps its old audio, and the others follow in 65 and 66.
    const auto samples = open (64, BoxKind::sample, files);
    EXPECT_THAT (samples.boxIds, ElementsAre (65, 66));
    EXPECT_FALSE (samples.first.processed);
    EXPECT_EQ (slot (64), before);

    // As loops, the readable files close up, so they fill boxes 1 and 2.
    EXPECT_THAT (open (1, BoxKind::loop, files).boxIds, ElementsAre (1, 2));

    // Only one box is left. The unreadable file does not use it up, a.wav gets it, and b.wav is
    // reported as having no room.
    const auto atTheEnd = open (numBoxes, BoxKind::loop, files);
    EXPECT_THAT (atTheEnd.boxIds, ElementsAre (numBoxes));
    EXPECT_EQ (atTheEnd.skipped.unreadable, juce::StringArray ("missing.wav"));
    EXPECT_EQ (atTheEnd.skipped.noRoom, juce::StringArray ("b.wav"));
}

TEST_F (Opening, AFolderIsReadInNaturalOrderAndItsParentRemembered)
{
    // Natural order puts 2 before 10, where plain text order would not, and files in a subfolder
    // come after those beside it. Upper-case extensions count too, and the text file is passed
    // over.
    const juce::Array files { writeTone ("Samples/Kit/2.WAV"), writeTone ("Samples/Kit/10.aif"),
                              writeTone ("Samples/Kit/more/1.ogg") };
    test::home().getChildFile ("Samples/Kit/notes.txt").create();

    tools.openDirectory (1, BoxKind::sample, test::home().getChildFile ("Samples/Kit"), {});
    finishJobs();

    for (int i = 0; i < files.size(); ++i)
        EXPECT_EQ (context.fileOf (box (i + 1)), files[i]);

    EXPECT_TRUE (box (4).isEmpty());
    // The folder above the opened one is remembered, so that its neighbours are at hand next time.
    // Once it has been deleted, the answer is an empty file rather than a dead path.
    EXPECT_EQ (tools.getStartFolder(), test::home().getChildFile ("Samples"));

    tools.getStartFolder().deleteRecursively();
    EXPECT_EQ (tools.getStartFolder(), juce::File());
}

TEST_F (Opening, CallsBackWithNothingWhenCancelledOrRefused)
{
    std::vector<OpenedFiles> results;
    const auto keep = [&] (const OpenedFiles& opened) { results.push_back (opened); };

    tools.openFiles (1, BoxKind::loop, {}, keep);
    tools.openDirectory (1, BoxKind::loop, {}, keep);
    // Keeps the loader busy, so the next request is refused and its file is listed under busy.
    loader.requestClearCache();
    tools.openFiles (1, BoxKind::loop, { writeTone ("a.wav") }, keep);

    // All three callbacks have run without any wait for a job. The size is asserted because the
    // results are indexed below.
    ASSERT_EQ (results.size(), size_t { 3 });
    EXPECT_TRUE (std::ranges::none_of (results, [] (const auto& opened) { return opened.first.processed; }));
    EXPECT_TRUE (results[0].skipped.isEmpty() && results[1].skipped.isEmpty());
    EXPECT_EQ (results[2].skipped.busy, juce::StringArray ("a.wav"));
}

TEST_F (Opening, AFolderNamesTheAudioThatItLeavesOutOrThatItHasNone)
{
    writeTone ("Kit/Kick.wav");
    writeTone ("Kit/Snare.flac");
    test::home().getChildFile ("Notes/notes.txt").create();

    // A folder that yields a sample names the audio file it did not take, and a folder without any
    // audio is itself named as empty.
    for (const auto& [folder, leftOut, empty] :
         { std::tuple ("Kit", "Snare.flac", ""), std::tuple ("Notes", "", "Notes") })
    {
        OpenedFiles result;
        tools.openDirectory (1, BoxKind::sample, test::home().getChildFile (folder),
                             [&] (const OpenedFiles& opened) { result = opened; });
        finishJobs();

        EXPECT_EQ (result.skipped.leftOut.joinIntoString (""), leftOut);
        EXPECT_EQ (result.skipped.emptyFolders.joinIntoString (""), empty);
    }
}

TEST_F (Opening, ADroppedLoopFollowsTheProjectAndAKickStaysASample)
{
    drop ({ writeTone ("Funk_Loop_90_Am.wav", fourBarsAt90), writeTone ("Kick.wav"), writeTone ("Pad_120.wav", 4.0) });

    EXPECT_EQ (box (1).kind(), BoxKind::loop);
    // The file's 90 BPM against the project's 120 gives a ratio of 90 / 120 = 0.75, which turns
    // 10.67 seconds into 8. The pitch has to stay at 440 Hz.
    EXPECT_EQ (std::tuple (box (1).lengthBars(), box (1).originalBpm (0), box (1).bpm (0), box (1).tempoRatio()),
               std::tuple (4, 90.0, 120, 0.75));
    EXPECT_EQ (box (1).key(), 34);
    EXPECT_EQ (slot (1)->seconds, 8.0);
    EXPECT_NEAR (test::frequencyOf (slot (1)->buffer, rate), 440.0, 1.0);

    EXPECT_EQ (box (2).kind(), BoxKind::sample);
    // The pad is already at the project's tempo, so it becomes a loop without a ratio.
    EXPECT_TRUE (box (3).kind() == BoxKind::loop && ! box (3).has (boxKey::tempoRatio));
}

TEST_F (Opening, ALoopThatFadesOrBuildsIsStillALoop)
{
    // Four beats at 125 BPM: a hit and a swell. Its name gives no tempo, its length no whole number of bars, and it
    // ends in the swell: only the repetition tells it from a hit that rings out.
    constexpr double seconds = 7.6312, period = 4 * 60.0 / 125;
    const auto groove = [&] (const char* name, auto level)
    {
        auto audio = test::sine (440.0, seconds, rate);

        for (int i = 0; i < audio.getNumSamples(); ++i)
        {
            const auto t = i / rate, phase = std::fmod (t, period) / period;
            // The first half of each period decays from 1 to about 0.05, then the level jumps to
            // 0.5 and rises towards 1.
            const auto shape = phase < 0.5 ? std::exp (-phase * 6) : phase;
            audio.applyGain (i, 1, (float) (level (t) * shape));
        }

        return test::writeAudio (test::home().getChildFile (name), audio, rate);
    };

    // One file falls to about 0.15 of its level by the end, the other starts at about 0.02 and
    // reaches full level, so the repetitions resemble each other in shape but not in loudness.
    drop ({ groove ("Fading.wav", [&] (double t) { return std::exp (-t / 4.0); }),
            groove ("Building.wav", [&] (double t) { return std::exp ((t - seconds) / 2.0); }) });

    EXPECT_EQ (box (1).kind(), BoxKind::loop);
    EXPECT_EQ (box (2).kind(), BoxKind::loop);
}

TEST_F (Opening, TheFilesOwnDescriptionAndTheExplorerOverruleTheName)
{
    // With tempo conversion off, a file keeps the tempo it describes, 77, and gets no ratio.
    context.settings.set (setting::autoConvertTempo, false);
    const juce::Array files { writeTone ("a_loop_120.wav", 2.0), writeTone ("hit.flac"),
                              writeTone ("b_loop_120.wav", 2.0) };

    // The descriptions have to be in place before the drop. The names of the first and third file
    // both promise a loop at 120 BPM, but the written description and the cached explorer entry
    // keep them samples.
    writeSampleMetadata (files[0], {}, false);
    writeSampleMetadata (files[1], parseJson (R"({"name": "Mine", "obpm": 77, "group": 5, "color": 999})"), true);
    MediaExplorerFileData oneShot;
    oneShot.parsed = true;
    oneShot.loop = false;
    context.mediaInfoCache.store (files[2], oneShot, 0);

    drop (files);

    EXPECT_TRUE (box (1).kind() == BoxKind::sample && box (3).kind() == BoxKind::sample);
    EXPECT_EQ (std::tuple (box (2).name(), box (2).bpm (0), box (2).group()), std::tuple ("Mine", 77, 5));
    // The description asks for colour 999, and whatever the box ends up with has to be a valid
    // palette index.
    EXPECT_TRUE (isPaletteIndex (box (2)[boxKey::color]));
    EXPECT_FALSE (box (2).has (boxKey::tempoRatio));
}

TEST_F (Opening, DetectionLeavesAloneWhatItCannotOrMayNotConvert)
{
    const auto loop = writeTone ("loop_120.wav", 2.0);
    setBox (1, BoxKind::sample, test::home().getChildFile ("missing_loop_120.wav"));
    setBox (2, BoxKind::sample, loop);
    const auto before = jsonOf (1) + jsonOf (2);
    int calls = 0;

    // The callback comes even when nothing is converted, since callers such as a drop wait for it.
    tools.autoConvertToLoopsAsync ({ 1 }, [&] { ++calls; });
    tools.autoConvertToLoopsAsync ({ 2 }, [&] { ++calls; });
    ASSERT_TRUE (test::waitUntil ([&] { return calls == 2; }));

    tools.autoConvertToLoopsAsync ({ 2 }, [&] { ++calls; });
    // The data put back is equal, but the boxes are replaced between the request and the delivery
    // of messages. The caller must still be told, once, and the record must stay as it was.
    context.boxes.replace (context.boxes.copyData());
    test::deliverMessages();

    EXPECT_EQ (calls, 3);
    EXPECT_EQ (jsonOf (1) + jsonOf (2), before);
}

TEST_F (Opening, ABoxChangesKindOnlyWhenItCan)
{
    // One bar of four beats at 70 BPM.
    const auto file = writeTone ("groove_70.wav", 240.0 / 70);
    setBox (1, BoxKind::sample, file, R"({"tempoRatio": 2.0})");
    setBox (2, BoxKind::sample, file);
    setBox (3, BoxKind::sample, test::home().getChildFile ("missing.wav"));
    const auto missing = jsonOf (3);

    // A ratio of 2 would mean 35 BPM, but the tempo is held at 40, so the ratio becomes 70 / 40 =
    // 1.75. The audio made for 2 no longer fits and has to be reloaded.
    EXPECT_EQ (tools.convertBoxKind (1, BoxKind::loop), KindConversion::needsReload);
    EXPECT_EQ (std::tuple (box (1).bpm (0), box (1).tempoRatio(), box (1).lengthBars()), std::tuple (40, 1.75, 1));
    EXPECT_EQ (tools.convertBoxKind (2, BoxKind::loop), KindConversion::done);

    EXPECT_EQ (tools.convertBoxKind (1, BoxKind::sample), KindConversion::done);
    // Turning back into a sample keeps the ratio, so the audio can stay as it is, while the
    // original tempo and the group go.
    EXPECT_TRUE (box (1).has (boxKey::tempoRatio) && ! box (1).has (boxKey::obpm) && ! box (1).has (boxKey::group));

    // An unreadable file and an empty box cannot become loops, and the refused record has to stay
    // unchanged.
    EXPECT_EQ (tools.convertBoxKind (3, BoxKind::loop), KindConversion::impossible);
    EXPECT_EQ (tools.convertBoxKind (4, BoxKind::loop), KindConversion::impossible);
    EXPECT_EQ (jsonOf (3), missing);
}

TEST (SampleDescription, TakesAnOddExtraBarForATail)
{
    // A bar lasts 2 seconds at 120 BPM. Six seconds are 3 bars and count as 2 with a tail, and 18
    // seconds are 9 and count as 8. Seven bars are not one more than 2, 4 or 8, so 14 seconds stay
    // whole, whereas 7.9 seconds round to 4 bars but are not whole.
    const std::tuple<double, int, bool> cases[] { { 0.5, 1, false }, { 7.9, 4, false },  { 8.0, 4, true },
                                                  { 6.0, 2, false }, { 18.0, 8, false }, { 14.0, 7, true } };

    for (const auto& [seconds, bars, whole] : cases)
    {
        // The name supplies the tempo and the second argument the duration, so no audio is needed.
        const auto record = describeSample (juce::File ("/a/beat_120bpm.wav"), { .length = 1, .seconds = seconds }, {});
        EXPECT_EQ (std::pair (record.length, ! record.notWholeBars), std::pair (bars, whole)) << seconds;
    }
}
} // namespace
} // namespace quarvel
