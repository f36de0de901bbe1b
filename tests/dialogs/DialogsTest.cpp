/*
 * Works the editor's dialogs with clicks, keys and typed text, and checks what reaches the
 * project, the settings and the files on disk. It covers stacked dialogs, load reports that wait
 * for a window, the project settings, rendering, and the box and tempo editors that open from the
 * page editor. The fixture looks controls up by caption or tooltip in the dialog on top, so a
 * lookup holds only while that dialog stays open. Typed text is reported through messages, which
 * have to be delivered before a button's state follows it.
 */
#include "core/model/BoxTexts.h"
#include "dialogs/boxes/EditBoxContent.h"
#include "dialogs/settings/SettingsContent.h"
#include "editor/grid/GridFixture.h"
#include "music-tools/Keys.h"
#include "plugin/project/ProjectFileHandler.h"
#include "support/Deadline.h"
#include "widgets/kx/layers/Alert.h"
#include "widgets/kx/layers/Dialog.h"

#include <juce_audio_utils/juce_audio_utils.h>

#include <thread>

namespace quarvel::test
{
namespace
{
struct Dialogs : GridFixture
{
    // A dialog has to be open, as the result is not checked. A covered dialog is not found, since
    // its content is out of the window until the one above it closes.
    DialogContent& dialog() { return *find<DialogContent>(); }
    bool isDialogShown() { return find<kx::DialogOverlay>() != nullptr; }
    bool isEnabled (const juce::String& caption) { return findByText<kx::Button> (dialog(), caption)->isEnabled(); }
    juce::Component& control (const juce::String& tooltip) { return *findByTooltip (dialog(), tooltip); }

    // The items open in an overlay of the window and not inside the dialog, so they are looked for
    // there.
    void choose (juce::Component& dropDown, const juce::String& item)
    {
        click (dropDown);
        clickText (*find<kx::WidgetOverlay>(), item);
    }

    // A drop-down is found by the value it shows, so a wrong starting value makes the test fail as
    // well.
    void change (const juce::String& from, const juce::String& to) { choose (*findByText (dialog(), from), to); }

    // Delivering the messages lets the dialog hear of the change, so that its buttons are up to
    // date on return. Tests that press a button before that call replaceText directly.
    void enter (juce::Component& field, const juce::String& text)
    {
        replaceText (field, text);
        deliverMessages();
    }

    void openSettings() { chooseMenuItem ("Edit", "Project Settings"); }
    void confirm() { clickText (*find<kx::Alert>(), "OK"); }

    // Both ends are included: 0 and 3 select four pads. The messages are delivered before the
    // click so that the page editor has taken in the selection.
    void openFromPageEditor (const juce::String& button, int firstPad, int lastPad)
    {
        send (ModalTypes::OpenPageEditor);
        select (firstPad, lastPad);
        deliverMessages();
        click (*findByText<kx::Button> (window(), button));
    }

    juce::String boxesText() const { return juce::JSON::toString (context.boxes.data()); }
    // The value as JSON text: a key that the box lacks reads as null, and a string keeps its
    // quotes.
    juce::String valueOf (int pad, const char* key) const { return juce::JSON::toString (boxOn (pad)[key], true); }
};

TEST_F (Dialogs, ADialogThatWasCoveredComesBackWithItsEdits)
{
    chooseMenuItem ("Help", "Project Notes");
    enter (*findFirst<juce::TextEditor> (dialog()), "Set list");
    saveSnapshots ("dialog-notes");

    processor.openGenericTextDialog ("Log", juce::String::repeatedString ("A line of the log\n", 60), 500, 400);
    saveSnapshots ("dialog-text");
    // The notes dialog is still open but set aside, with text that has not been saved. Closing the
    // log has to bring it back with that text.
    EXPECT_EQ (findAll<DialogContent> (window()).size(), 1u);
    clickText (dialog(), "Close");

    EXPECT_EQ (find<kx::DialogOverlay>()->getDialogTitle(), "Project Notes");
    clickText (dialog(), "Save");
    EXPECT_EQ (settings.get (setting::projectNotes), "Set list");
    EXPECT_FALSE (isDialogShown());
}

TEST_F (Dialogs, SaysWhyAFileOfTheProjectCannotBePlayed)
{
    const auto notAudio = folder.getChildFile ("Snare.wav");
    ASSERT_TRUE (notAudio.replaceWithText ("Only the name says that this is a snare."));
    // A second rig writes the state, so the box reaches this project by way of a restore and not
    // by an edit.
    Rig writer;
    writer.setBox (1, R"({"type": 5, "filePath": )" + juce::JSON::toString (notAudio.getFullPathName()) + "}");
    closeWindow();
    restoreState (writer.saveState());
    ASSERT_TRUE (waitUntil ([&] { return boxOn (0).hasError(); }));

    // The error arose while no window was open, so the report has to wait for this one.
    openWindow();
    ASSERT_TRUE (isDialogShown());
    EXPECT_EQ (find<kx::DialogOverlay>()->getDialogTitle(), "Error loading files");
    EXPECT_EQ (textOf (*findFirst<juce::TextEditor> (dialog())),
               "Warning! Some files were not loaded properly.\n\nPage: 1, box: 1: Not audio in a format that QUARVEL "
               "reads: "
                   + notAudio.getFullPathName() + "\n");
    saveSnapshots ("dialog-load-errors");
}

TEST_F (Dialogs, SaysWhatOfARestoredProjectCouldNotBeReadAndThatOneThatCannotBeReadWasNotLoaded)
{
    // Seventy nested arrays, more than the reader accepts. The box that carries them as its name
    // still has to load.
    const auto deepName = juce::String::repeatedString ("[", 70) + juce::String::repeatedString ("]", 70);
    // One fault of each kind: a number in place of a box, a name nested too deeply, a string in
    // place of a page, six pages that are absent, and a number in place of a bar.
    const auto state = R"(<saveData bpm="90" data='{"pages": [[5, {"type": 1, "no": 60, "name": )" + deepName
                       + R"(}], "x"], "timeline": [7]}'/>)";
    closeWindow();
    restoreState ({ state.toRawUTF8(), state.getNumBytesAsUTF8() });
    ASSERT_TRUE (waitUntil ([&] { return ! processor.startup.isProjectLoading(); }));
    // The second box of the damaged page keeps its note although its neighbour and its own name
    // could not be read.
    EXPECT_EQ (boxOn (1).note(), 60);

    openWindow();
    ASSERT_TRUE (isDialogShown());
    EXPECT_EQ (find<kx::DialogOverlay>()->getDialogTitle(), "Error loading the project");
    EXPECT_EQ (textOf (*findFirst<juce::TextEditor> (dialog())),
               "Warning! Some of the project could not be read; the rest is loaded.\n\n"
               "Page: 1 held 2 of 64 boxes, and the rest are empty\n"
               "Page: 1, box: 1: held no box, and is kept as a box of unknown kind\n"
               "Page: 2 held no boxes, and is empty\n"
               "Page: 3 was missing, and is empty\nPage: 4 was missing, and is empty\n"
               "Page: 5 was missing, and is empty\nPage: 6 was missing, and is empty\n"
               "Page: 7 was missing, and is empty\nPage: 8 was missing, and is empty\n"
               "A bar of the arrangement could not be read, and is empty\n"
               "Values nested too deeply were left out");
    saveSnapshots ("dialog-project-read-in-part");
    clickText (dialog(), "Close");
    EXPECT_FALSE (isDialogShown());

    // A host may restore on a thread of its own, and the window says so once the message thread has heard.
    const juce::MemoryBlock unreadable { "not a project", 13 };
    runOnAnotherThread ([&] { restoreState (unreadable); });
    ASSERT_TRUE (waitUntil ([&] { return isDialogShown(); }));
    EXPECT_EQ (find<kx::DialogOverlay>()->getDialogTitle(), "Error loading the project");
    EXPECT_EQ (textOf (*findFirst<juce::TextEditor> (dialog())),
               "Warning! The project that the host restored could not be read, so the project that was open before "
               "stays. The host's state is kept as it came until the project is changed.\n\nIt is not a project's "
               "text.");
    // The bytes come back as the host gave them, although the project that is open is a different
    // one.
    EXPECT_EQ (saveState(), unreadable);
    saveSnapshots ("dialog-project-refused");
}

// The two states fail in different ways, one as a whole and one by a missing sample, and so lead
// to different reports. Both have to survive an editor that is made and destroyed unseen.
TEST_F (Dialogs, AWindowThatAHostMakesOnlyToAskWhetherThereIsOneLeavesTheLoadReportsToTheWindowShown)
{
    const auto missing = folder.getChildFile ("Gone.wav");
    Rig writer;
    writer.setBox (1, R"({"type": 5, "filePath": )" + juce::JSON::toString (missing.getFullPathName()) + "}");

    const struct
    {
        juce::MemoryBlock state;
        const char* title;
    } restores[] {
        { { "not a project", 13 }, "Error loading the project" },
        { writer.saveState(), "Error loading files" },
    };

    for (const auto& [state, title] : restores)
    {
        SCOPED_TRACE (title);
        closeWindow();
        restoreState (state);
        // Loading has to end first, so that the report is already waiting when the short-lived
        // editor could take it.
        ASSERT_TRUE (waitUntil ([&] { return ! processor.startup.isProjectLoading(); }));

        // The window that the host makes to see whether there is one never reaches the screen.
        std::unique_ptr<juce::AudioProcessorEditor> (processor.createEditor()).reset();
        // Lets whatever that editor posted run out before the real window opens.
        deliverMessages();

        openWindow();
        ASSERT_TRUE (waitUntil ([&] { return isDialogShown(); }));
        EXPECT_EQ (find<kx::DialogOverlay>()->getDialogTitle(), title);
        clickText (dialog(), "Close");
    }
}

// Closes the window over two dialogs and an open drop-down, which have to go with it in whatever
// order they depend on each other.
TEST_F (Dialogs, TheWindowMayCloseOverOpenDialogsAndTheNextOneTakesTheHooks)
{
    processor.openExampleDialog();
    saveSnapshots ("dialog-example");
    openSettings();
    click (*findByText (dialog(), "100%"));
    closeWindow();
    // With no window to show it, the request is dropped: the next window opens without a dialog,
    // and About works again from its menu.
    processor.openAboutDialog();

    openWindow();
    EXPECT_FALSE (isDialogShown());
    chooseMenuItem ("Help", "About");
    saveSnapshots ("dialog-about");
    EXPECT_TRUE (dialog().getDescription().startsWith (juce::String ("Quarvel ver ") + versionText + "\n"));
}

TEST_F (Dialogs, KeysDoNotReachTheGridBehindADialog)
{
    addSample (0, 0.5f);
    openFromPageEditor ("Edit", 0, 1);
    ASSERT_TRUE (isDialogShown());
    // The key goes to the window, not to the dialog. The same key after Cancel clears the box,
    // which proves that the selection was there all along.
    pressKey (window(), juce::KeyPress (juce::KeyPress::deleteKey));
    EXPECT_FALSE (boxOn (0).isEmpty());

    clickText (dialog(), "Cancel");
    pressKey (window(), juce::KeyPress (juce::KeyPress::deleteKey));
    EXPECT_TRUE (boxOn (0).isEmpty());
}

//==============================================================================
TEST_F (Dialogs, SettingsChangeOnlyOnSave)
{
    addSample (0, 0.5f);
    // A project without a folder has nothing that paths could be relative to, so the last check
    // expects the switch to stay off even after Save.
    settings.set (setting::docFolder, {});
    // Takes out what the processor sends at first, so that the empty MIDI output after Close means
    // that Close sent nothing.
    run (4096);

    // Runs once with Close and once with Save. The second run finds "No controller", "100%" and
    // "Light" again only if Close has kept none of the changes.
    const auto chooseAndPress = [this] (const char* button)
    {
        openSettings();
        change ("No controller", "Launchpad X/Pro/MK3");
        change ("100%", "150%");
        change ("Light", "Dark");
        clickText (dialog(), "Auto-Convert Tempo");
        clickText (dialog(), "Use Relative Paths");
        clickText (dialog(), button);
        EXPECT_FALSE (isDialogShown());
    };

    const auto state = saveState();
    const auto config = ConfigFile().values().toText();
    chooseAndPress ("Close");
    EXPECT_EQ (saveState(), state);
    EXPECT_EQ (ConfigFile().values().toText(), config);
    EXPECT_TRUE (run (4096).midi.isEmpty());

    chooseAndPress ("Save");
    const auto stored = ConfigFile().values();
    EXPECT_EQ (stored.theme, "Dark");
    // The scale is stored in hundredths of a percent, so 150% becomes 15000.
    EXPECT_EQ (stored.windowScale, 15000);
    EXPECT_FALSE (stored.autoConvertTempo);
    EXPECT_EQ (kx::activeTheme().name, "Dark");
    // Save has chosen a controller, so the processor now sends it the pads, among them pad 0 with
    // the sample.
    EXPECT_FALSE (hexOf (run (48000).midi, launchpad::padNote (0)).empty());
    EXPECT_FALSE (settings.get (setting::relativePaths)) << "the project has no folder";
}

TEST_F (Dialogs, RelativePathsAreRewrittenInASavedProject)
{
    addSample (0, 0.5f);
    settings.set (setting::docFolder, home().getFullPathName());

    // The list is built before the first pass, so its second entry is the absolute path from the
    // start. The first pass switches relative paths on and expects the short path; the second
    // switches them off and expects the original back.
    for (const auto& path : { juce::String ("samples/audio.wav"), boxOn (0).filePath() })
    {
        openSettings();
        clickText (dialog(), "Use Relative Paths");
        clickText (dialog(), "Save");
        EXPECT_EQ (boxOn (0).filePath(), path);
    }
}

TEST_F (Dialogs, ClearCacheWaitsForABusyLoader)
{
    addLoop (0, 120);
    // The conversion puts a file into the cache, so that there is something to clear.
    ASSERT_TRUE (processor.sampleLoader.requestUpdateBpm ({ 1 }, 100));
    ASSERT_TRUE (waitForSpinnerToEnd());

    openSettings();
    const auto& content = *find<SettingsContent>();
    EXPECT_NE (content.getCacheSizeText(), "0 bytes");
    saveSnapshots ("dialog-settings");

    clickText (dialog(), "Clear Cache");
    // The alert is still open, so the confirmation arrives while the loader is converting. The
    // cache has to be cleared after that work: the box still reaches 90 BPM, and the converted
    // file does not stay behind.
    ASSERT_TRUE (processor.sampleLoader.requestUpdateBpm ({ 1 }, 90));
    confirm();
    ASSERT_TRUE (waitForSpinnerToEnd());

    EXPECT_EQ (boxOn (0).bpm (0), 90);
    EXPECT_EQ (content.getCacheSizeText(), "0 bytes");
    EXPECT_TRUE (isEnabled ("Clear Cache"));
}

TEST_F (Dialogs, ClearMediaDbEmptiesTheFileAndTheMemory)
{
    auto& cache = context.mediaInfoCache;
    cache.addScannedFolder (folder);
    // Saved first, so that the database has a size to show and a file to delete.
    ASSERT_TRUE (cache.save());

    openSettings();
    clickText (dialog(), "Clear Media DB");
    clickText (*find<kx::Alert>(), "Cancel");
    // The first alert was cancelled, so nothing may be gone yet.
    EXPECT_NE (find<SettingsContent>()->getMediaDbSizeText(), "0 bytes");

    clickText (dialog(), "Clear Media DB");
    confirm();
    EXPECT_EQ (find<SettingsContent>()->getMediaDbSizeText(), "0 bytes");
    EXPECT_FALSE (cache.isFolderScanned (folder) || cache.getDatabaseFile().exists());
}

TEST_F (Dialogs, TheAudioSettingsGoWithTheWindow)
{
    const auto& desktop = juce::Desktop::getInstance();
    const auto numWindows = desktop.getNumComponents();

    processor.openAudioSettingsDialog();
    // No device manager can be found at this point, so no window opens.
    EXPECT_EQ (desktop.getNumComponents(), numWindows) << "a host keeps its own devices";

    juce::AudioDeviceManager devices;
    // The lambda hands out a local object. The settings window that uses it has to be gone before
    // the test ends, which closeWindow brings about.
    processor.findDeviceManager = [&] { return &devices; };
    processor.openAudioSettingsDialog();
    processor.openAudioSettingsDialog();
    // The second request does not open a second window.
    EXPECT_EQ (desktop.getNumComponents(), numWindows + 1);

    closeWindow();
    // One less than at the start: the editor's own window is gone, and the audio settings with it.
    EXPECT_EQ (desktop.getNumComponents(), numWindows - 1);
}

//==============================================================================
TEST_F (Dialogs, RenderRemembersItsChoicesUnlessCancelled)
{
    juce::StringArray renders;

    const auto open = [&]
    {
        processor.openRenderDialog (
            [&] (const juce::String& format, int bitrate)
            {
                // The callback runs after the dialog has closed, so a render can open something of
                // its own.
                EXPECT_FALSE (isDialogShown());
                renders.add (format + " " + juce::String (bitrate));
            });
    };

    open();
    // WAV has no bitrate, so that drop-down is absent until MP3 is chosen.
    EXPECT_EQ (findByText (dialog(), "256 kbps"), nullptr);
    change ("WAV", "AIF");
    clickText (dialog(), "Cancel");

    open();
    // Finds WAV again, so the AIF of the cancelled dialog was not remembered.
    change ("WAV", "MP3");
    change ("256 kbps", "320 kbps");
    saveSnapshots ("dialog-render");
    clickText (dialog(), "Render");

    // Opened once more and confirmed untouched, which shows that both the format and the bitrate
    // came from the last render.
    open();
    clickText (dialog(), "Render");
    EXPECT_EQ (renders.joinIntoString (", "), "MP3 320, MP3 320");
}

TEST_F (Dialogs, AnMp3AtTheHighestRateIsRenderedAtThatRate)
{
    addLoop (0, 120);
    context.boxes.edit (
        [] (juce::var& data)
        { data.getDynamicObject()->setProperty (modelKey::timeline, parseJson (R"([{"s": [{"i": 1}]}])")); });

    // The window's own handler would open the system's file chooser.
    const auto file = home().getChildFile ("mix.mp3");
    ProjectFileHandler handler (processor);
    handler.chooseFile = [&] (const auto&, auto onChosen) { onChosen (file); };
    processor.openRenderDialog ([&] (auto format, int bitrate) { handler.renderProject (format, bitrate); });

    change ("WAV", "MP3");
    change ("256 kbps", "320 kbps");
    clickText (dialog(), "Render");
    // The file can exist before it is complete, so its size counts only once the spinner has ended
    // as well.
    ASSERT_TRUE (waitUntil ([&] { return file.existsAsFile() && ! isSpinnerShown(); }));

    // Beside the audio, the frames hold the encoder's delay and padding, and the frame that states them: three in all.
    constexpr int framesBesideTheAudio = 3, samplesPerFrame = 1152;
    // The decoded audio is shorter than what the frames hold, so 3 * 1152 = 3456 samples are
    // added. Without them the rate would come out too high, the more so as the render is short.
    const auto seconds = (readAudio (file).getNumSamples() + framesBesideTheAudio * samplesPerFrame) / defaultRate;
    // Bytes * 8 / 1000 / seconds gives kilobits per second. The tolerance of 10 still tells 320
    // from the 256 that was first offered.
    EXPECT_NEAR (static_cast<double> (file.getSize()) * 8 / 1000 / seconds, 320.0, 10.0);
}

//==============================================================================
TEST_F (Dialogs, EditBoxSetsTheVolumeOfAMixedSelectionAndOneUndoRestoresIt)
{
    const auto heardLevel = [this]
    {
        context.launchpadEvents.publish ({ LaunchpadEvent::padDown, 0, maxVelocity });
        // Half a second into the sound at 48 kHz, away from its start.
        return run (2 * 48000).audio.getSample (0, 24000);
    };

    addSample (0, 0.5f);
    addLoop (1, 120);
    addNote (3);
    const auto before = boxesText();
    const auto fullLevel = heardLevel();
    ASSERT_GT (fullLevel, 0.1f);

    // Pads 0 to 3 hold a sample, a loop, nothing and a note. The volume has to reach the empty pad
    // 2 as well.
    openFromPageEditor ("Edit", 0, 3);
    EXPECT_FALSE (isEnabled ("Apply"));

    auto& knob = *findByTooltip<kx::Knob> (dialog(), "Volume");
    const auto grip = knob.getLocalBounds().getCentre();
    // Up is the negative y direction. The ASSERT makes sure that the drag ended on 50 exactly
    // before anything is applied.
    drag (knob, grip, grip.translated (0, -knob.getOptions().range.positionFor (50)));
    ASSERT_EQ (knob.getValue(), 50);
    saveSnapshots ("dialog-edit-box");
    clickText (dialog(), "Apply");

    for (const auto pad : { 0, 1, 2, 3 })
        EXPECT_EQ (boxOn (pad).volume(), 50);

    // Neither a pad outside the selection nor a field that was not touched may be written.
    EXPECT_FALSE (boxOn (4).has (boxKey::vol) || boxOn (0).has (boxKey::pan) || boxOn (0).has (boxKey::choke));
    EXPECT_NEAR (heardLevel(), fullLevel / 2, 0.001f);

    deliverMessages();
    clickText (window(), "Undo");
    // The whole box data is compared as text, so one undo has to take back all four pads and leave
    // no empty keys behind.
    EXPECT_EQ (boxesText(), before);
    EXPECT_NEAR (heardLevel(), fullLevel, 0.001f);
}

TEST_F (Dialogs, EditBoxGivesEachKindOnlyItsOwnFields)
{
    addSample (0, 0.5f, R"(, "key": 34, "name": "Bass Am Loop")");
    addLoop (1, 120);
    openFromPageEditor ("Edit", 0, 1);

    choose (control ("Audio outputs"), "1 / 2");
    // Taking the key away also takes it out of the name: "Bass Am Loop" becomes "Bass Loop".
    choose (control ("Key / Scale"), "-");
    choose (control ("Group number"), "3");
    choose (control ("Duration [bars]"), "2");
    enter (control ("Original tempo (BPM)"), "98");
    click (control ("Loop"));
    // The second click leaves Loop off, which is written as false rather than left out.
    click (control ("Loop"));
    click (control ("Stop on Note Off"));
    replaceText (control ("Choke samples (IDs, comma separated)"), ",3,,5,"); // Apply must not wait for its report.
    clickText (dialog(), "Apply");

    const struct
    {
        const char *key, *ofSample, *ofLoop;
    } expected[] {
        { "out", "0", "0" },         { "key", "null", "null" }, { "name", "\"Bass Loop\"", "null" },
        { "group", "null", "3" },    { "length", "null", "2" }, { "obpm", "null", "98" },
        { "loop", "null", "false" }, { "off", "true", "null" }, { "choke", "[3, 5]", "null" },
    };

    // Each field goes to the kinds of box that have it: group, length, tempo and loop to the loop,
    // note-off and choke to the sample. The output goes to both. In the choke text the empty
    // entries between commas are skipped.
    for (const auto& [key, ofSample, ofLoop] : expected)
    {
        EXPECT_EQ (valueOf (0, key), ofSample) << key;
        EXPECT_EQ (valueOf (1, key), ofLoop) << key;
    }
}

TEST_F (Dialogs, EditBoxIgnoresAnInvalidFieldButWritesAnEmptiedChokeList)
{
    addSample (0, 0.5f, R"(, "choke": [7])");
    openFromPageEditor ("Edit", 0, 1);
    // The selection is a sample and an empty pad, and neither has an original tempo.
    EXPECT_FALSE (control ("Original tempo (BPM)").isEnabled());

    auto& choke = control ("Choke samples (IDs, comma separated)");
    enter (choke, "5,60");
    EXPECT_TRUE (isEnabled ("Apply"));
    // 600 is above the highest box id, so the whole list is refused and not just that entry.
    enter (choke, "5,600");
    EXPECT_FALSE (isEnabled ("Apply"));

    enter (choke, "5");
    // Emptying the field is an edit of its own: it replaces the old [7] by an empty list, where an
    // untouched field would leave it.
    pressKey (choke, juce::KeyPress (juce::KeyPress::backspaceKey));
    deliverMessages();
    clickText (dialog(), "Apply");
    EXPECT_EQ (valueOf (0, "choke"), "[]");
}

TEST (BoxTexts, ANameFollowsItsKeyAndAChokeListHoldsOnlyBoxIds)
{
    const auto am = keyCodeForName ("Am");

    // The name is cut to twelve characters after the swap: "Bass C#m7 Loop" has fourteen and loses
    // two.
    EXPECT_EQ (nameWithKey ("Bass Am Loop", am, keyCodeForName ("C#m7")), "Bass C#m7 Lo");
    EXPECT_EQ (nameWithKey ("Bass Am Loop long", am, am), "Bass Am Loop long");
    // "Am" has to be a whole word, so "Amen" does not match. A name that does not change is not
    // cut either, however long it is.
    EXPECT_EQ (nameWithKey ("Amen Break long", am, 0), "Amen Break long");
    EXPECT_EQ (nameWithKey ("Two  spaces", 0, am), "Two  spaces");

    // Box ids start at 1 and 513 is too high. 4294967297 is 2^32 + 1 and would pass for box 1 if
    // it were cut to 32 bits.
    for (const auto* text : { "0", "1,513", "4294967297" })
        EXPECT_FALSE (parseChokeList (text)) << text;
}

TEST_F (Dialogs, ChangeTempoRefusesATempoOutOfRangeAndConvertsTheSelection)
{
    addLoop (0, 120);
    openFromPageEditor ("Tempo", 0, 1);
    auto& field = *findFirst<kx::TextField> (dialog());
    EXPECT_EQ (field.getText(), "120");
    saveSnapshots ("dialog-tempo");

    replaceText (field, "250");
    // Convert is clicked before the field's change has been delivered, so the click has to check
    // the tempo itself and leave the dialog open.
    clickText (dialog(), "Convert");
    deliverMessages();
    ASSERT_TRUE (isDialogShown());
    EXPECT_FALSE (isEnabled ("Convert"));
    EXPECT_EQ (field.getTooltip(), "Allowed range: 40 - 200");

    clickTooltip (dialog(), "Decrease BPM");
    // One step down from 250 is still out of range, so the value goes to the upper limit.
    EXPECT_EQ (field.getText(), "200");

    enter (field, "99");
    clickTooltip (dialog(), "Increase BPM");
    clickText (dialog(), "Convert");
    ASSERT_TRUE (waitForSpinnerToEnd());

    EXPECT_EQ (boxOn (0).bpm (0), 100);
    // The original 120 BPM over the new 100 gives 1.2.
    EXPECT_DOUBLE_EQ (boxOn (0).tempoRatio(), 1.2);
}
} // namespace
} // namespace quarvel::test
