/*
 * Selects pads by dragging over the launchpad, works the page editor through its buttons or
 * shortcuts, and checks the resulting boxes, sounds, dialogs and alerts. Boxes are prepared either
 * as bare records or together with their audio, which is needed wherever a test listens to them or
 * measures their length. A button press waits until the sample loader and the spinner are done, so
 * the checks after it see the finished edit. Edits act on the current selection, so the order of
 * selecting and pressing matters throughout.
 */
#include "box-editors/page/PageEditor.h"

#include "box-editors/BoxEditorRig.h"
#include "editor/grid/GridGeometry.h"
#include "editor/grid/LaunchpadEditor.h"
#include "widgets/kx/buttons/Button.h"

namespace quarvel::test
{
namespace
{
using testing::ElementsAre;
using testing::HasSubstr;

struct PageEditorTest : testing::Test, WindowRig
{
    PageEditorTest() { send (ModalTypes::OpenPageEditor); }

    PageEditor& editor() { return *find<PageEditor>(); }
    Box box (int id) const { return context.boxes.box (id); }

    // A record alone is enough for tests of buttons and shortcuts; loading the file as well is
    // what makes the box playable. A failed ASSERT leaves only this helper, and the calling test
    // goes on.
    void load (int id, const juce::String& json)
    {
        setBox (id, json);
        ASSERT_TRUE (processor.sampleLoader.loadFileIntoBox (id));
    }

    /** Drags over boxes of the first page with the right button. */
    void select (int fromId, int toId)
    {
        drag (*find<LaunchpadEditor>(), grid::padBounds (padOfBox (fromId)).getCentre(),
              grid::padBounds (padOfBox (toId)).getCentre(), juce::ModifierKeys::rightButtonModifier);
        // Lets queued messages run, so that the buttons already reflect the new selection when the
        // caller looks at them.
        deliverMessages();
    }

    void press (const juce::String& caption)
    {
        clickText (editor(), caption);
        // Both conditions are needed for the edit to count as finished. Where a button starts no
        // loading they hold at once, so every caption can go through here.
        ASSERT_TRUE (waitUntil ([this] { return ! processor.sampleLoader.isBusy() && ! isSpinnerShown(); }));
        deliverMessages();
    }

    // Captions are joined in the order in which the buttons are found, so a comparison checks the
    // order too. The result is empty if all buttons are disabled.
    juce::String enabledButtons()
    {
        juce::StringArray captions;

        for (auto* button : findAll<kx::Button> (editor()))
            if (button->isEnabled())
                captions.add (button->getText());

        return captions.joinIntoString (" ");
    }

    /** The tone that each of the first boxes plays, in hundreds of hertz; 0 for silence. */
    std::vector<int> tones()
    {
        std::vector<int> heard;

        // The boxes are played one at a time, and each is stopped before the next, since tones
        // sounding together would spoil the measured frequency.
        for (int id = 1; id <= 4; ++id)
        {
            const auto plays = processor.samplePlayer.play (id, 127);
            // Ties sound to record: a filled box has to play and an empty one must refuse.
            EXPECT_EQ (plays, ! box (id).isEmpty()) << "box " << id;
            // A 500 Hz file with a transpose of 12 is heard at 1000 Hz and gives 10. Rounding to
            // hundreds absorbs small measuring errors.
            heard.push_back (plays ? juce::roundToInt (frequencyOf (run (9600).audio) / 100.0) : 0);
            processor.samplePlayer.stopBox (id);
        }

        return heard;
    }
};

TEST_F (PageEditorTest, ButtonsFollowWhatIsSelected)
{
    EXPECT_EQ (enabledButtons(), "");

    // The file's extension counts as well as the kind: the .mp3 gets no "Save Meta", while .WAV
    // gets it in capitals too. A sample marked with an error can only be deleted or deselected.
    const std::pair<const char*, const char*> cases[] {
        { R"({"type": 0})", "Deselect" },
        { R"({"type": 1, "filePath": "/a.wav"})", "Copy Cut Delete Deselect" },
        { R"({"type": 5, "filePath": "/a.wav", "error": true})", "Delete Deselect" },
        { R"({"type": 5, "filePath": "/a.mp3"})", "Edit Copy Cut Delete Loop Deselect" },
        { R"({"type": 6, "filePath": "/a.WAV"})", "Edit Copy Cut Delete Sample Tempo Deselect Save Meta" },
    };

    // The selection is made once and only the record under it is exchanged, so the buttons have to
    // follow the box without being asked by a new selection.
    select (1, 1);

    for (const auto& [record, expected] : cases)
    {
        setBox (1, record);
        deliverMessages();
        EXPECT_EQ (enabledButtons(), expected) << record;
    }

    saveSnapshots ("page");

    std::vector<juce::String> dialogs;
    processor.openEditBoxDialog = [&] { dialogs.push_back ("edit"); };
    processor.openChangeTempoDialog = [&] { dialogs.push_back ("tempo"); };

    // The second "Edit" comes after "Deselect", when the button is disabled, so it must add
    // nothing to the two dialogs.
    for (const auto* caption : { "Edit", "Tempo", "Deselect", "Edit" })
        press (caption);

    EXPECT_THAT (dialogs, ElementsAre ("edit", "tempo"));
    EXPECT_EQ (enabledButtons(), "");
}

TEST_F (PageEditorTest, EditsUndoAndRedoRestoreBoxesAndTheirSounds)
{
    load (1, sampleBoxOf ("low.wav", 400.0, 0.5));
    load (2, sampleBoxOf ("high.wav", 500.0, 0.5, R"(, "transpose": 12)"));

    // Two boxes are copied and only box 3 is selected as the target; the paste runs on into box 4
    // and takes the transpose along.
    select (1, 2);
    press ("Copy");
    select (3, 3);
    press ("Paste");
    EXPECT_THAT (tones(), ElementsAre (4, 10, 4, 10));

    select (2, 3);
    press ("Delete");
    EXPECT_THAT (tones(), ElementsAre (4, 0, 0, 10));

    select (4, 4);
    press ("Cut");
    select (2, 2);
    press ("Paste");
    EXPECT_THAT (tones(), ElementsAre (4, 10, 0, 0));

    // Indexed by the number of edits in force: 0 is the state before the first paste, then come
    // paste, delete, cut and the second paste. Copying and selecting are no steps of their own.
    const std::vector<int> history[] {
        { 4, 10, 0, 0 }, { 4, 10, 4, 10 }, { 4, 0, 0, 10 }, { 4, 0, 0, 0 }, { 4, 10, 0, 0 }
    };

    for (int step = 3; step >= 0; --step)
    {
        // Box 1 is selected first, yet "Deselect" is missing from the buttons expected after Undo:
        // undoing ends the selection as well.
        select (1, 1);
        press ("Undo");
        EXPECT_EQ (tones(), history[step]) << "undone to " << step;
        // At step 0 nothing is left to undo, so only Redo stays enabled.
        EXPECT_EQ (enabledButtons(), step > 0 ? "Undo Redo" : "Redo");
    }

    for (int step = 1; step <= 4; ++step)
    {
        press ("Redo");
        EXPECT_EQ (tones(), history[step]) << "redone to " << step;
    }
}

TEST_F (PageEditorTest, ShortcutsActLikeTheButtons)
{
    // commandModifier is the Command key on macOS and Ctrl elsewhere, so the test holds on each
    // platform.
    constexpr int ctrl = juce::ModifierKeys::commandModifier, shift = juce::ModifierKeys::shiftModifier;
    // Returns whether the key press was used up by some component.
    const auto type = [this] (int key, int modifiers) { return pressKey (window(), { key, modifiers, 0 }); };
    const auto filled = [this] { return std::pair (! box (1).isEmpty(), ! box (2).isEmpty()); };

    setBox (1, R"({"type": 1})");
    select (1, 1);
    EXPECT_TRUE (type ('z', ctrl)) << "used up, although there is nothing to undo";
    EXPECT_FALSE (type ('x', 0));

    // The letter is given as a capital here and in lower case further down; both have to work.
    type ('C', ctrl);
    select (1, 1);
    type (juce::KeyPress::backspaceKey, 0);
    select (2, 2);
    type ('v', ctrl);
    EXPECT_EQ (filled(), std::pair (false, true));

    // The first undo takes back the paste into box 2, the second the deletion of box 1.
    type ('z', ctrl);
    type ('z', ctrl);
    EXPECT_EQ (filled(), std::pair (true, false));

    // Shift with Z and plain Y both redo: one brings back the deletion, the other the paste.
    type ('Z', ctrl | shift);
    type ('y', ctrl);
    EXPECT_EQ (filled(), std::pair (false, true));

    select (2, 2);
    type ('x', ctrl);
    EXPECT_EQ (filled(), std::pair (false, false));
}

TEST_F (PageEditorTest, EveryPastePreviewIsEnded)
{
    std::vector<GridCommand> previews;
    const auto listening = context.modalEvents.subscribe (
        [&] (ModalTypes type, const juce::var& payload)
        {
            // The filter relies on the preview commands being numbered from showPastePreview
            // upwards; a payload without "msg" reads as 0.
            if (const auto command = GridCommand (readInt (payload["msg"], 0));
                type == ModalTypes::LaunchpadMessage && command >= GridCommand::showPastePreview)
                previews.push_back (command);
        });

    setBox (1, R"({"type": 1})");
    select (1, 1);
    // The pointer rests on Paste before anything has been copied, so hovering over the disabled
    // button must send nothing.
    moveMouse (*findByText (editor(), "Paste"));
    press ("Copy");
    EXPECT_TRUE (previews.empty()) << "Paste was disabled";

    // Pasting ends the selection, which disables the button under the pointer.
    select (2, 2);
    press ("Paste");
    // The exact list demands one end for the one start, although the pointer never left the button
    // of its own accord.
    EXPECT_THAT (previews, ElementsAre (GridCommand::showPastePreview, GridCommand::hidePastePreview));
}

TEST_F (PageEditorTest, ConvertsTheSelectionAndUndoBringsBackTheOldAudio)
{
    // The slot's length is counted in samples, so dividing by the rate gives the seconds of the
    // audio as loaded, after any stretching.
    const auto seconds = [this] (int id) { return boxSlot (context, id)->length / defaultRate; };

    settings.set (setting::bpm, 128.0);
    load (1, sampleBoxOf ("Drums 120 BPM.wav", 220.0, 2.0));
    setBox (2, R"({"type": 1})");
    select (1, 2);

    // The file's 120 BPM are brought to the project's 128, so 2 seconds shrink to 2 x 120 / 128 =
    // 1.875. The note in box 2 is selected too and has to stay a note.
    press ("Loop");
    EXPECT_EQ (box (1).kind(), BoxKind::loop);
    EXPECT_EQ (box (2).kind(), BoxKind::note);
    EXPECT_NEAR (seconds (1), 1.875, 0.001);

    // Turning the loop back into a sample keeps the stretched audio; only undoing returns to the
    // file's own length.
    press ("Sample");
    EXPECT_EQ (box (1).kind(), BoxKind::sample);
    EXPECT_NEAR (seconds (1), 1.875, 0.001);

    // One undo for each of the two conversions.
    press ("Undo");
    press ("Undo");
    EXPECT_NEAR (seconds (1), 2.0, 0.001);
}

TEST_F (PageEditorTest, SavedMetadataSurvivesOpeningTheFilesAfreshAndFailuresAreShown)
{
    load (1, sampleBoxOf ("a.wav", 400.0, 0.2, R"(, "name": "Zap", "color": 9, "icon": 50)"));
    load (2, sampleBoxOf ("b.flac", 500.0, 0.2, R"(, "name": "Boom", "color": 13, "icon": 60)"));
    // Turns the stored paths into ones relative to the home folder, so saving has to resolve them
    // before it can reach the files.
    context.rebaseBoxPaths (home(), true);
    ASSERT_EQ (box (1).filePath(), "a.wav");

    select (1, 2);
    press ("Save Meta");
    EXPECT_EQ (alertMessage(), "Save metadata to 2 selected files?");
    clickText (window(), "Save");
    EXPECT_EQ (alertMessage(), "");

    // Opens both files into boxes 9 and 10, so that names, colours and icons can only come from
    // the files and not from the records in boxes 1 and 2.
    ASSERT_TRUE (processor.sampleLoader.requestOpenFiles (9, BoxKind::sample,
                                                          { context.fileOf (box (1)), context.fileOf (box (2)) }, {}));
    ASSERT_TRUE (waitUntil ([this] { return ! processor.sampleLoader.isBusy(); }));

    const auto look = [this] (int id) { return std::tuple (box (id).name(), box (id).color(), box (id).icon()); };
    EXPECT_EQ (look (9), look (1));
    EXPECT_EQ (look (10), look (2));

    // The selection is still in place after the first save, so the button can be pressed again at
    // once. Only one of the two files is gone, hence the count of 1.
    context.fileOf (box (2)).deleteFile();
    press ("Save Meta");
    clickText (window(), "Save");
    EXPECT_THAT (alertMessage().toStdString(), HasSubstr ("1 file failed to save metadata.\nFile does not exist: "));
    saveSnapshots ("page-metadata-error");
}
} // namespace
} // namespace quarvel::test
