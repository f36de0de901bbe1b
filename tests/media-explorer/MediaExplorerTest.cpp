/*
 * Works the media explorer through its real components, with clicks, drags, typing and the mouse
 * wheel, and checks what the user would see or hear. The fixture writes a small folder of tones
 * and one broken file, adds it to the library and waits for the scan, so each test starts with
 * five rows. Many checks go through the header text, which shows how many files pass the filter,
 * or through the names of dragged files. Sound is checked by running the rig and looking for
 * output.
 */
#include "media-explorer/MediaExplorer.h"
#include "media-explorer/MediaFixtures.h"
#include "media-explorer/views/ExplorerFrame.h"
#include "media-explorer/views/FolderTreeItem.h"
#include "media-explorer/views/MediaExplorerFileItem.h"
#include "music-tools/Keys.h"
#include "support/Rig.h"
#include "support/TestWindow.h"

#include <gmock/gmock.h>

namespace quarvel::test
{
namespace
{
using testing::HasSubstr;

// Horizontal positions within a row: the play button and the file name. Clicking the first starts
// a preview, clicking the second selects the row.
constexpr int playX = 15, nameX = 300;

// Notes the file names of a drag as it starts, so no drop target is needed. The drag's description
// must be an array of paths.
struct DragWindow : TestWindow, juce::DragAndDropContainer
{
    using TestWindow::TestWindow;

    void dragOperationStarted (const juce::DragAndDropTarget::SourceDetails& details) override
    {
        for (const auto& path : *details.description.getArray())
            dragged.add (juce::File (path.toString()).getFileName());
    }

    juce::StringArray dragged;
};

class MediaExplorerTest : public testing::Test
{
protected:
    // The list sorts by name across subfolders, so the rows are 0 kick, 1 bass, 2 broken, 3 piano
    // and 4 snare. The bass and piano each last one bar of their tempo: four beats at 128 BPM are
    // 1.875 s, and at 100 BPM 2.4 s.
    void SetUp() override
    {
        writeTone ("Pack/808_Kick_01.wav", 0.4, 60.0);
        writeTone ("Pack/Loops/Bass_128_Am.wav", 1.875, 110.0);
        writeGarbage ("Pack/Broken.wav");
        writeTone ("Pack/Loops/Piano_100_C_with_a_name_that_is_far_too_long_for_its_row_07.ogg", 2.4, 900.0);
        writeTone ("Pack/Snare.aif", 0.3, 4000.0);
        show ("Pack");
    }

    // Adding a folder also selects it, so the list then shows its files. The messages are
    // delivered after the scan so that the views have caught up with the library.
    void show (const juce::String& folder)
    {
        explorer.addFolder (inHome (folder));
        ASSERT_TRUE (settle (explorer.getLibrary()));
        deliverMessages();
    }

    static juce::Point<int> at (int row, int x = nameX) { return { x, row * MediaExplorerFileItem::height + 15 }; }

    // Delivers pending messages first, since the list may not yet have taken in a change of
    // filter.
    juce::String header()
    {
        deliverMessages();
        return filesHeaderText (list.getRows());
    }

    void type (const juce::String& tooltip, const juce::String& text)
    {
        replaceText (*findByTooltip (explorer, tooltip), text);
    }

    // Returns the names dragged, separated by spaces, or an empty text if no drag began. The end
    // of a drag arrives later, so it waits for that, and it empties the record for the next call.
    juce::String dragFrom (juce::Component& source, juce::Point<int> start)
    {
        drag (source, start, start.translated (-40, 0));
        EXPECT_TRUE (waitUntil ([&] { return ! window.isDragAndDropActive(); }));
        return std::exchange (window.dragged, {}).joinIntoString (" ");
    }

    FolderTreeItem& treeRow (int row) { return dynamic_cast<FolderTreeItem&> (*tree.getItemOnRow (row)); }
    // x counts from the left edge of the item's own area, so a negative value lands on the button
    // that opens and closes the folder.
    juce::Point<int> inTreeRow (int row, int x = 100)
    {
        return treeRow (row).getItemPosition (true).getTopLeft().translated (x, 9);
    }

    // The order matters: the explorer needs the rig's processor, the window needs the explorer,
    // and the references below are looked up inside the explorer. Members are built from the top
    // down and destroyed in reverse.
    Rig rig;
    MediaExplorer explorer { rig.processor };
    DragWindow window { explorer, 464, 677 };
    MediaExplorerFileList& list = *findFirst<MediaExplorerFileList> (explorer);
    juce::TreeView& tree = *findFirst<juce::TreeView> (explorer);
    const MediaPreview& preview = explorer.getPreview();
};

TEST_F (MediaExplorerTest, FilterBarNarrowsTheListAndClears)
{
    type ("Filter by filename or instrument type", "kick 808");
    EXPECT_EQ (header(), "FILES (1/5)");
    clickText (explorer, "Clear Filters");
    EXPECT_EQ (header(), "FILES (5)");

    clickTooltip (explorer, "Show / hide detailed filters");
    // The field drops the letter, leaving 120. Only the bass loop at 128 BPM is then hidden.
    type ("BPM to", "12x0");
    EXPECT_EQ (header(), "FILES (4/5)");
    clickText (explorer, "One-shot");
    EXPECT_EQ (header(), "FILES (3/5)");
    // Loop replaces One-shot rather than adding to it, which leaves the piano alone. The broken
    // file counts as a one-shot.
    clickText (explorer, "Loop");
    EXPECT_EQ (header(), "FILES (1/5)");

    findFirst<kx::Select> (explorer)->setSelectedId (keyCodeForName ("Am"), true);
    EXPECT_EQ (header(), "FILES (0/5)");
    window.saveSnapshots ("explorer-filtered");

    clickText (explorer, "Clear Filters");
    EXPECT_EQ (header(), "FILES (5)");
}

TEST_F (MediaExplorerTest, ACriterionSetWhileBusyCanBeClearedAtOnce)
{
    auto& filter = *findFirst<MediaExplorerFilter> (explorer);
    const auto clearShown = [&] { return findByText (explorer, "Clear Filters") != nullptr; };
    clickTooltip (explorer, "Show / hide detailed filters");
    // A busy filter hides the clear button only while no criterion is set. Setting one brings the
    // button back, so that it can be undone during a scan.
    filter.setBusy (true);
    EXPECT_FALSE (clearShown());

    clickText (explorer, "Loop");
    EXPECT_TRUE (clearShown());
    window.saveSnapshots ("explorer-busy-with-criterion");
    clickText (explorer, "Clear Filters");
    EXPECT_FALSE (clearShown());
    EXPECT_FALSE (filter.getState().loopOnly);
}

TEST_F (MediaExplorerTest, ClosingKeepsTheListsScrollPositionAndSelection)
{
    for (int i = 0; i < 40; ++i)
        writeGarbage ("Many/Take " + juce::String (i).paddedLeft ('0', 2) + ".wav");

    show ("Many");
    auto& scrollbar = *findFirst<kx::Scrollbar> (list);
    turnWheel (list, -1.0f);
    const auto scrolled = scrollbar.getScrollPosition();
    // Without a real scroll the comparison after reopening would hold trivially, at 0.
    ASSERT_GT (scrolled, 0.0f);
    click (list, at (1));
    const auto selected = list.getRows().getSelected();
    ASSERT_EQ (selected.size(), 1u);

    explorer.close();
    explorer.open();
    EXPECT_EQ (scrollbar.getScrollPosition(), scrolled);
    EXPECT_EQ (list.getRows().getSelected(), selected);
}

TEST_F (MediaExplorerTest, SelectsAndDragsRows)
{
    click (list, at (0));
    click (list, at (2), juce::ModifierKeys::shiftModifier);
    // The command key takes row 1 out of the range 0 to 2, so a drag from row 2 carries rows 0 and
    // 2.
    click (list, at (1), juce::ModifierKeys::commandModifier);
    EXPECT_EQ (dragFrom (list, at (2)), "808_Kick_01.wav Broken.wav");
    EXPECT_EQ (dragFrom (list, at (4, playX)), "");

    click (list, at (0));
    EXPECT_EQ (list.getRows().getSelected().size(), 1u);
    EXPECT_TRUE (pressKey (list, { 'a', juce::ModifierKeys::commandModifier, 0 }));
    EXPECT_EQ (list.getRows().getSelected().size(), 5u);
    // Row 6 lies below the five files, and a click on the empty area clears the selection.
    click (list, at (6));
    EXPECT_EQ (list.getRows().getSelected().size(), 0u);
}

TEST_F (MediaExplorerTest, ScrollsALongList)
{
    for (int i = 100; i < 140; ++i)
        writeTone ("Many/" + juce::String (i) + ".wav", 0.01);

    show ("Many");
    turnWheel (list, -1.0f);
    // One step of the wheel moves three rows, so 103.wav takes the place of 100.wav.
    EXPECT_EQ (dragFrom (list, at (0)), "103.wav");

    turnWheel (list, -100.0f);
    EXPECT_EQ (dragFrom (list, { nameX, list.getHeight() - 2 }), "139.wav");
    window.saveSnapshots ("explorer-scrolled");
}

TEST_F (MediaExplorerTest, APreviewCanBeStoppedAfterTheFilterHasHiddenItsRow)
{
    click (list, at (1, playX));
    rig.run (20000);
    // Selecting another row must not disturb the preview, which stays with the bass throughout.
    click (list, at (3));
    window.saveSnapshots ("explorer-playing");

    auto& player = *findFirst<MediaExplorerPlayer> (explorer);
    click (player, player.getOverviewArea().getCentre());
    EXPECT_NEAR (preview.getProgress(), 0.5f, 0.01f);

    type ("Filter by filename or instrument type", "snare");
    EXPECT_EQ (header(), "FILES (1/5)");
    clickTooltip (explorer, "Stop preview");
    // A first sound of -1 means the run was silent.
    EXPECT_EQ (rig.run (100).firstSound(), -1);

    clickTooltip (explorer, "Play preview");
    // Replays the file previewed last, although the filter hides it and another row was selected.
    EXPECT_TRUE (preview.isPlaying() && preview.holds (inHome ("Pack/Loops/Bass_128_Am.wav")));

    explorer.close();
    EXPECT_EQ (rig.run (100).firstSound(), -1);
    EXPECT_FALSE (player.isVisible());
}

TEST_F (MediaExplorerTest, HoveringPlaysOneShotsOnlyWhenSwitchedOn)
{
    moveMouse (list, at (0, 80));
    EXPECT_FALSE (preview.isPlaying());

    clickTooltip (explorer, "Auto preview one-shots on hover");
    moveMouse (list, at (0, 80));
    EXPECT_TRUE (preview.isPlaying());
    // Row 1 is a loop, so hovering does not play it, and leaving the one-shot ends its preview.
    moveMouse (list, at (1, 80));
    EXPECT_FALSE (preview.isPlaying());

    click (list, at (1, playX));
    moveMouse (list, at (2, 80));
    moveMouse (list, at (2));
    // A preview started by a click outlasts the pointer's way over other rows.
    EXPECT_TRUE (preview.isPlaying());
}

TEST_F (MediaExplorerTest, InfoButtonDescribesTheFile)
{
    juce::String message;
    rig.processor.showAlert = [&] (const juce::String&, const juce::String& text) { message = text; };

    click (list, at (1, list.getWidth() - 14));
    EXPECT_THAT (message.toStdString(), HasSubstr (" KB\nType: Loop\nBPM: 128\nKey: Am\nDuration: 1.88 s\n"));
    click (list, at (2, list.getWidth() - 14));
    EXPECT_THAT (message.toStdString(), HasSubstr ("Size: 0 KB\n\nWarning: Unable to read file."));

    // No duration shows as a dash, short ones are rounded to a tenth, and longer ones are cut down
    // to whole seconds or minutes: 12.9 gives 12s and 95 gives 1m.
    for (const auto& [seconds, text] : { std::pair { 0.0, "-" }, { 3.46, "3.5" }, { 12.9, "12s" }, { 95.0, "1m" } })
        EXPECT_EQ (shortDurationText (seconds), text);
}

TEST_F (MediaExplorerTest, TreeOpensSelectsDragsAndRemovesFolders)
{
    writeTone ("Other/z.wav");
    show ("Other");
    EXPECT_EQ (treeRow (0).getText(), "All Folders (6)");
    EXPECT_EQ (dragFrom (tree, inTreeRow (2)), "z.wav");

    // Opens Pack, so its subfolder Loops takes row 2, where Other was before.
    click (tree, inTreeRow (1, -10));
    deliverMessages();
    EXPECT_EQ (treeRow (2).getText(), "Loops (2)");
    click (tree, inTreeRow (2));
    EXPECT_EQ (header(), "FILES (2)");
    // Only an added folder can be removed, not a subfolder of one.
    EXPECT_FALSE (findByTooltip (explorer, "Remove selected folder")->isEnabled());
    window.saveSnapshots ("explorer-tree");

    click (tree, inTreeRow (1));
    click (list, at (0, playX));
    clickTooltip (explorer, "Remove selected folder");
    EXPECT_FALSE (preview.isPlaying());
    EXPECT_EQ (header(), "FILES");
    // With one folder left, the row for all folders goes too.
    EXPECT_EQ (tree.getNumRowsInTree(), 1);
    EXPECT_EQ (rig.context.config.values().mediaExplorerFolders, inHome ("Other").getFullPathName());
}

TEST_F (MediaExplorerTest, AnAddedFolderIsScrolledIntoView)
{
    for (int i = 0; i < 15; ++i)
    {
        inHome (juce::String (i)).createDirectory();
        show (juce::String (i));
    }

    EXPECT_LE (test::found (tree.getSelectedItem (0), "no folder is selected")->getItemPosition (true).getBottom(),
               tree.getHeight());
}

TEST_F (MediaExplorerTest, RescanFindsNewFilesAndGivesTheSearchFieldBack)
{
    writeTone ("Pack/new.wav");
    clickTooltip (explorer, "Rescan selected folder");
    ASSERT_TRUE (settle (explorer.getLibrary()));
    EXPECT_EQ (header(), "FILES (6)");

    inHome ("Empty").createDirectory();
    // Calls addFolder directly, because show would wait for the scan to end and the state during
    // it could not be seen.
    explorer.addFolder (inHome ("Empty"));
    EXPECT_EQ (findFirst<kx::TextField> (explorer), nullptr);
    saveSnapshot (explorer, "explorer-scanning");

    ASSERT_TRUE (settle (explorer.getLibrary()));
    EXPECT_NE (findFirst<kx::TextField> (explorer), nullptr);
}

TEST_F (MediaExplorerTest, SplitterAndTogglesShareOutTheHeight)
{
    const int treeHeight = tree.getHeight(), listHeight = list.getHeight();
    // Two pixels below the folder panel, which is on the splitter.
    const juce::Point splitter (100, tree.getParentComponent()->getBottom() + 2);

    drag (explorer, splitter, splitter.translated (0, 50));
    EXPECT_EQ (tree.getHeight(), treeHeight + 50);
    EXPECT_EQ (list.getHeight(), listHeight - 50);

    clickTooltip (explorer, "Show/hide files panel");
    EXPECT_FALSE (list.isVisible());
    // A hidden panel gives its whole height to the other, so the sum of the two stays the same.
    EXPECT_EQ (tree.getHeight(), treeHeight + listHeight);

    clickTooltip (explorer, "Show/hide folders panel");
    clickTooltip (explorer, "Show/hide files panel");
    EXPECT_FALSE (tree.isShowing());
    EXPECT_EQ (list.getHeight(), treeHeight + listHeight);
}
} // namespace
} // namespace quarvel::test
