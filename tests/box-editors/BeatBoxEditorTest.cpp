/*
 * Drives the beat editor as a user would, through its grid, fields, lists and buttons, and then
 * reads the result from the stored box record, the notes played or the events published. The
 * fixture opens box 1 with a small three-track beat before each test, and the expected step arrays
 * and note lists follow from that beat. Fields and playback depend on queued messages and on
 * rendered audio, so the tests deliver messages or run blocks before they look.
 */
#include "box-editors/beat/BeatBoxEditor.h"

#include "box-editors/NoteChoices.h"
#include "support/BeatViews.h"
#include "support/TestWindow.h"
#include "widgets/BeatColours.h"

#include <gmock/gmock.h>

namespace quarvel::test
{
namespace
{
using testing::ElementsAre;
using Column = StepGrid::Column;

struct BeatBoxEditorTest : testing::Test, Rig
{
    BeatBoxEditorTest()
    {
        settings.set (setting::bpm, 120.0);
        // In "d" a step takes two numbers, its velocity and its shift, and a number above 127
        // stands for a run of zeros. So 135 is 135 - 127 = 8 zeros, or four empty steps, and the
        // second track sounds on step 4, counted from 0.
        open (1, R"({"type": 2, "name": "Groove", "color": 6, "group": 2, "data": {"s": 16, "z": 2, "g": [
            {"n": 36, "d": [100, 20]}, {"n": 38, "d": [135, 100]}, {"n": 42, "d": []}]}})");
    }

    void open (int id, const juce::String& json)
    {
        // Closing comes before the record is replaced, so that an edit still pending cannot land
        // on the new one.
        editor.close (KindEditor::Pending::apply);
        setBox (id, json);
        editor.load (id);
    }

    void press (StepGrid::Cell cell, int times = 1)
    {
        auto& grid = *findFirst<StepGrid> (editor);
        // Several clicks count as one quick series, which the grid treats differently from the
        // same number of separate clicks.
        clickQuickly (grid, times, grid.getCellBounds (cell).getCentre().toInt());
    }

    /** Types over a field and returns what it then shows. */
    juce::String type (const juce::String& tooltip, const juce::String& text)
    {
        auto& field = *findByTooltip<juce::TextEditor> (editor, tooltip);
        replaceText (field, {});

        // Messages are delivered after each character, so the field also has to cope with the
        // unfinished values on the way, such as a lone "-" before "-35".
        for (int i = 0; i < text.length(); ++i)
        {
            typeText (field, text.substring (i, i + 1));
            deliverMessages();
        }

        return field.getText();
    }

    MyScrollableCombo& combo (const juce::String& tooltip)
    {
        return *findByTooltip<MyScrollableCombo> (editor, tooltip);
    }
    juce::var data (int id = 1) const { return context.boxes.box (id)[boxKey::data]; }
    juce::String stored (int track, const char* key) const
    {
        // Text values come back with their JSON quotes, as in "\"Rim\"".
        return juce::JSON::toString (data()["g"][track][key], true);
    }

    // The editor uses the processor of the `Rig` base and the window uses the editor. This order
    // builds each after what it needs and destroys it before.
    BeatBoxEditor editor { processor };
    TestWindow window { editor, 468, 627 };
};

TEST_F (BeatBoxEditorTest, TheTopRowKeepsItsPlaces)
{
    // The height is set to 0 on both sides, so only places and widths are compared.
    const auto placeOf = [this] (juce::Component* control)
    { return editor.getLocalArea (control, control->getLocalBounds()).withHeight (0); };

    EXPECT_EQ (placeOf (findFirst<juce::TextEditor> (editor)), juce::Rectangle (10, 10, 145, 0));
    EXPECT_EQ (placeOf (findFirst<MyColourPicker> (editor)).getX(), 160);
    EXPECT_EQ (placeOf (findFirst<MyScrollableCombo> (editor)), juce::Rectangle (215, 10, 100, 0));
    EXPECT_EQ (placeOf (findByText<MyCheckbox> (editor, "Loop")), juce::Rectangle (320, 10, 110, 0));
    window.saveSnapshots ("beat-editor");
}

TEST_F (BeatBoxEditorTest, QuickClicksTakeAStepThroughItsVelocitiesAndKeepTheShifts)
{
    // One, two and three quick clicks give velocities 100, 127 and 70. The shift of 20 on step 0
    // must stay, and the new step's zero shift is not written because trailing zeros are dropped.
    const std::pair<int, const char*> cases[] { { 1, "[100, 20, 100]" },
                                                { 2, "[100, 20, 127]" },
                                                { 3, "[100, 20, 70]" } };

    for (const auto& [clicks, steps] : cases)
    {
        press ({ 0, Column::steps, 1 }, clicks);
        EXPECT_EQ (stored (0, "d"), steps);

        press ({ 0, Column::steps, 1 });
        EXPECT_EQ (stored (0, "d"), "[100, 20]") << "a later click empties the step";
    }

    // A fourth quick click comes round to an empty step, and a track without steps is stored as an
    // empty array.
    press ({ 2, Column::steps, 15 }, 4);
    EXPECT_EQ (stored (2, "d"), "[]");
    EXPECT_TRUE (data().hasProperty ("z"));
}

TEST_F (BeatBoxEditorTest, AClickKeepsTheStepsOfALongerTrack)
{
    open (1, R"({"type": 2, "data": {"g": [{"d": [100, 190, 10, 20, 30]}]}})");
    // The 190 stands for 63 zeros: the shift of step 0 and steps 1 to 31. Setting step 1 splits
    // the run into 128 (one zero), the velocity 100 and 188 (61 zeros). That is 64 numbers as
    // before, so the values behind them keep their steps.
    press ({ 0, Column::steps, 1 });
    EXPECT_EQ (stored (0, "d"), "[100, 128, 100, 188, 10, 20, 30]");
}

TEST_F (BeatBoxEditorTest, ThePreviewIsHeardWithEachEditAndEndsWithTheEditor)
{
    // One pass of 16 steps takes 96000 samples, so a step takes 6000.
    constexpr int bar = 96000, groupChannel = 5;

    press ({ 2, Column::preview });
    EXPECT_THAT (notesOn (run (512), groupChannel), ElementsAre (42));

    clickTooltip (editor, "Play/stop beat");
    const auto first = run (bar);
    EXPECT_THAT (notesOn (first, groupChannel), ElementsAre (36, 38));
    EXPECT_GT (first.audio.getMagnitude (0, 0, bar), 0.1f);
    EXPECT_TRUE (combo ("Steps").isDisabled());

    // Both edits are made while the beat plays and must be heard in the next pass: 42 now sounds
    // on step 2, ahead of 38 on step 4, and 36 is muted.
    press ({ 2, Column::steps, 2 });
    press ({ 0, Column::mute });
    EXPECT_THAT (notesOn (run (bar), groupChannel), ElementsAre (42, 38));

    // Solo on a muted track also clears its mute, or nothing would sound.
    press ({ 0, Column::solo });
    EXPECT_EQ (stored (0, "mu"), "false");
    // The extra 39000 samples are 6.5 steps, so the second 36 starts another pass and the cursor
    // stops in the middle of step 6.
    EXPECT_THAT (notesOn (run (bar + 39000), groupChannel), ElementsAre (36, 36));

    const juce::Point middleOfStep6 (195, 100);
    EXPECT_TRUE (waitUntil ([&] { return colourAt (editor, middleOfStep6) == beatCursorColour; }));
    press ({ 1, Column::select });
    window.saveSnapshots ("beat-editor");

    // Closing stops the preview and leaves the edited beat behind as the last beat in the
    // settings.
    editor.close (KindEditor::Pending::apply);
    EXPECT_THAT (notesOn (run (bar), groupChannel), ElementsAre());
    EXPECT_THAT (trackNotes (settings.get (setting::lastBeat)["data"]), ElementsAre (36, 38, 42));
}

TEST_F (BeatBoxEditorTest, FieldsShowTheNumberThatWasStored)
{
    EXPECT_EQ (type ("Velocity [%]", "250"), "200");
    EXPECT_EQ (BeatData::fromVar (data()).velocity, 200);

    press ({ 1, Column::select });

    // The cases cover a negative value within range, one below the lower limit, a character that
    // is not a digit and one above the upper limit. Field and record must agree on the corrected
    // number.
    const std::array<const char*, 4> cases[] {
        { "Time shift", "-35", "f", "-35" },
        { "Track velocity", "-7", "v", "-1" },
        { "Time humanization", "40x", "u", "40" },
        { "Velocity humanization", "250", "e", "100" },
    };

    for (const auto& [tooltip, typed, key, expected] : cases)
    {
        EXPECT_EQ (type (tooltip, typed), expected);
        EXPECT_EQ (stored (1, key), expected);
    }

    type ("Track Name", "Rim");
    // The name was typed for track 1, so it must be stored there although track 0 is selected
    // before the messages arrive. Track 0 keeps just its "n" and "d".
    press ({ 0, Column::select });
    deliverMessages();
    EXPECT_EQ (stored (1, "na"), "\"Rim\"");
    EXPECT_EQ (data()["g"][0].getDynamicObject()->getProperties().size(), 2) << "selecting a track writes nothing";

    // Box names are cut to 12 characters.
    replaceText (*findByText<juce::TextEditor> (editor, "Groove"), "Fourteen chars");
    deliverMessages();
    EXPECT_EQ (context.boxes.box (1).name(), "Fourteen cha");
}

TEST_F (BeatBoxEditorTest, ListsAndSwitchesWriteTheBox)
{
    choose (combo ("Steps"), "12");
    choose (combo ("Quantization"), "1/8");
    choose (*findByText<MyScrollableCombo> (editor, "2 - General Midi"), "7 - General Midi");
    // The record had no loop key and counted as looping, so one click turns it off.
    clickText (editor, "Loop");
    press ({ 0, Column::select });
    choose (combo ("Select patch"), "39 - Hand Clap");

    const auto beat = BeatData::fromVar (data());
    EXPECT_EQ (std::tuple (beat.steps, beat.quantization, beat.tracks()[0].note), std::tuple (12, 8, 39));
    EXPECT_EQ (context.boxes.box (1).group(), 7);
    EXPECT_FALSE (context.boxes.box (1).loops());
}

TEST_F (BeatBoxEditorTest, TracksAreAddedRevoicedAndRemovedWithinTheirLimits)
{
    // The added track becomes the selected one, so the patch buttons act on it and not on 38.
    press ({ 1, Column::select });
    clickTooltip (editor, "Add new track");
    clickTooltip (editor, "Next patch of the same type");
    EXPECT_THAT (trackNotes (data()), ElementsAre (36, 38, 40, 42));

    // From 40 the step within the type comes round to 38, and the plain step then goes down one to
    // 37.
    clickTooltip (editor, "Next patch of the same type");
    clickTooltip (editor, "Previous patch");
    EXPECT_EQ (combo ("Select patch").getCaption(), "37 - Rim Shot");

    // Four tracks and 30 clicks would make 34; the last two clicks do nothing.
    for (int i = 0; i < 30; ++i)
        clickTooltip (editor, "Add new track");

    EXPECT_EQ (data()["g"].size(), 32);
    click (combo ("Select patch"));
    window.saveSnapshots ("beat-editor-full");

    // 31 removals leave one track, and the other two must not take it away.
    for (int i = 0; i < 33; ++i)
        clickTooltip (editor, "Remove selected track");

    EXPECT_THAT (trackNotes (data()), ElementsAre (36));
    clickTooltip (editor, "Clear track");
    EXPECT_EQ (stored (0, "d"), "[]");
    // Notes wrap at both ends of 0 to 127.
    EXPECT_EQ (neighbourNote (127, 1), 0);
    EXPECT_EQ (neighbourNote (0, -1), 127);
}

TEST_F (BeatBoxEditorTest, AMalformedBeatNeitherCrashesNorEditsTheBoxBefore)
{
    const auto before = juce::JSON::toString (data());

    // The values have the wrong type or lie out of range: data that is no object, a negative step
    // count, a zero quantization, and a track that is a bare number.
    for (const auto* json : { R"({"type": 2, "data": 5})", R"({"type": 2, "group": 99, "data": {"s": -3, "q": 0,
                                 "g": [7, {"n": -4, "l": 999, "d": [1e30]}]}})" })
    {
        open (2, json);
        press ({ 0, Column::steps, 0 });
        press ({ 1, Column::select });
        type ("Velocity [%]", "80");
        clickTooltip (editor, "Play/stop beat");
        run (512);
        render (editor);
        EXPECT_EQ (BeatData::fromVar (data (2)).velocity, 80);
    }

    // Group 99 reads as the last group, whose key map names the patch.
    clickTooltip (editor, "Next patch of the same type");
    EXPECT_EQ (combo ("Select patch").getCaption(), "0 - C-1");
    // Without an argument `data` reads box 1, which was open before box 2 and must not receive any
    // of these edits.
    EXPECT_EQ (juce::JSON::toString (data()), before);
}

TEST_F (BeatBoxEditorTest, ExchangesBeatsWithTheLibraryAndTheExportView)
{
    // Keeps the latest payload for each event type.
    std::map<ModalTypes, juce::var> published;
    const auto listener =
        context.modalEvents.subscribe ([&] (ModalTypes type, const juce::var& payload) { published[type] = payload; });

    clickTooltip (editor, "Save beat");
    EXPECT_EQ (published[ModalTypes::OpenSaveBeat]["m"], "1");
    EXPECT_EQ (settings.get (setting::beatGroup), 2);

    clickTooltip (editor, "Import/export beat");
    const auto exported = parseJson (published[ModalTypes::ExportLoop]);
    EXPECT_EQ (exported["name"], "Groove");
    // The export drops "z" from a copy; the box itself keeps it.
    EXPECT_FALSE (exported["data"].hasProperty ("z"));
    EXPECT_TRUE (data().hasProperty ("z"));

    clickTooltip (editor, "Load beat");
    EXPECT_TRUE (published.contains (ModalTypes::OpenLoadBeat));
    // The group is set before the beat is published, because the box takes it over while loading.
    settings.set (setting::beatGroup, 5);
    context.modalEvents.publish (ModalTypes::BeatLoaded, parseJson (R"({"s": 15, "g": [{"n": 50, "d": [100]}]})"));
    EXPECT_THAT (trackNotes (data()), ElementsAre (50));
    EXPECT_EQ (context.boxes.box (1).group(), 5);
    EXPECT_EQ (combo ("Steps").getCaption(), "15");

    // The record is replaced without a new `load`, so the editor has to notice the change by
    // itself.
    setBox (1, R"({"type": 2, "data": {"s": 8}})");
    EXPECT_EQ (combo ("Steps").getCaption(), "8") << "another beat box has taken this one's place";
}
} // namespace
} // namespace quarvel::test
