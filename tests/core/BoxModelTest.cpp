/*
 * Checks the box model through a Context: reading stored boxes, publishing edits to the pad
 * snapshot and the shown page, remapping references after a swap, undo, and searching the
 * selection. Boxes are JSON objects read through Box, which replaces or limits bad values at the
 * time of reading. Each test builds its own Context, so no state passes from one to the next.
 */
#include "core/Context.h"
#include "support/TemporaryHome.h"

#include <gtest/gtest.h>

namespace quarvel
{
namespace
{
juce::String compactJson (const juce::var& value)
{
    return juce::JSON::toString (value, true).removeCharacters (" ");
}
} // namespace

TEST (Box, HostileValuesReadWithinRange)
{
    // The id passed in wins over the stored 9. Numbers such as volume and pan are clamped to their
    // range, while a colour of 999 or a tempo of -4 gives way to the default. The choke list drops
    // 0, 513, the object and the repeated 3, but takes "4" as a number.
    const Box box (parseJson (R"({ "type": 6, "id": 9, "color": 999, "vol": 1e99, "pan": -500, "out": [3], "bpm": -4,
                                   "group": null, "lpf": 0, "loop": null, "choke": [0, 3, "4", 3, 513, {}] })"),
                   70);

    EXPECT_EQ (box.id(), 70);
    EXPECT_EQ (box.color(), 0);
    EXPECT_EQ (box.volume(), 200);
    EXPECT_EQ (box.pan(), -100);
    EXPECT_EQ (box.outputPair(), 0);
    EXPECT_EQ (box.bpm (100), 100);
    EXPECT_EQ (box.group(), 1);
    EXPECT_EQ (box.lowPass(), std::nullopt);
    EXPECT_EQ (box.highPass(), std::nullopt);
    EXPECT_TRUE (box.loops());
    EXPECT_EQ (box.choke(), (std::vector { 3, 4 }));
    EXPECT_EQ (Box (parseJson (R"({ "type": 8 })"), 1).kind(), BoxKind::unknown);
    EXPECT_EQ (Box (parseJson (R"({ "name": "no type" })"), 1).kind(), BoxKind::unknown);
    EXPECT_EQ (Box().kind(), BoxKind::empty);
}

TEST (BoxModel, AnEditReachesTheSnapshotAndTheShownPageOnly)
{
    Context context, other;
    int viewChanges = 0;
    const auto subscription = context.padGridModel.changes.subscribe ([&] { ++viewChanges; });

    // The box lies on a page that is not shown. The snapshot has it at once, but the view reports
    // no change until that page is selected.
    context.boxes.setBox (boxIdAt (1, 5), parseJson (R"({ "type": 6, "name": "Bass", "color": 4 })"));

    EXPECT_EQ (context.boxes.pads()->at (1, 5).kind, BoxKind::loop);
    EXPECT_EQ (other.boxes.pads()->at (1, 5).kind, BoxKind::empty);
    EXPECT_EQ (viewChanges, 0);

    context.settings.set (setting::pageNo, 1);

    EXPECT_EQ (viewChanges, 1);
    EXPECT_EQ (context.padGridModel.getBoxView (5),
               (BoxView { .kind = BoxKind::loop, .name = "Bass", .color = 4, .group = 1, .bpm = 100 }));
    // Joins the names of two pads, "A5" and "B-1", to check both in one comparison.
    EXPECT_EQ (PadGridModel::getPadNoteName (0) + PadGridModel::getPadNoteName (56), "A5B-1");
}

TEST (BoxModel, ChokeListsAndClipsFollowASwap)
{
    auto data = makeDefaultLaunchpadData();
    placeBox (data, 3, parseJson (R"({ "type": 5, "choke": [10, 5] })"));
    placeBox (data, 4, parseJson (R"({ "type": 1, "choke": [3] })"));
    data.getDynamicObject()->setProperty (modelKey::timeline,
                                          parseJson (R"([{ "l": [3, 0, -1, 10], "s": [{}, { "i": 3 }, 7] }, 1])"));

    // Every reference must be looked up once. Replacing 3 by 10 and then 10 by 3 in turn would
    // bring the first one back to 3.
    const BoxIdMapping swap { { 3, 10 }, { 10, 3 } };
    remapChokeGroups (data, swap);
    remapTimelineRefs (data, swap);

    // The choke list of box 3 follows the swap, from 10 to 3, but the box of type 1 keeps its
    // list. In the timeline, 0, -1 and entries of another shape stay as they are.
    EXPECT_EQ (compactJson (boxIn (data, 3)[boxKey::choke]), "[3,5]");
    EXPECT_EQ (compactJson (boxIn (data, 4)[boxKey::choke]), "[3]");
    EXPECT_EQ (compactJson (data[modelKey::timeline]), R"([{"l":[10,0,-1,3],"s":[{},{"i":10},7]},1])");
}

TEST (UndoHistory, KeepsTheTenNewestVersionsAndForgetsRedoOnAnEdit)
{
    Context context;
    auto& history = context.undoHistory;
    const auto note = [&] { return context.boxes.box (1).note(); };

    // Each push saves the state before its edit, so the eleven saved notes are the initial one and
    // 1 to 10. The oldest is dropped, and the eleventh undo below finds nothing more and stays at
    // 1.
    for (int edit = 1; edit <= 11; ++edit)
    {
        history.push();
        context.boxes.setProperty (1, boxKey::no, edit);
    }

    for (int i = 0; i < 11; ++i)
        history.undo();

    EXPECT_EQ (note(), 1);

    history.redo();
    EXPECT_EQ (note(), 2);

    history.push();
    EXPECT_FALSE (history.canRedo());
}

TEST (UndoHistory, BoxesKeepTheirFilesWhenTheProjectMoves)
{
    Context context;
    context.rebaseBoxPaths (test::home().getChildFile ("Old"), true);
    context.boxes.setBox (1, parseJson (R"({ "type": 5, "filePath": "loops\\kick.wav" })"));
    context.boxes.setBox (2, parseJson (R"({ "type": 6, "filePath": "C:\\Loops\\a.wav" })"));
    context.undoHistory.push();

    context.rebaseBoxPaths (test::home().getChildFile ("New"), true);
    // The saved version was made while the project was in Old. Its relative path has to be worked
    // out again from New, or it would point to a file that does not exist there.
    context.undoHistory.undo();

    EXPECT_EQ (context.boxes.box (1).filePath(), "../Old/loops/kick.wav");
    EXPECT_EQ (context.fileOf (context.boxes.box (1)), test::home().getChildFile ("Old/loops/kick.wav"));
    // An absolute Windows path depends on no project folder, so it passes through the move and the
    // undo unchanged.
    EXPECT_EQ (context.boxes.box (2).filePath(), "C:\\Loops\\a.wav");
}

TEST (GridSelection, FindsKindsButNotInBrokenBoxes)
{
    Context context;
    context.boxes.setBox (1, parseJson (R"({ "type": 5, "error": true })"));
    context.boxes.setBox (10, parseJson (R"({ "type": 6 })"));
    EXPECT_FALSE (context.selectionHasBoxOfType (BoxKind::loop));

    // Two rows by two columns from the top left corner, which takes in box 10 as well as the
    // broken box 1.
    context.selection = { 0, 0, 1, 1 };
    EXPECT_TRUE (context.selectionHasBoxOfType (BoxKind::loop));
    EXPECT_FALSE (context.selectionHasBoxOfType (BoxKind::sample));
}

} // namespace quarvel
