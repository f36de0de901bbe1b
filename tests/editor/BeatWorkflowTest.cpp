/*
 * Edits, previews, saves and loads beats through the window, then checks the box's stored data and
 * the notes in the rendered output. The fixture puts a one-track beat into box 1 and opens it in
 * the beat editor, so each test starts from there. What a pad press does depends on the editor: it
 * selects the box while the editor is open and plays it once the editor is closed.
 */
#include "box-editors/beat/BeatBoxEditor.h"
#include "support/BeatViews.h"
#include "support/WindowRig.h"

#include <gmock/gmock.h>

namespace quarvel::test
{
namespace
{
using testing::ElementsAre;

/** The beat editor and the library's dialogs together, in the real window. */
struct BeatWorkflow : testing::Test, WindowRig
{
    void SetUp() override
    {
        settings.set (setting::bpm, 120.0);
        setBox (1, R"({"type": 2, "name": "Drums", "color": 6, "group": 3, "data": {"g": [{"n": 38, "d": []}]}})");
        send (ModalTypes::OpenBoxEditor);
        pressPad();
        ASSERT_TRUE (waitUntil ([this] { return find<BeatBoxEditor>() != nullptr; }));
    }

    void pressPad() { context.launchpadEvents.publish ({ LaunchpadEvent::padDown, 0, 127 }); }
    MyScrollableList& list (size_t index) { return *findAll<MyScrollableList> (window()).at (index); }
    // Reads the box anew at each call, so an assertion sees what the last click stored.
    juce::var data() const { return context.boxes.box (1)[boxKey::data]; }

    static constexpr int groupChannel = 6;
};

TEST_F (BeatWorkflow, AStepIsClickedPreviewedAndThenPlayedByItsPad)
{
    auto& grid = *find<StepGrid>();
    const auto clickStep = [&] (int step, int times)
    {
        clickQuickly (grid, times, grid.getCellBounds ({ 0, StepGrid::Column::steps, step }).getCentre().toInt());
        return BeatData::fromVar (data()).tracks()[0].steps.velocityAt (step);
    };

    // Quick clicks take an empty step through 100, 127 and 70 and back to 0. Each call uses a step
    // of its own, so the counts don't add up.
    EXPECT_THAT ((std::array { clickStep (0, 1), clickStep (1, 2), clickStep (2, 3), clickStep (3, 4) }),
                 ElementsAre (100, 127, 70, 0));

    clickTooltip (window(), "Play/stop beat");
    EXPECT_GT (run (512).audio.getMagnitude (0, 0, 512), 0.05f);

    send (ModalTypes::CloseBoxEditor);
    EXPECT_THAT (notesOn (run (24000), groupChannel), ElementsAre());

    pressPad();
    // 24000 samples are one beat at 120 BPM, which is four steps. Steps 0 to 2 sound and step 3 is
    // back at 0, hence three notes.
    EXPECT_THAT (notesOn (run (24000), groupChannel), ElementsAre (38, 38, 38));
}

TEST_F (BeatWorkflow, ABeatIsImportedSavedAndOfferedAgain)
{
    clickTooltip (window(), "Load beat");
    clickRow (list (0), "Hi-Hat");
    clickText (window(), "Play");
    EXPECT_THAT (notesOn (run (512), groupChannel), ElementsAre (42, 36, 35));
    saveSnapshots ("window-load-beat");

    clickText (window(), "Import");
    EXPECT_THAT (trackNotes (data()), ElementsAre (42, 36, 35));
    // The import replaces the tracks but leaves the box in its group.
    EXPECT_EQ (context.boxes.box (1).group(), 3);

    auto& grid = *find<StepGrid>();
    click (grid, grid.getCellBounds ({ 0, StepGrid::Column::select }).getCentre().toInt());
    saveSnapshots ("window-beat-editor");

    // Saving "Verse 02" takes that name, so the second round must propose the next number.
    for (const auto* proposed : { "Verse 02", "Verse 03" })
    {
        clickTooltip (window(), "Save beat");
        EXPECT_NE (findByText<juce::TextEditor> (window(), proposed), nullptr) << proposed;
        saveSnapshots ("window-save-beat");
        clickText (window(), "Save");
    }

    clickTooltip (window(), "Load beat");
    clickRow (list (1), "Verse 03");
    clickText (window(), "Import");
    EXPECT_EQ (data()["b"], "Verse 03");
}

TEST_F (BeatWorkflow, ARestoreOrAClosingWindowEndsWhatWasPreviewed)
{
    auto& router = processor.beats.noteRouter;
    Rig other;
    // The values are out of range or of the wrong type, so restoring and then drawing this box
    // also checks that such data is tolerated.
    other.setBox (1, R"({"type": 2, "group": -9, "color": 999, "data": {"s": 1e9, "q": -1, "g": [[], {"n": 1e9}]}})");

    clickTooltip (window(), "Play/stop beat");
    restoreState (other.saveState());
    ASSERT_TRUE (waitUntil ([&] { return ! router.isPlaying(); }));
    render (window());

    send (ModalTypes::OpenLoadBeat);
    clickRow (list (0), "Pop");
    clickText (window(), "Play");
    ASSERT_TRUE (router.isPlaying());
    closeWindow();
    // Checked without waiting: the preview has to be over by the time closeWindow returns.
    EXPECT_FALSE (router.isPlaying());
}
} // namespace
} // namespace quarvel::test
