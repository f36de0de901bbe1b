/*
 * Edits the pad grid with the mouse, keys and grid commands, and checks that everything tied to a
 * box follows it. Besides the box record itself, that means its loaded audio, choke lists and
 * arrangement clips, which refer to boxes by number. Pads count from 0 and boxes from 1, so a box
 * on pad 5 is referred to as 6. Pads run eight to a row, so moving down one row adds 8.
 */
#include "GridFixture.h"

namespace quarvel::test
{
namespace
{
using testing::ElementsAre;

struct GridEdit : GridFixture
{
    GridEdit() { send (ModalTypes::OpenPageEditor); }

    void command (GridCommand message) { processor.sendLaunchpadMessage (message); }

    /** The first bar gets a loop clip and a sample clip of these boxes. */
    void arrange (int loopId, int sampleId)
    {
        // Replaces the whole timeline with a single bar: "l" lists loop boxes and "s" sample
        // clips, whose "i" is the box.
        const auto bars =
            parseJson (R"([{"l": [)" + juce::String (loopId) + R"(], "s": [{"i": )" + juce::String (sampleId) + "}]}]");
        context.boxes.edit ([&] (juce::var& data) { data.getDynamicObject()->setProperty (modelKey::timeline, bars); });
    }

    int arrangedLoop() const { return context.boxes.data()[modelKey::timeline][0]["l"][0]; }
    int arrangedSample() const { return context.boxes.data()[modelKey::timeline][0]["s"][0]["i"]; }

    juce::Colour outlineAround (int pad)
    {
        // Samples a point just above the cell, where the outline is drawn and not the cell's own
        // content.
        return colourAt (launchpad, grid::padBounds (pad).getPosition().translated (30, -2));
    }

    // In ascending order, so that the expected pads can be listed in sequence.
    std::vector<int> occupiedPads() const
    {
        std::vector<int> pads;

        for (int pad = 0; pad < padsPerPage; ++pad)
            if (! boxOn (pad).isEmpty())
                pads.push_back (pad);

        return pads;
    }
};
} // namespace

TEST_F (GridEdit, SelectionsAreTrimmedExtendedAndDropped)
{
    addNote (9);
    addNote (10);
    addNote (35);

    pressMouse (launchpad, centre (0), juce::ModifierKeys::rightButtonModifier);
    dragMouseTo (launchpad, centre (18));
    // Column and row of the first corner, then of the last, both inclusive: pad 18 is column 2,
    // row 2. On release the block shrinks to the boxes on pads 9 and 10.
    EXPECT_EQ (context.selection, (GridSelection { 0, 0, 2, 2 }));
    releaseMouse();
    EXPECT_EQ (context.selection, (GridSelection { 1, 1, 2, 1 }));

    click (launchpad, centre (35), juce::ModifierKeys::shiftModifier);
    EXPECT_EQ (context.selection, (GridSelection { 1, 1, 3, 4 }));

    click (launchpad, centre (10));
    EXPECT_TRUE (context.selection.isEmpty());

    // A block without a box leaves just the pad where the drag ended.
    select (63, 45);
    EXPECT_EQ (context.selection, selectionOfPad (45));

    click (launchpad, grid::pageButtonBounds (1).getCentre());
    EXPECT_TRUE (context.selection.isEmpty());

    click (launchpad, centre (3));
    EXPECT_TRUE (shown (3)->selected);
    send (ModalTypes::ClosePageEditor);
    EXPECT_FALSE (shown (3)->selected);
    // Selecting is not an edit and must leave no undo step.
    EXPECT_FALSE (context.undoHistory.canUndo());
}

TEST_F (GridEdit, DraggedBoxesAllArriveAndWhatPointsAtThemFollows)
{
    addSample (0, 0.25f);
    addNote (1, 42);
    addLoop (2, 120);
    addSample (40, 0.5f, R"(, "choke": [1, 3])");
    arrange (3, 1);
    processor.loopPlayer.queueLoop (context.boxes.pads()->box (3));
    run (512);

    select (0, 2);
    // Source and target overlap: pads 0 to 2 go to 1 to 3, so moving box by box in the wrong order
    // would overwrite some.
    drag (launchpad, centre (0), centre (1));

    EXPECT_THAT (occupiedPads(), ElementsAre (1, 2, 3, 40));
    EXPECT_EQ (boxOn (1)[boxKey::id], juce::var (2));
    EXPECT_EQ (boxOn (2).note(), 42);
    EXPECT_EQ (levelOn (1), 0.25f);
    // Box 1 is now empty and box 3 holds the note, so neither may keep the audio that lay there
    // before. The references 1 and 3 become 2 and 4.
    EXPECT_FALSE (context.samples.hasBoxVoice (1) || context.samples.hasBoxVoice (3));
    EXPECT_THAT (boxOn (40).choke(), ElementsAre (2, 4));
    EXPECT_EQ (arrangedLoop(), 4);
    EXPECT_EQ (arrangedSample(), 2);
    EXPECT_FALSE (processor.loopPlayer.getGroup (1).current.isActive());
    EXPECT_TRUE (context.selection.isEmpty());

    settings.set (setting::timelineActive, true);
    processor.loopPlayer.start();
    // The arrangement must sound from the new places, even though the move stopped the running
    // loop.
    EXPECT_GE (run (512).firstSound(), 0);
}

TEST_F (GridEdit, ABlockStaysOffOtherBoxesAndOnTheGrid)
{
    for (const auto pad : { 0, 1, 19 })
        addNote (pad);

    select (0, 1);
    pressMouse (launchpad, centre (0));
    // The block would cover pads 18 and 19, and 19 is taken, so the outline shows the refusal and
    // the release moves nothing.
    dragMouseTo (launchpad, centre (18));
    EXPECT_EQ (outlineAround (18), juce::Colour (0xFFF01C00));
    releaseMouse();
    EXPECT_THAT (occupiedPads(), ElementsAre (0, 1, 19));

    pressMouse (launchpad, centre (0));
    dragMouseTo (launchpad, centre (14));
    // From pad 15 the second box would leave the row, so the block stays at 14 and 15, the last
    // place where it fitted.
    dragMouseTo (launchpad, centre (15));
    releaseMouse();
    EXPECT_THAT (occupiedPads(), ElementsAre (14, 15, 19));
}

TEST_F (GridEdit, ASwapCarriesReferencesAndUndoGivesEachBoxItsAudioBack)
{
    addSample (0, 0.25f, R"(, "choke": [6])");
    addSample (5, 0.5f);
    arrange (0, 1);

    pressMouse (launchpad, centre (0));
    // A command that arrives in mid-drag must not break off the drag.
    command (GridCommand::deselect);
    dragMouseTo (launchpad, centre (5));
    releaseMouse();

    EXPECT_EQ (std::pair (levelOn (0), levelOn (5)), std::pair (0.5f, 0.25f));
    // The moved box pointed at box 6, whose content is now box 1, so its choke list has to change
    // along with the swap.
    EXPECT_THAT (boxOn (5).choke(), ElementsAre (1));
    EXPECT_EQ (arrangedSample(), 6);

    pressKey (window(), { 'z', juce::ModifierKeys::ctrlModifier, 0 });
    // Undo has to bring back the loaded audio as well as the records.
    EXPECT_EQ (std::pair (levelOn (0), levelOn (5)), std::pair (0.25f, 0.5f));
    pressKey (window(), { 'y', juce::ModifierKeys::ctrlModifier, 0 });
    EXPECT_EQ (std::pair (levelOn (0), levelOn (5)), std::pair (0.5f, 0.25f));
}

TEST_F (GridEdit, TheFirstPasteAfterACutIsAMoveAndTheNextACopy)
{
    addSample (0, 0.25f);
    addSample (1, 0.5f, R"(, "choke": [1])");
    arrange (0, 1);

    click (launchpad, centre (0));
    command (GridCommand::cut);
    EXPECT_THAT (occupiedPads(), ElementsAre (1));
    EXPECT_FALSE (context.samples.hasBoxVoice (1));

    // Pasting on pad 20 turns the references to box 1 into 21. Pasting on pad 30 makes a copy, so
    // they must still say 21 in both rounds.
    for (const auto pad : { 20, 30 })
    {
        click (launchpad, centre (pad));
        command (GridCommand::paste);

        EXPECT_EQ (levelOn (pad), 0.25f);
        EXPECT_EQ (boxOn (pad)[boxKey::id], juce::var (pad + 1));
        EXPECT_EQ (arrangedSample(), 21);
        EXPECT_THAT (boxOn (1).choke(), ElementsAre (21));
    }
}

TEST_F (GridEdit, PasteNeverOverwritesAndLeavesOutWhatDoesNotFit)
{
    for (const auto pad : { 0, 2, 9, 39 })
        addNote (pad, pad);

    // The block is three columns by two rows and holds pads 0, 2 and 9.
    select (0, 10);
    command (GridCommand::copy);
    EXPECT_TRUE (context.selection.isEmpty());

    click (launchpad, centre (39));
    // Pad 39 is taken and the other two boxes would fall beyond the last column. Nothing is
    // pasted, so there is no undo step either.
    command (GridCommand::paste);
    EXPECT_EQ (boxOn (39).note(), 39);
    EXPECT_FALSE (context.undoHistory.canUndo());

    // The gap in the copied block falls on pad 39.
    click (launchpad, centre (38));
    command (GridCommand::showPastePreview);
    EXPECT_TRUE (shown (47)->held);
    EXPECT_EQ (outlineAround (47), juce::Colour (0xFFFFEA8A));

    // Box 0 lands on pad 38 and box 9 on 47, one column right and one row down. Box 2 would leave
    // the grid and is left out.
    command (GridCommand::paste);
    EXPECT_THAT (occupiedPads(), ElementsAre (0, 2, 9, 38, 39, 47));
    EXPECT_EQ (std::pair (boxOn (39).note(), boxOn (47).note()), std::pair (39, 9));
    EXPECT_FALSE (shown (47)->held);
}

TEST_F (GridEdit, CopiedBoxesOutlastTheOtherPanelsAndTheWindow)
{
    addNote (0, 40);
    click (launchpad, centre (0));
    command (GridCommand::copy);

    for (const auto* panel : { "Switch to arrangement mode", "Edit page" })
        for (int opened = 0; opened < 2; ++opened)
        {
            // Each button is clicked twice, so its panel changes and changes back.
            clickTooltip (window(), panel);
            deliverMessages();
        }

    openWindow();
    context.selection = selectionOfPad (5);
    command (GridCommand::paste);
    EXPECT_EQ (boxOn (5).note(), 40);
}

TEST_F (GridEdit, DeletingSilencesTheBoxesAndCanBeUndone)
{
    addSample (0, 0.25f);
    addNote (1);
    processor.samplePlayer.play (1, maxVelocity);

    select (0, 1);
    command (GridCommand::erase);
    EXPECT_TRUE (occupiedPads().empty());
    // The sample was playing when its box was erased, and -1 means that no sound is left in the
    // block.
    EXPECT_EQ (run (512).firstSound(), -1);

    pressKey (window(), { 'z', juce::ModifierKeys::ctrlModifier, 0 });
    EXPECT_THAT (occupiedPads(), ElementsAre (0, 1));
    // Undo restores the audio too, not just the record.
    EXPECT_EQ (levelOn (0), 0.25f);
}
} // namespace quarvel::test
