/*
 * Drives the loop editor from opening a file through tempo, length and group changes to playback,
 * and compares the box record, the form and the playing position. The usual source is four bars at
 * 120 BPM, and playback advances only as far as a test runs the engine, so positions can be
 * checked almost to the sample. Changed knobs stay pending until they are applied or a conversion
 * takes them up, and loading goes on in the background, so tests wait for the loader before they
 * rely on new audio.
 */
#include "box-editors/audio/AudioEditorRig.h"

namespace quarvel::test
{
namespace
{
struct LoopBoxEditorTest : testing::Test, AudioEditorRig
{
    /** Four bars at 120 BPM. */
    juce::File writeLoop() { return writeAudio (home().getChildFile ("Bass 120 BPM.wav"), sine (220.0, 8.0)); }

    // The comma before the extra keys is added here, so the argument must not begin with one. The
    // project's tempo is set before the box is opened.
    void openLoop (const juce::String& keys = R"("length": 4, "bpm": 120)")
    {
        settings.set (setting::bpm, 120.0);
        open (1, R"({"type": 6, "vol": 100, "obpm": 120, "filePath": )"
                     + juce::JSON::toString (writeLoop().getFullPathName()) + ", " + keys + "}");
    }

    int position() const { return processor.samplePlayer.getBoxPosition (1); }
};

TEST_F (LoopBoxEditorTest, AnOpenedLoopIsConvertedToTheProjectsTempo)
{
    // The host and the project setting are given the same tempo, so it does not matter which of
    // them is consulted.
    playHead.bpm = 128.0;
    settings.set (setting::bpm, 128.0);
    select (1);
    clickText (frame(), "Loop");
    openFiles ("Load loop file(s)", { writeLoop() });

    EXPECT_FALSE (box (1).hasError());
    // The ratio is the source's tempo over the target's: 120 / 128 = 0.9375.
    EXPECT_EQ (box (1).tempoRatio(), 0.9375);
    EXPECT_EQ (box (1).lengthBars(), 4);
    EXPECT_EQ (box (1).bpm (0), 128);
    EXPECT_EQ (knob ("Tempo").getValue(), 128);
    EXPECT_EQ (field (1).getText(), "120");
    EXPECT_FALSE (canApply());

    // Four bars are 16 beats, and 16 x 60 / 128 = 7.5 seconds, or 360000 samples at 48 kHz.
    constexpr int pass = 360000; // 7.5 s
    clickTooltip (editor(), "Play loop");
    // Stops 100 samples before the end to see the loop still in its first pass. The next run
    // crosses the end and has to land a third of the way into the second.
    run (pass - 100);
    EXPECT_EQ (position(), pass - 100);
    run (100 + pass / 3);
    EXPECT_EQ (position(), pass / 3);
    ASSERT_TRUE (waitUntil ([this] { return findByTooltip (editor(), "Stop loop") != nullptr; }));
    snapshotWhenDrawn ("box-loop");
}

// The sample form shares the column, and has only its first row.
TEST_F (LoopBoxEditorTest, TheRightColumnsSelectsKeepTheirPlacesInBothForms)
{
    const auto expectInRow = [this] (int row, const char* tooltip)
    {
        // Setting the height to 0 on both sides leaves only left edge, top and width to be
        // compared. Row 3, for example, is at 237 + 84 = 321.
        auto& select = *findByTooltip (editor(), tooltip);
        EXPECT_EQ (editor().getLocalArea (&select, select.getLocalBounds()).withHeight (0),
                   juce::Rectangle (382, 237 + 28 * row, 60, 0))
            << tooltip;
    };

    openLoop (R"("length": 16, "bpm": 120, "key": 36, "group": 3)");
    expectInRow (3, "Key / Scale");
    expectInRow (4, "Sample group number");
    expectInRow (5, "Loop duration");
    snapshotWhenDrawn ("box-loop-form");

    open (2, sampleBoxOf ("tone.wav", 1000.0, 1.0, R"(, "key": 76)"));
    expectInRow (3, "Key / Scale");
    snapshotWhenDrawn ("box-sample-form");
}

TEST_F (LoopBoxEditorTest, AFolderFillsThisBoxAndTheNextWithLoops)
{
    const auto folder = home().getChildFile ("Loops");
    folder.createDirectory();
    // At 100 BPM, 2.4 seconds are 4 beats, or one bar, which lasts 2.0 seconds at the project's
    // 120. The other file's 4 seconds at 120 BPM make 8 beats, or two bars.
    writeAudio (folder.getChildFile ("Bass 100 BPM.wav"), sine (110.0, 2.4));
    writeAudio (folder.getChildFile ("Lead 120 BPM.wav"), sine (440.0, 4.0));

    openLoop();
    openFolder ("Load loops from folder", folder);

    EXPECT_EQ (field (1).getText(), "100");
    EXPECT_EQ (box (1).bpm (0), 120);
    EXPECT_NEAR (secondsOf (1), 2.0, 0.001);
    EXPECT_EQ (box (2).kind(), BoxKind::loop);
    EXPECT_EQ (box (2).lengthBars(), 2);
}

TEST_F (LoopBoxEditorTest, ACorrectedTempoIsSavedWithTheFileEvenWhileTheLoopIsStretched)
{
    // A ratio of 1.5 is 120 / 80: the loop plays slower than its source, so its stretched length
    // must not be used for counting bars.
    openLoop (R"("length": 4, "bpm": 80, "tempoRatio": 1.5, "group": 3)");
    type (1, "60");

    const auto reopened = saveMetadataAndReopen (2);
    EXPECT_EQ (reopened.originalBpm (0), 60.0);
    EXPECT_EQ (reopened.lengthBars(), 2);
}

TEST_F (LoopBoxEditorTest, BarsAreCountedInTheSourceWhateverTempoItPlaysAt)
{
    openLoop (R"("length": 4, "bpm": 80, "tempoRatio": 1.5)");

    // 39 is below the accepted range, so the box keeps its 120.
    type (1, "039");
    EXPECT_EQ (box (1).originalBpm (0), 120.0);

    // Eight seconds at 121 BPM are about 4.03 bars, which is rounded to 4.
    type (1, "121");
    EXPECT_EQ (box (1).lengthBars(), 4);

    // Eight seconds at 60 BPM are 8 beats, or two bars. The playing tempo stays at 80 until
    // something is applied.
    type (1, "60");
    EXPECT_EQ (box (1).lengthBars(), 2);
    EXPECT_EQ (box (1).bpm (0), 80);

    clickText (editor(), "Apply");
    // The corrected source tempo over the unchanged target: 60 / 80 = 0.75.
    EXPECT_EQ (box (1).tempoRatio(), 0.75);

    waitForLoader();
    // Switching the tempo knob off and applying returns the loop to the speed of its source.
    flip ("Tempo");
    clickText (editor(), "Apply");
    EXPECT_EQ (box (1).bpm (0), 60);
}

TEST_F (LoopBoxEditorTest, AnUnusualLengthIsKeptUntilTheTempoIsChanged)
{
    openLoop (R"("length": 14, "bpm": 120)");
    EXPECT_EQ (textOf (*findByTooltip (editor(), "Loop duration")), "14");

    // Entering the tempo field and leaving it without typing must not recount the bars, which
    // would turn 14 into 4.
    click (field (1));
    click (field (0));
    deliverMessages();
    EXPECT_EQ (box (1).lengthBars(), 14);

    choose ("Loop duration", "1");
    clickTooltip (editor(), "Play loop");
    // One bar at 120 BPM is 2 seconds, or 96000 samples, so the loop has to wrap there and stand
    // 500 samples into its second pass.
    run (96000 + 500);
    EXPECT_EQ (position(), 500);
}

TEST_F (LoopBoxEditorTest, AutoTriesEachGuessInTurnAndSkipsThoseItCannotUse)
{
    openLoop();
    settings.set (setting::bpm, 240.0);
    type (1, "90");

    // The button's caption moves on with each press, and clicking by caption therefore checks the
    // order as well, including the return to the first guess.
    const std::pair<const char*, int> steps[] { { "Auto L", 120 }, { "Auto A", 90 },  { "Auto D", 120 },
                                                { "Auto P", 90 },  { "Auto I", 120 }, { "Auto L", 120 } };

    for (const auto& [caption, bpm] : steps)
    {
        // Going back to 90 before each press makes a skipped guess visible: the value then stays
        // at 90 instead of becoming 120.
        type (1, "90");
        clickText (editor(), caption);
        EXPECT_EQ (box (1).originalBpm (0), bpm) << caption;
        EXPECT_EQ (box (1).bpm (0), bpm) << caption;
        EXPECT_EQ (field (1).getText(), juce::String (bpm)) << caption;
    }
}

TEST_F (LoopBoxEditorTest, WithTheHostPlayingALoopStartsOnTheNextBarAndMovesBetweenGroupsInTime)
{
    constexpr int bar = 96000;
    const auto& loopPlayer = processor.loopPlayer;

    openLoop();
    playHead.playing = true;
    // Leaves the host 4800 samples short of the next bar, which is where the sound has to begin.
    run (bar - 4800);

    click (*find<WaveformView>());
    clickTooltip (editor(), "Play loop");
    EXPECT_FALSE (isPlaying (1));
    // Until the bar arrives the loop is only queued as its group's next one, and the box does not
    // count as playing.
    ASSERT_TRUE (waitUntil ([&] { return loopPlayer.getGroup (1).next.isActive(); }));

    EXPECT_NEAR (run (9600).firstSound(), 4800, 2);

    choose ("Sample group number", "3");
    EXPECT_FALSE (loopPlayer.getGroup (1).current.isActive());
    EXPECT_EQ (loopPlayer.getGroup (3).current.loop.voiceId, 1);
    // 4800 of the 9600 samples came after the start. Standing at the same position in the new
    // group proves that the loop moved across without starting over.
    EXPECT_NEAR (position(), 4800, 2);

    select (2);
    EXPECT_TRUE (isPlaying (1));
}

TEST_F (LoopBoxEditorTest, AWaitingStartCanBeCalledOffAndBeginsAtOnceIfTheHostStops)
{
    openLoop();
    playHead.playing = true;
    // Puts the host inside a bar, so that Play has to wait and can be called off.
    run (4800);

    auto& play = *findByTooltip (editor(), "Play loop");
    click (play);
    // The button is dimmed while the start is pending; the second click cancels it and restores
    // the full opacity.
    ASSERT_TRUE (waitUntil ([&] { return play.getAlpha() < 1.0f; }));
    click (play);
    EXPECT_EQ (play.getAlpha(), 1.0f);

    click (play);
    // With the host stopped no next bar will come, so the queued start must not go on waiting for
    // it.
    playHead.playing = false;
    run (512);
    EXPECT_TRUE (waitUntil ([this] { return isPlaying (1); }));
}

TEST_F (LoopBoxEditorTest, ConvertingToASampleDropsPendingSettingsAndConvertingBackAppliesThem)
{
    openLoop();
    flip ("Hi Pass");
    clickTooltip (editor(), "Convert loop to single-shot sample");
    ASSERT_EQ (editor().kind, BoxKind::sample);
    // The filter was switched on but never applied, so converting to a sample leaves no trace of
    // it in the record.
    EXPECT_FALSE (box (1).has (boxKey::hpf));

    flip ("Lo Pass");
    clickTooltip (editor(), "Convert to loop");
    waitForLoader();
    ASSERT_EQ (editor().kind, BoxKind::loop);
    EXPECT_EQ (box (1).lowPass(), 640);
    // The loaded audio has to carry the key computed from the present record, so the new filter is
    // in the sound and not just in the settings.
    EXPECT_EQ (boxSlot (context, 1)->slotKey, makeSlotKey (sourceOf (context, box (1))));
}

TEST_F (LoopBoxEditorTest, MalformedValuesOverARealFileCanBeShownMendedAndRestoredOver)
{
    // Taken before any box is filled, so restoring it later has to empty box 1 again.
    const auto emptyProject = saveState();
    openLoop (
        R"("length": 1e9, "bpm": -4, "group": 99, "key": 62, "tempoRatio": 0, "transpose": 1e300, "lpf": "x", "out": -9)");

    // A conversion beyond reach is made at the nearest end, not refused.
    EXPECT_FALSE (box (1).hasError());
    EXPECT_EQ (std::pair (box (1).tempoRatio(), box (1).transpose()), std::pair (1.0 / 16, 36.0));
    snapshotWhenDrawn ("box-loop-malformed");

    flip ("Tempo");
    flip ("Pitch");
    clickTooltip (editor(), "Play loop");
    waitForLoader();
    EXPECT_TRUE (isPlaying (1) && ! box (1).hasError());

    flip ("Tempo");
    clickText (editor(), "Apply");
    // Restoring comes while a conversion has been started and another knob is still pending.
    // Neither may write into the emptied box afterwards or leave a voice behind.
    flip ("Hi Pass");
    restoreState (emptyProject);
    waitForLoader();
    EXPECT_EQ (shown(), nullptr);
    EXPECT_TRUE (box (1).isEmpty() && ! context.samples.hasBoxVoice (1));
}
} // namespace
} // namespace quarvel::test
