/*
 * Drops files on the launchpad grid and checks which boxes they fill, what the alert says about
 * those left out, and how loops are converted to the project's tempo. Loading runs as a job of the
 * processor's sampleLoader, so a test that needs the result drops the paths, waits for the spinner
 * to end and then reads the boxes, the alert or the audio. Pads count from 0 on the page shown,
 * while box ids count from 1 across the pages, so pad 0 of the first page is box 1.
 */
#include "GridFixture.h"
#include "box-editors/KindEditor.h"
#include "support/Mp3Files.h"

#include <map>
#include <set>

namespace quarvel::test
{
namespace
{
struct GridLoading : GridFixture
{
    // Audio at a steady level of 0.5. The name may hold a subfolder, which is made first.
    juce::String write (const juce::String& name, double seconds = 0.1, double rate = defaultRate)
    {
        const auto file = folder.getChildFile (name);
        file.getParentDirectory().createDirectory();
        return writeAudio (file, constant (0.5f, seconds, rate), rate).getFullPathName();
    }

    // Goes the way of a desktop drag, where JUCE asks a target about the files before it delivers
    // them. A failed assertion leaves only this helper, so the calling test runs on.
    void drop (const juce::StringArray& paths, int pad)
    {
        ASSERT_TRUE (launchpad.isInterestedInFileDrag (paths));
        launchpad.filesDropped (paths, centre (pad).x, centre (pad).y);
    }

    // A bar of four beats lasts 240 / bpm seconds, so 4 seconds at 120 count as 4 * 120 / 240 = 2
    // bars. The slot is used unchecked, so the box must have been loaded, and pad + 1 is its id on
    // the first page only.
    double barsOn (int pad, int bpm) const { return boxSlot (context, pad + 1)->length / defaultRate * bpm / 240.0; }
};
} // namespace

TEST_F (GridLoading, ADroppedFolderFillsTheEmptyBoxesInNaturalOrder)
{
    for (const auto* name : { "hit 10.wav", "hit 2.WAV", "hit 1.wav", "hit 3.ogg", "more/hit 4.aiff" })
        write (name);

    // A file other than audio is passed over without an alert when it comes with its folder.
    folder.getChildFile ("notes.txt").create();
    // Pages count from 0, so the first pad shown here is box 2 * 64 + 1 = 129.
    settings.set (setting::pageNo, 2);
    setBox (130, R"({"type": 3})");

    drop (folder.getFullPathName(), 0);
    EXPECT_TRUE (isSpinnerShown());
    ASSERT_TRUE (waitForSpinnerToEnd());

    juce::StringArray files;

    // Box 130 was taken, so the files go round it. The file of the subfolder comes last although 4
    // is lower than 10, as the folder's own files go first.
    for (const auto id : { 129, 131, 132, 133, 134 })
        files.add (context.fileOf (context.boxes.box (id)).getFileName());

    EXPECT_EQ (files.joinIntoString ("|"), "hit 1.wav|hit 2.WAV|hit 3.ogg|hit 10.wav|hit 4.aiff");
    EXPECT_EQ (shown (0)->box.kind, BoxKind::sample);
    EXPECT_EQ (alertTitle(), "");
}

TEST_F (GridLoading, TheBuiltInKitDropsAsOneShotsNamedAfterTheirDrums)
{
    constexpr int numDrums = 47;
    drop (builtDrumKit().getFullPathName(), 0);
    ASSERT_TRUE (waitForSpinnerToEnd());

    std::map<juce::String, Box> byFile;
    std::set<juce::String> names;

    for (int pad = 0; pad < numDrums; ++pad)
    {
        const auto box = boxOn (pad);
        EXPECT_EQ (box.kind(), BoxKind::sample) << box.name();
        EXPECT_FALSE (box.name().startsWith ("DRM")) << box.name();
        // Keyed by file name, so that the table below need not know on which pad a drum landed.
        byFile.emplace (context.fileOf (box).getFileNameWithoutExtension(), box);
        names.insert (box.name());
    }

    // The empty pad after the last drum shows that the kit holds no more files than expected. The
    // set drops duplicates, so its size shows that no two drums share a name.
    EXPECT_TRUE (boxOn (numDrums).isEmpty());
    EXPECT_EQ (names.size(), size_t { numDrums });

    // One of each family, and those whose names hold a number.
    const struct
    {
        const char* file;
        const char* name;
        int instrument;
    } drums[] { { "Acoustic Kick", "BD Acou", 1 },     { "Electric Snare", "SN Elec", 2 },
                { "Hand Clap", "CLP Hand", 3 },        { "Closed Hihat", "CHH", 10 },
                { "Open Hihat", "OHH", 11 },           { "Crash Cymbal 1", "CR Cymb 1", 20 },
                { "Crash Cymbal 2", "CR Cymb 2", 20 }, { "Ride Cymbal 2", "RID Cymb 2", 21 },
                { "Low Floor Tom", "TOM Low Fl", 30 }, { "Mute Triangle", "TRI Mute", 46 },
                { "Open Cuica", "CU Open", 48 },       { "Long Whistle FX", "FX Long Wh", 204 } };

    for (const auto& [file, name, instrument] : drums)
    {
        SCOPED_TRACE (file);
        ASSERT_TRUE (byFile.contains (file));
        EXPECT_EQ (byFile.at (file).name(), name);
        EXPECT_EQ (byFile.at (file).instrument(), instrument);
        EXPECT_NE (byFile.at (file).icon(), 0);
    }

    saveSnapshots ("grid-drum-kit");
}

TEST_F (GridLoading, FilesOverTheLimitAreReported)
{
    // At 8000 Hz, 33 seconds take only 264,000 samples, which keeps files over the limit small.
    const juce::StringArray paths { write ("a.wav", 33.0, 8000.0), write ("b.wav", 33.0, 8000.0),
                                    write ("c.wav", 33.0, 8000.0) };

    // Two skipped samples are listed by name; with three, as below, the alert gives only their
    // number.
    drop ({ paths[0], paths[1] }, 0);
    ASSERT_TRUE (waitForSpinnerToEnd());
    EXPECT_EQ (alertMessage(), "The following samples exceeded the 32-second limit and were skipped:\n\n- a\n- b\n");
    clickText (window(), "Close");

    drop (paths, 0);
    ASSERT_TRUE (waitForSpinnerToEnd());
    EXPECT_EQ (alertTitle(), "Samples Skipped");
    EXPECT_EQ (alertMessage(), "3 samples exceeded the 32-second limit and were skipped.");
    EXPECT_TRUE (boxOn (0).isEmpty());
}

TEST_F (GridLoading, EveryFileThatIsNotTakenIsNamedWithItsReason)
{
    const auto flac = write ("Kit/Kick.flac"), hit = write ("Kit/Hit.wav"),
               tooLong = write ("Kit/Long.wav", 33.0, 8000.0);
    const auto odd = folder.getChildFile ("Kit/Odd.wav"), text = folder.getChildFile ("notes.txt");
    const auto empty = folder.getChildFile ("Empty"), gone = folder.getChildFile ("Gone.wav");
    ASSERT_TRUE (odd.replaceWithText ("no audio in here") && text.replaceWithText ("a note"));
    ASSERT_TRUE (empty.createDirectory() && empty.getChildFile ("readme.txt").create());

    // The reasons come in a fixed order with a blank line between them: too long, unreadable,
    // format not taken. Hit.wav is not mentioned, as it is loaded.
    const juce::String tooLongAndOdd =
        "The following samples exceeded the 32-second limit and were skipped:\n\n- Long\n\n"
        "The following files cannot be read as audio:\n\n- Odd.wav\n\n"
        "The following files were left out, as only WAV, AIFF, MP3 and Ogg Vorbis files "
        "are taken:\n\n- Kick.flac\n";
    const auto notAudio = "The following files were left out, as they are not audio files:\n\n- notes.txt\n";
    const struct
    {
        juce::StringArray paths;
        bool fromExplorer;
        juce::String alert;
    } drops[] {
        { { text.getFullPathName() }, false, notAudio },
        { { empty.getFullPathName() },
          false,
          "The following folders were left out, as they hold no audio files:\n\n- Empty\n" },
        { { gone.getFullPathName() },
          true,
          "The following files were left out, as they no longer exist:\n\n- Gone.wav\n" },
        // Of what a folder holds, only audio is named.
        { { folder.getChildFile ("Kit").getFullPathName() }, false, tooLongAndOdd },
        { { flac, odd.getFullPathName(), tooLong, text.getFullPathName() }, false, tooLongAndOdd + "\n" + notAudio },
    };

    int pad = 0;

    for (const auto& [paths, fromExplorer, alert] : drops)
    {
        SCOPED_TRACE (paths.joinIntoString (" "));
        // Moves down a row before each drop, so that the five start at pads 8, 16, 24, 32 and 40
        // and none begins on a box that an earlier one filled.
        pad += gridSize;

        if (alertTitle().isNotEmpty())
            clickText (window(), "Close");

        // A drag from the explorer comes through JUCE's drag and drop between components, with the
        // paths as an array of var, and not through filesDropped.
        if (fromExplorer)
            launchpad.itemDropped ({ juce::Array<juce::var> (paths.begin(), paths.size()), nullptr, centre (pad) });
        else
            drop (paths, pad);

        ASSERT_TRUE (waitForSpinnerToEnd());
        EXPECT_EQ (alertTitle(), "Samples Skipped");
        EXPECT_EQ (alertMessage(), alert);
    }

    // The fourth drop, the Kit folder, began on pad 32. Its one usable file is there, so refusing
    // the others did not refuse the folder.
    EXPECT_EQ (context.fileOf (boxOn (4 * gridSize)).getFullPathName(), hit);
    saveSnapshots ("alert-drop-skipped");
}

TEST_F (GridLoading, AnMp3OfNoiseInADroppedFolderIsNamedAndTakesNoPad)
{
    const auto put = [&] (const juce::String& path, const juce::MemoryBlock& bytes)
    { EXPECT_TRUE (folder.getChildFile (path).replaceWithData (bytes.getData(), bytes.getSize())); };

    juce::MemoryBlock tone;
    ASSERT_TRUE (writeMp3 (folder.getChildFile ("Kit/Tone.mp3"), { .seconds = 1.0 }).loadFileAsData (tone));
    // The one good file among the noise. It has to load although the three beside it are refused.
    writeMp3 (folder.getChildFile ("Noise/Tone.mp3"), { .sampleRate = 8000.0, .numChannels = 1, .variableRate = true });

    // cutShort keeps the first three fifths of the tone and 7 bytes more, and still loads. In
    // overwritten, noise covers the part from about 1/8 to 7/8 of the file, and the intact start
    // does not save it from being refused.
    auto cutShort = tone, overwritten = tone;
    cutShort.setSize (tone.getSize() * 3 / 5 + 7);
    overwritten.copyFrom (noiseBytes (tone.getSize() * 3 / 4, 4).getData(), (int) tone.getSize() / 8,
                          tone.getSize() * 3 / 4);

    put ("Kit/Cut short.mp3", cutShort);
    put ("Kit/Broken.mp3", noiseBytes (5000, 1));
    put ("Noise/Short.mp3", noiseBytes (400, 2));
    put ("Noise/Long.mp3", noiseBytes (100'000, 3));
    put ("Noise/Overwritten.mp3", overwritten);

    // Natural order: a refused sample leaves its pad empty, so that the rest of a kit keeps its layout.
    const struct
    {
        const char* folder;
        int firstPad;
        const char* alert;
        // File names from firstPad on, with an empty string for a pad that stays empty.
        juce::StringArray placed;
    } drops[] {
        { "Kit",
          0,
          "The following files cannot be read as audio:\n\n- Broken.mp3\n",
          { "", "Cut short.mp3", "Tone.mp3" } },
        { "Noise", gridSize, "3 files cannot be read as audio.", { "", "", "", "Tone.mp3" } },
    };

    for (const auto& [name, firstPad, alert, placed] : drops)
    {
        SCOPED_TRACE (name);

        if (alertTitle().isNotEmpty())
            clickText (window(), "Close");

        drop (folder.getChildFile (name).getFullPathName(), firstPad);
        ASSERT_TRUE (waitForSpinnerToEnd());
        EXPECT_EQ (alertTitle(), "Samples Skipped");
        EXPECT_EQ (alertMessage(), alert);
        saveSnapshots (juce::String ("alert-mp3-refused-") + name);

        juce::StringArray files;

        // In Noise the order is Long, Overwritten, Short, Tone, so the good file lands on pad 8 +
        // 3 = 11.
        for (int pad = firstPad; pad < firstPad + placed.size(); ++pad)
            files.add (context.fileOf (boxOn (pad)).getFileName());

        EXPECT_EQ (files.joinIntoString ("|"), placed.joinIntoString ("|"));
        EXPECT_TRUE (boxOn (firstPad).isEmpty());
    }
}

TEST_F (GridLoading, FilesThatFindNoEmptyBoxAreNamed)
{
    // The drop starts on the very last box, so there is room for one file only. The search does
    // not turn back to the empty boxes before it.
    settings.set (setting::pageNo, numPages - 1);
    drop ({ write ("a.wav"), write ("b.wav") }, padsPerPage - 1);
    ASSERT_TRUE (waitForSpinnerToEnd());
    EXPECT_EQ (alertMessage(), "The following samples were left out, as no empty box was left for them:\n\n- b.wav\n");
    EXPECT_EQ (context.fileOf (context.boxes.box (numBoxes)).getFileName(), "a.wav");
}

TEST_F (GridLoading, ARefusedDropShowsNoSpinnerAndNamesItsFiles)
{
    const auto path = write ("hit.wav");
    addNote (0);
    // Two drops that come to nothing without an alert: one on a pad that holds a note, and one at
    // (2, 2), in the margin outside the pads.
    drop (path, 0);
    launchpad.filesDropped (path, 2, 2);
    EXPECT_EQ (alertTitle(), "");

    // Keeps the loader busy, so that the next drop is turned away.
    ASSERT_TRUE (processor.sampleLoader.requestClearCache());
    drop (path, 1);

    EXPECT_FALSE (isSpinnerShown());
    EXPECT_EQ (alertMessage(),
               "The following samples were left out, as other files were still being loaded:\n\n- hit.wav\n");
    // Pad 1 is checked once the loader is free again, as a drop that had merely been put off would
    // fill it by then.
    ASSERT_TRUE (waitForSpinnerToEnd());
    EXPECT_TRUE (boxOn (1).isEmpty());
}

TEST_F (GridLoading, ABoxOfAnUnknownKindHoldsItsPadAndIsSavedAsItCame)
{
    // As a later version might write it.
    const juce::String later = R"({"type": 99, "id": 2, "name": "Later", "color": 5, "data": {"steps": [1, 2]}})";
    // A second rig writes the state, so that the box arrives the way it would from a saved
    // project.
    Rig writer;
    writer.setBox (2, later);
    restoreState (writer.saveState());
    ASSERT_TRUE (waitUntil ([&] { return boxOn (1).name() == "Later"; }));

    const auto cell = render (launchpad).getClippedImage (grid::padBounds (1));
    const auto isLetter = [&] (int x, int y) { return cell.getPixelAt (x, y) == juce::Colour (0xFFFFB6C1); };
    EXPECT_EQ (cell.getPixelAt (2, 30), juce::Colour (0xFF555555));
    // Runs through the cell's pixels as one range, with i % cellSize as the column and i /
    // cellSize as the row. One pixel in the letter's colour is enough.
    EXPECT_TRUE (std::ranges::any_of (std::views::iota (0, grid::cellSize * grid::cellSize),
                                      [&] (int i) { return isLetter (i % grid::cellSize, i / grid::cellSize); }));
    saveSnapshots ("grid-unknown-box");

    // A drop, a direct request to the loader, a paste and the box editor now all aim at box 2.
    // None of them may change it, and no editor may open for it.
    const auto hit = write ("hit.wav");
    drop (hit, 1);
    EXPECT_FALSE (processor.sampleLoader.requestOpenFiles (2, BoxKind::sample, { juce::File (hit) }, {}));

    addNote (0);
    send (ModalTypes::OpenPageEditor);
    select (0, 0);
    processor.sendLaunchpadMessage (GridCommand::copy);
    click (launchpad, centre (1));
    processor.sendLaunchpadMessage (GridCommand::paste);

    send (ModalTypes::OpenBoxEditor);
    click (launchpad, centre (1));
    EXPECT_EQ (find<KindEditor>(), nullptr);

    ASSERT_TRUE (waitForSpinnerToEnd());
    // The whole record is compared after another round of saving, so its unknown data must survive
    // too. The empty pad 2 shows that neither the drop nor the paste moved on to the next box.
    Rig reader;
    reader.restoreState (saveState());
    EXPECT_EQ (juce::JSON::toString (reader.context.boxes.box (2).record()), juce::JSON::toString (parseJson (later)));
    EXPECT_TRUE (boxOn (2).isEmpty());
}

TEST_F (GridLoading, ABoxWithoutATypeHoldsItsPad)
{
    const auto typeless = parseJson (R"({"name": "Mine", "color": 5})");
    setBox (2, juce::JSON::toString (typeless));

    // These two go round box 2 to pads 0 and 2. The later drop, aimed straight at pad 1, must not
    // replace the box either.
    drop ({ write ("a.wav"), write ("b.wav") }, 0);
    ASSERT_TRUE (waitForSpinnerToEnd());
    drop (write ("c.wav"), 1);
    ASSERT_TRUE (waitForSpinnerToEnd());

    EXPECT_EQ (context.fileOf (boxOn (0)).getFileName(), "a.wav");
    EXPECT_EQ (juce::JSON::toString (boxOn (1).record()), juce::JSON::toString (typeless));
    EXPECT_EQ (context.fileOf (boxOn (2)).getFileName(), "b.wav");
}

TEST_F (GridLoading, ALoopFromTheExplorerArrivesAtTheProjectsTempo)
{
    // 4.8 seconds at 100 BPM are 8 beats, or 2 bars. At 120 they last 4 seconds; unconverted they
    // would count as 4.8 * 120 / 240 = 2.4 bars below.
    const auto loop = writeAudio (folder.getChildFile ("Bass Loop 100 BPM.wav"), sine (110.0, 4.8)).getFullPathName();
    // Only the last entry is to be loaded. The folder holds the same loop, so taking the folder
    // too would put a copy on pad 5.
    const juce::Array<juce::var> paths { "", folder.getFullPathName(), loop };

    // A description that is a lone string is declined, even if it names a good file; the paths
    // have to come as an array.
    EXPECT_FALSE (launchpad.isInterestedInDragSource ({ loop, nullptr, centre (4) }));
    ASSERT_TRUE (launchpad.isInterestedInDragSource ({ paths, nullptr, centre (4) }));
    launchpad.itemDropped ({ paths, nullptr, centre (4) });
    ASSERT_TRUE (waitForSpinnerToEnd());

    EXPECT_EQ (boxOn (4).kind(), BoxKind::loop);
    EXPECT_NEAR (barsOn (4, 120), 2.0, 0.01);
    EXPECT_TRUE (boxOn (5).isEmpty());
}

TEST_F (GridLoading, TheWindowMayCloseDuringADrop)
{
    drop (write ("hit.wav"), 0);
    // The job belongs to the processor and not to the window, so it runs to its end and the sample
    // can be played.
    closeWindow();

    EXPECT_TRUE (waitUntil ([&] { return ! processor.sampleLoader.isBusy(); }));
    EXPECT_EQ (levelOn (0), 0.5f);
}

TEST_F (GridLoading, ApplyConvertsEveryLoopAndKeepsItsMix)
{
    addLoop (0, 100, R"(, "vol": 50, "out": 2)");
    addLoop (1, 100);
    ASSERT_TRUE (waitUntil ([&] { return findByText (window(), "Apply") != nullptr; }));

    clickTooltip (window(), "Apply tempo to all loops");
    clickText (window(), "Apply");
    ASSERT_TRUE (waitUntil ([&] { return boxOn (1).bpm (0) == 120; }) && waitForSpinnerToEnd());

    for (const auto pad : { 0, 1 })
    {
        EXPECT_EQ (shown (pad)->box.bpm, 120);
        // A bar lasts 2.4 seconds at 100 and 2 seconds at 120, so this shows that the audio itself
        // was converted and not just its label.
        EXPECT_NEAR (barsOn (pad, 120), 1.0, 0.01);
    }

    // A "vol" of 50 is a gain of 0.5. Conversion replaces the audio but has to leave gain and
    // output pair alone.
    const auto mix = context.samples.getBoxVoice (1).mix;
    EXPECT_EQ (std::pair (mix.leftGain, mix.outputPair), std::pair (0.5f, 2));

    // Both loops are at 120 by now, so there is nothing to do and no spinner appears.
    processor.sendLaunchpadMessage (GridCommand::convertAllLoops);
    EXPECT_FALSE (isSpinnerShown());
}

TEST_F (GridLoading, AConversionWaitsForAnotherJobAndEndsIfItIsDropped)
{
    addLoop (0, 100);
    auto& loader = processor.sampleLoader;

    // The reload occupies the loader, and the conversion shows its spinner while it waits.
    // Dropping the jobs has to end that wait, or the spinner would stay.
    ASSERT_TRUE (loader.requestReloadBoxes ({ 1 }));
    processor.sendLaunchpadMessage (GridCommand::convertAllLoops);
    EXPECT_TRUE (isSpinnerShown());
    loader.abandonJobs();
    ASSERT_TRUE (waitForSpinnerToEnd());

    auto otherJobCompleted = false;
    // This time the reload may finish. Its callback learns whether it completed, which shows that
    // the conversion did not push it aside.
    ASSERT_TRUE (loader.requestReloadBoxes ({ 1 }, [&] (bool completed) { otherJobCompleted = completed; }));
    processor.sendLaunchpadMessage (GridCommand::convertAllLoops);
    ASSERT_TRUE (waitForSpinnerToEnd());

    EXPECT_TRUE (otherJobCompleted);
    EXPECT_EQ (boxOn (0).bpm (0), 120);
}

TEST_F (GridLoading, OnlySelectedLoopsThatCanBeReadAreConverted)
{
    for (const auto pad : { 0, 1, 2 })
        addLoop (pad, 100);

    context.fileOf (boxOn (1)).deleteFile();
    // First column, first row, last column, last row: pads 0 and 1 are selected, pad 2 is not.
    context.selection = { 0, 0, 1, 0 };

    // A tempo of 250 leaves the loop at 100, 90 is taken, and 100 then has to convert it back.
    // Pads 1 and 2 stay at 100 throughout, one because its file is gone and the other because it
    // is not selected.
    for (const auto& [asked, result] : { std::pair (250, 100), std::pair (90, 90), std::pair (100, 100) })
    {
        settings.set (setting::tmp, asked);
        processor.sendLaunchpadMessage (GridCommand::convertSelectedLoops);
        ASSERT_TRUE (waitForSpinnerToEnd());

        EXPECT_EQ (boxOn (0).bpm (0), result);
        EXPECT_NEAR (barsOn (0, result), 1.0, 0.01);
        EXPECT_EQ (std::pair (boxOn (1).bpm (0), boxOn (2).bpm (0)), std::pair (100, 100));
    }
}
} // namespace quarvel::test
