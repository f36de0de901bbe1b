/*
 * Drives the whole plugin window as a user and a host would: clicks, keys, menu items, processor
 * hooks, closing and reopening. Most tests share a rig that holds a processor and its window, and
 * read the outcome from settings, window size or the alert shown. Tests whose files must exist
 * before the instance starts prepare them first, by the order of base classes or by creating the
 * rig late. Panel changes travel through the message queue, so messages are delivered before sizes
 * and flags are compared.
 */
#include "box-editors/page/PageEditor.h"
#include "editor/grid/LaunchpadEditor.h"
#include "support/Deadline.h"
#include "support/EngineRig.h"
#include "support/SpecialFiles.h"
#include "support/WindowRig.h"
#include "widgets/kx/layers/Spinner.h"
#include "widgets/my/combos/MyCombos.h"

#include <gmock/gmock.h>

namespace quarvel::test
{

struct Window : testing::Test, WindowRig
{
    // The origin of local bounds is zero, so the bottom right corner is width and height in one
    // value.
    juce::Point<int> size() { return window().getLocalBounds().getBottomRight(); }
};

TEST_F (Window, AClickedFieldKeepsTheFocusWhenTheWindowRegainsItAfterTheClick)
{
    auto& field = *find<juce::TextEditor>();
    auto& peer = *window().getPeer();
    // Moves the focus off the field, so that regaining the window's focus has another component to
    // return to. If the field had held it before, the test would prove nothing.
    click (*find<LaunchpadEditor>());

    peer.handleFocusLoss();
    pressMouse (field);
    peer.handleFocusGain();

    // Looked at from the message queue, before the X server's own news of the focus can come in between.
    juce::MessageManager::callAsync ([&] { EXPECT_TRUE (field.hasKeyboardFocus (false)); });
    deliverMessages();
    releaseMouse();
}

TEST_F (Window, OpensNarrowAndWidensForEachSidePanel)
{
    EXPECT_EQ (size(), juce::Point (603, 687));
    saveSnapshots ("window");

    for (const auto* button : { "Media Explorer", "Edit box", "Edit page", "Switch to arrangement mode" })
    {
        SCOPED_TRACE (button);
        // The same button opens and closes its panel, so each round leaves the window narrow for
        // the next.
        clickTooltip (window(), button);
        deliverMessages();
        EXPECT_EQ (size(), juce::Point (1077, 687));

        clickTooltip (window(), button);
        deliverMessages();
        EXPECT_EQ (size(), juce::Point (603, 687));
    }
}

TEST_F (Window, AnswersTheProcessorsHooksOnlyWhileItIsOpen)
{
    // Empty until the callback runs, which tells a missing answer from a refusal.
    std::optional<bool> answer;
    processor.showConfirm ("Title", "Sure?", "Do it", [&] (bool confirmed) { answer = confirmed; });
    EXPECT_EQ (alertMessage(), "Sure?");
    clickText (window(), "Do it");
    EXPECT_EQ (answer, true);

    closeWindow();
    // With no window open these calls must do no harm, and the alert must not be stored for the
    // next window, as the empty message after reopening shows.
    processor.showAlert ("Title", "Nobody sees this");
    processor.showSpinner ("Nor this");
    processor.setTheme ("Light");

    openWindow();
    EXPECT_EQ (alertMessage(), "");
    processor.showAlert ("Title", "Seen");
    EXPECT_EQ (alertMessage(), "Seen");
}

TEST_F (Window, ClosingItHandsThePadsBackToTheController)
{
    for (const auto command : { ModalTypes::OpenBoxEditor, ModalTypes::OpenPageEditor })
    {
        // Needed for the second round, since the first ends with the window closed.
        openWindow();
        send (command);
        EXPECT_TRUE (settings.get (setting::blockControllerInput));

        closeWindow();
        // If the block outlived the window, the controller's pads would stay cut off with no
        // editor left to release them.
        EXPECT_FALSE (settings.get (setting::blockControllerInput));
        EXPECT_FALSE (settings.get (setting::boxEdited) || settings.get (setting::pageEdited));
    }
}

TEST_F (Window, TheMenuAndTheToolBarKeepThePanelsInOrder)
{
    // A step is a tool-bar button or a View item; the letters name what is open after it.
    using Steps = std::vector<std::pair<juce::String, std::string>>;
    const juce::String arranger = "Switch to arrangement mode";

    // Each step starts from the state the previous one left, so the order matters. The box editor,
    // page editor and media explorer replace one another. From the tool bar an editor opens beside
    // the arranger, as in "AB", while the View item puts it in the arranger's place, as "A" then
    // "> Page Editor" gives "P". Choosing the open box editor again closes it.
    const Steps steps {
        { arranger, "A" },
        { "Edit box", "AB" },
        { "Edit page", "AP" },
        { "Media Explorer", "AM" },
        { arranger, "A" },
        { "Media Explorer", "AM" },
        { "Edit box", "AB" },
        { arranger, "" },
        { "> Box Editor", "B" },
        { "> Arranger", "A" },
        { "> Media Explorer", "AM" },
        { "> Arranger", "A" },
        { "> Page Editor", "P" },
        { "> Box Editor", "B" },
        { "> Box Editor", "" },
        { "Activate arrangement view", "A" },
    };

    const auto letter = [this] (auto key, std::string text) { return settings.get (key) ? text : ""; };

    for (const auto& [step, expected] : steps)
    {
        SCOPED_TRACE (step);

        if (step.startsWith ("> "))
            chooseMenuItem ("View", step.substring (2));
        else
            clickTooltip (window(), step);

        deliverMessages();
        // The letters are joined in the fixed order A, B, P, M, which the expected strings must
        // follow. A failure ends the test because later steps would start from a wrong state.
        ASSERT_EQ (letter (setting::timelineActive, "A") + letter (setting::boxEdited, "B")
                       + letter (setting::pageEdited, "P") + letter (setting::mediaExplorerActive, "M"),
                   expected);
        // Controller input is blocked exactly while the box or page editor is open.
        EXPECT_EQ (settings.get (setting::blockControllerInput), expected.find_first_of ("BP") != std::string::npos);
        EXPECT_EQ (settings.get (setting::panelType), panel::controller);
    }
}

TEST_F (Window, KeysDoNotEditBoxesBehindAnAlertOrTheSpinner)
{
    setBox (1, R"({"type": 3, "group": 1})");
    send (ModalTypes::OpenPageEditor);
    context.selection = selectionOfPad (0);
    send (ModalTypes::BoxesChanged);

    // Tries Delete with the focus in the page editor and then in the grid, because either could
    // handle the key.
    const auto survivesDelete = [this]
    {
        for (auto* focus : std::initializer_list<juce::Component*> { find<PageEditor>(), find<LaunchpadEditor>() })
        {
            focus->grabKeyboardFocus();
            pressKey (window(), juce::KeyPress (juce::KeyPress::deleteKey));
        }

        return ! context.boxes.box (1).isEmpty();
    };

    processor.showAlert ("Title", "Read this first");
    EXPECT_TRUE (survivesDelete());
    clickText (window(), "Close");

    processor.showSpinner ("Busy");
    EXPECT_TRUE (survivesDelete());
    processor.hideSpinnerOnly();

    // With both layers gone the same keys do delete the box. Without this, the checks above could
    // pass merely because nothing was selected.
    EXPECT_FALSE (survivesDelete());
}

TEST_F (Window, ATooltipLiesInFrontOfTheLayers)
{
    const auto children = window().getChildren();
    const auto isTooltip = [] (auto* child) { return dynamic_cast<juce::TooltipWindow*> (child) != nullptr; };
    const auto found = std::ranges::find_if (children, isTooltip);
    ASSERT_NE (found, children.end());

    processor.showAlert ("Title", "Covers the panel");
    // The alert is added after the tooltip window exists, so plain child order would put it in
    // front. The lookup by position returns the frontmost component at that point.
    static_cast<juce::TooltipWindow*> (*found)->displayTip (window().getScreenBounds().getCentre(), "Tip");
    EXPECT_EQ (window().getComponentAt ((*found)->getBounds().getCentre()), *found);
}

TEST_F (Window, TheInstrumentPanelEditsChannelGroupAndPanelType)
{
    settings.set (setting::groupNo, 0);
    settings.set (setting::panelType, panel::instrument);
    deliverMessages();
    EXPECT_EQ (size(), juce::Point (700, 400));

    // Found in the order channel, group; the references below rely on it.
    const auto combos = findAll<MyGridCombo> (window());
    ASSERT_EQ (combos.size(), 2u);
    auto &channel = *combos[0], &group = *combos[1];
    EXPECT_EQ (channel.getCaption(), "10");
    EXPECT_EQ (group.getCaption(), "All");
    // Showing group 0 as "All" must not change the stored number.
    EXPECT_EQ (settings.get (setting::groupNo), 0);

    click (group);
    saveSnapshots ("instrument-panel");
    click (group.popup);
    EXPECT_EQ (settings.get (setting::groupNo), 5);

    click (channel);
    // A point near the top left corner picks the first entry, here channel 1.
    click (channel.popup, juce::Point (10, 10));
    EXPECT_EQ (settings.get (setting::channelNo), 1);

    auto& panelType = *find<MyCombo>();
    click (panelType);
    // The first panel type is the controller, whose window has the usual narrow size.
    click (panelType.popup, juce::Point (10, 10));
    deliverMessages();
    EXPECT_EQ (size(), juce::Point (603, 687));
}

TEST_F (Window, ShowsALoadThatBeganBeforeItOpenedAndThenTheProjectsName)
{
    const auto file = writeAudio (context.config.appFolder().getChildFile ("hit.wav"), constant (0.5f, 0.1));
    setBox (1, R"({"type": 5, "filePath": ")" + file.getFullPathName() + R"("})");
    settings.set (setting::fileName, "Gig.qvx");
    closeWindow();

    // Loading starts here with no window to show it, so the editor created next has to find out by
    // itself that a load is under way.
    restoreState (saveState());
    const std::unique_ptr<juce::Component> editor (processor.createEditor());
    const auto isBusy = [&] { return findFirst<kx::Spinner> (*editor) != nullptr; };

    EXPECT_TRUE (isBusy());
    // Both conditions are awaited together, as the name may arrive later than the end of the
    // spinner.
    EXPECT_TRUE (waitUntil ([&] { return ! isBusy() && editor->getName() == "Gig.qvx"; }));
    EXPECT_TRUE (context.samples.hasBoxVoice (1));
}

/** Saved beats that a crash or an editor damaged, in place before the instance starts. */
struct DamagedBeatsFile
{
    DamagedBeatsFile()
    {
        const auto file = ConfigFile().appFolder().getChildFile (UserBeats::fileName);
        // This is valid JSON, but "g" holds a number where a list of tracks belongs, so a single
        // beat is rejected and not the whole file.
        EXPECT_TRUE (file.replaceWithText (R"({"beats": [{"y": "Mine", "g": 5}]})"));
    }
};

// Base classes are constructed from left to right, so the damaged file is written before the rig
// starts the processor that reads it. Swapping the last two would let the instance start without
// it.
struct WindowAfterDamage : testing::Test, DamagedBeatsFile, WindowRig
{
};

TEST_F (WindowAfterDamage, SaysWhichSavedBeatsItSkippedOnceAndKeepsTheBuiltInOnes)
{
    const auto file = processor.beatLibrary.getUserFile();
    EXPECT_EQ (alertTitle(), "Saved Beats Skipped");
    EXPECT_THAT (alertMessage().toStdString(), testing::HasSubstr ("Beat 1: no list of tracks"));
    EXPECT_THAT (alertMessage().toStdString(), testing::HasSubstr (file.getFullPathName().toStdString()));
    EXPECT_EQ (processor.beatLibrary.getDefaultBeats().size(), 102);
    saveSnapshots ("saved-beats-skipped");

    clickText (window(), "Close");
    // A second window on the same processor must not repeat the notice.
    openWindow();
    EXPECT_EQ (alertMessage(), "");

    send (ModalTypes::OpenSaveBeat, parseJson (R"({"y": "Kept", "b": "Take", "g": [{"n": 56, "d": [100]}]})"));
    clickText (window(), "Save");
    EXPECT_EQ (alertMessage(), "");

    // What could not be read stays, for the user or a later version to mend.
    const auto stored = parseJson (file.loadFileAsString())["beats"];
    // The new beat goes in front and the damaged one keeps its content.
    ASSERT_EQ (stored.size(), 2);
    EXPECT_EQ (stored[0]["y"], juce::var ("Kept"));
    // Compared as text because two juce::var objects are equal only if they are the same object,
    // whatever they contain.
    EXPECT_EQ (juce::JSON::toString (stored[1], true), R"({"y": "Mine", "g": 5})");
}

TEST_F (Window, ZoomKeepsTheWindowsOfOtherInstancesWhole)
{
    // A second instance in the same process. JUCE has one global scale factor for both, so zooming
    // here also affects the fixture's window.
    WindowRig other;
    other.chooseMenuItem ("View", "Zoom In");
    EXPECT_NEAR (window().getWidth(), 603, 1);

    // Opening a panel resizes this window, which must not undo the scale the other instance chose.
    send (ModalTypes::OpenBoxEditor);
    EXPECT_FLOAT_EQ (juce::Desktop::getInstance().getGlobalScaleFactor(), 1.25f);
}

TEST_F (Window, ZoomKeepsTheWindowOnTheDisplay)
{
    const auto scale = [] { return juce::Desktop::getInstance().getGlobalScaleFactor(); };
    const auto isOnDisplay = [this]
    {
        const auto bounds = window().getScreenBounds();
        return found (juce::Desktop::getInstance().getDisplays().getDisplayForRect (bounds), "no display")
            ->userArea.contains (bounds);
    };

    // The display is 1920 x 1200, and the window 687 high with the arranger or without it.
    window().setTopLeftPosition (1300, 500);
    // At scale 1 the window just fits: 1300 + 603 = 1903 and 500 + 687 = 1187. At 1.25 the display
    // measures 1536 x 960 in scaled units, so the window has to move to stay on it.
    chooseMenuItem ("View", "Zoom In");
    EXPECT_FLOAT_EQ (scale(), 1.25f);
    EXPECT_TRUE (isOnDisplay());

    // The arranger widens the window from 603 to 1077, which could push its right edge off the
    // display.
    send (ModalTypes::OpenTimeline);
    EXPECT_TRUE (isOnDisplay());

    settings.set (setting::windowScale, 17500);
    deliverMessages();
    // The scale is held to what the display can take: 687 x 1.5 is about 1031 pixels of 1200,
    // while another step of 0.25 would need 1202. That is also why Zoom In is disabled below.
    EXPECT_FLOAT_EQ (scale(), 1.5f);
    EXPECT_TRUE (isOnDisplay());
    EXPECT_FALSE (findMenuItem ("View", "Zoom In")->isEnabled);

    chooseMenuItem ("View", "Zoom Out");
    EXPECT_FLOAT_EQ (scale(), 1.25f);
}

TEST_F (Window, OpensAndClosesAHundredTimesDuringPlayback)
{
    context.samples.setBoxVoice (1, slotOf (constant (0.5f, 2.4)));
    setBox (1, R"({"type": 6, "filePath": "/a.wav", "group": 1, "length": 1, "bpm": 100, "vol": 100})");

    playHead.bpm = 100.0;
    settings.set (setting::launchpadType, controllerType::launchpad);

    // Declared before the thread that counts in it, so it is destroyed after the thread object.
    std::atomic<int> numBlocksHeard = 0;
    const JoinedThread audioThread (
        [&] (std::stop_token stop)
        {
            while (! stop.stop_requested())
            {
                // A silent block yields -1 and adds nothing, so just the blocks with sound are
                // counted.
                numBlocksHeard += run (512, midi ({ press (0), press (9, 100) })).firstSound() >= 0;
                std::this_thread::yield();
            }
        });

    constexpr std::array panels { ModalTypes::OpenBoxEditor, ModalTypes::OpenPageEditor, ModalTypes::OpenTimeline,
                                  ModalTypes::OpenMediaExplorer, ModalTypes::CloseTimeline };
    // Playback must already be heard, or the windows could come and go before the audio thread
    // does any work.
    ASSERT_TRUE (waitUntil ([&] { return numBlocksHeard > 0; }));

    for (size_t i = 0; i < 100; ++i)
    {
        openWindow();
        send (panels[i % panels.size()]);
    }

    closeWindow();
    const auto heardSoFar = numBlocksHeard.load();
    // The count has to rise beyond its value at closing, which shows that playback went on without
    // a window.
    EXPECT_TRUE (waitUntil ([&] { return numBlocksHeard > heardSoFar; }));
}

// A host shuts JUCE down with the last instance and starts it again for the next, without unloading the library.
TEST (WindowDeathTest, AnInstanceOpenedAfterTheLastWasDestroyedLooksTheSameAndLeaksNothing)
{
    // The editor is declared after the rig, so it goes before its processor. Both are gone when
    // the picture returns, which lets the caller shut JUCE down.
    const auto pictureOfAnInstance = []
    {
        Rig rig;
        rig.setBox (1, R"({"type": 1, "name": "Tom", "iconPresent": true, "iconNo": 60})");
        rig.setBox (2, R"({"type": 2, "name": "Groove", "loop": true})");
        rig.settings.set (setting::timelineActive, true);

        const std::unique_ptr<juce::Component> editor (rig.processor.createEditor());
        juce::MemoryOutputStream png;
        juce::PNGImageFormat().writeImageToStream (render (*editor), png);
        return png.getMemoryBlock();
    };

    const auto restartAndExit = [&]
    {
        // Run on the spot so that the first picture is freed before the last shutdown. std::exit
        // does not destroy local objects, so whatever still lived in this scope would remain.
        const auto looksTheSame = [&]
        {
            const auto first = pictureOfAnInstance();
            juce::shutdownJuce_GUI();
            juce::initialiseJuce_GUI();
            return ! first.isEmpty() && pictureOfAnInstance() == first;
        }();

        juce::shutdownJuce_GUI();
        std::exit (looksTheSame ? 0 : 1);
    };

    // This style runs the test program anew for the child process instead of carrying on from a
    // fork of the present one, which may have other threads.
    GTEST_FLAG_SET (death_test_style, "threadsafe");
    // Exit code 0 stands for equal pictures. JUCE's leak detectors write to the error output when
    // static objects are destroyed during exit, and that text is searched here.
    EXPECT_EXIT (restartAndExit(), testing::ExitedWithCode (0), testing::Not (testing::HasSubstr ("Leak")));
}

TEST_F (Window, SaysWhichFileCannotBeOpenedAndWhy)
{
    // Opening a FIFO for reading blocks until someone writes to it, so loading has to look at the
    // kind of file first.
    const auto fifo = makeFifo (home().getChildFile ("Waits for ever.qvx"));
    send (ModalTypes::OpenProjectFile, fifo.getFullPathName());
    clickText (window(), "OK");

    ASSERT_TRUE (waitUntil ([&] { return alertTitle() == "File Loading Error"; }));
    EXPECT_TRUE (alertMessage().endsWith ("Not a regular file: " + fifo.getFullPathName()));
    saveSnapshots ("alert-unreadable-project");
}

// A plain test without the fixture, since the fixture would start its instance before the FIFO is
// in place.
TEST (WindowStart, SaysWhereAConfigFileThatCannotBeReadWent)
{
    const auto folder = home().getChildFile (".config/QUARVEL");
    ASSERT_TRUE (folder.createDirectory());
    makeFifo (folder.getChildFile ("config.ini"));

    WindowRig rig;
    ASSERT_TRUE (waitUntil ([&] { return rig.alertTitle() == "Settings Not Read"; }));
    EXPECT_TRUE (rig.alertMessage().contains (folder.getChildFile ("config-unreadable.ini").getFullPathName()));
    // Still a FIFO under its new name, so the file was moved aside and not replaced by a copy of
    // its content.
    EXPECT_TRUE (isFifo (folder.getChildFile ("config-unreadable.ini")));
    rig.saveSnapshots ("alert-unreadable-config");
}

} // namespace quarvel::test
