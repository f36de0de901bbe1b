/*
 * Runs the box editor in the real window and checks that the editor on show follows the selected
 * box and its kind. Boxes change through pads, clicks, direct record writes, conversions and
 * restored states. Much of this takes effect later on the message thread, so the tests wait for a
 * condition before they read the frame. Late edits and the busy loader are provoked on purpose.
 */
#include "box-editors/BoxEditorRig.h"
#include "editor/grid/GridGeometry.h"
#include "editor/grid/LaunchpadEditor.h"
#include "support/Deadline.h"

namespace quarvel::test
{
namespace
{
struct BoxEditorTest : testing::Test, BoxEditorRig
{
    // No editor on show gives an empty optional, which is different from the editor for an empty
    // box.
    std::optional<BoxKind> shownKind() { return shown() != nullptr ? std::optional (shown()->kind) : std::nullopt; }
};

TEST_F (BoxEditorTest, AnEmptyBoxBecomesEachKindAndIsClearedAgain)
{
    saveSnapshots ("box-nothing");
    select (139);
    saveSnapshots ("box-empty");

    const std::pair<const char*, BoxKind> choices[] {
        { "Note", BoxKind::note }, { "Beat", BoxKind::beat }, { "Sample", BoxKind::sample }, { "Loop", BoxKind::loop }
    };

    for (const auto& [caption, kind] : choices)
    {
        clickText (frame(), caption);
        EXPECT_EQ (box (139).kind(), kind);
        ASSERT_EQ (shownKind(), kind);
        // The editor of the previous kind must be gone and not merely hidden behind the new one.
        EXPECT_EQ (findAll<KindEditor> (frame()).size(), 1u);
        saveSnapshots (juce::String ("box-new-") + caption);

        shown()->onClearBox();
        EXPECT_EQ (jsonOf (box (139)), R"({"type": 0})");
        EXPECT_EQ (shownKind(), BoxKind::empty);
    }

    // Creating and clearing boxes by these buttons adds nothing to the undo history.
    EXPECT_FALSE (context.undoHistory.canUndo());
}

TEST_F (BoxEditorTest, FollowsThePadsFromAnyThreadButOnlyWhileItIsOpen)
{
    const auto pressOnAnotherThread = [this] (int pad) {
        test::runOnAnotherThread ([&] { context.launchpadEvents.publish ({ LaunchpadEvent::padDown, pad, 100 }); });
    };

    setBox (10, R"({"type": 7})");
    // Pads and `lastBoxNo` count from 0 and box ids from 1, so pad 9 on the first page selects box
    // 10.
    click (*find<LaunchpadEditor>(), grid::padBounds (9).getCentre());
    ASSERT_TRUE (waitUntil ([this] { return shownKind() == BoxKind::tempo; }));
    EXPECT_EQ (settings.get (setting::lastBoxNo), 9);

    pressOnAnotherThread (3);
    ASSERT_TRUE (waitUntil ([this] { return frame().getSelectedBoxId() == 4; }));

    send (ModalTypes::CloseBoxEditor);
    // A pad pressed while the editor is closed must not be remembered: it opens again with no box
    // selected.
    pressOnAnotherThread (5);
    send (ModalTypes::OpenBoxEditor);
    EXPECT_EQ (frame().getSelectedBoxId(), 0);
    EXPECT_EQ (shown(), nullptr);
}

TEST_F (BoxEditorTest, ChangesEditorWhenTheBoxChangesKindUnderIt)
{
    // Type 4 has no editor, so the frame stays empty until the record changes to a note.
    open (1, R"({"type": 4})");
    EXPECT_EQ (shown(), nullptr);

    setBox (1, R"({"type": 1, "group": 1})");
    ASSERT_TRUE (waitUntil ([this] { return shownKind() == BoxKind::note; }));

    // The typed name is still pending when the box is emptied. If the closing note editor wrote
    // it, the record would hold more than its type.
    replaceText (*findFirst<juce::TextEditor> (frame()), "late");
    setBox (1, R"({"type": 0})");
    ASSERT_TRUE (waitUntil ([this] { return shownKind() == BoxKind::empty; }));
    EXPECT_EQ (jsonOf (box (1)), R"({"type": 0})");
}

TEST_F (BoxEditorTest, ConvertsASampleIntoALoopAndBackEvenWhileTheLoaderIsBusy)
{
    settings.set (setting::bpm, 128.0);
    open (1, sampleBoxOf ("Drums 120 BPM.wav", 220.0, 2.0));
    setBox (2, sampleBoxOf ("other.wav", 440.0, 1.0, R"(, "transpose": 3)"));
    // The loader is given box 2 first, so the conversion of box 1 has to wait and show the
    // spinner.
    ASSERT_TRUE (waitUntil ([this] { return processor.sampleLoader.requestLoadBoxFile (2); }));

    shown()->onConvertKind();
    EXPECT_TRUE (isSpinnerShown());
    ASSERT_TRUE (waitUntil ([this] { return shownKind() == BoxKind::loop; }));
    EXPECT_FALSE (isSpinnerShown());
    // Two seconds at 120 BPM last 2 * 120 / 128 = 1.875 seconds at 128 BPM; two samples are
    // allowed for rounding.
    EXPECT_NEAR (boxSlot (context, 1)->length, 1.875 * defaultRate, 2.0);

    shown()->onConvertKind();
    EXPECT_EQ (shownKind(), BoxKind::sample);
    // Going back to a sample keeps the ratio of 120 / 128, and with it the new length.
    EXPECT_EQ (box (1).tempoRatio(), 0.9375);
}

TEST_F (BoxEditorTest, SaysWhyASampleCannotBecomeALoop)
{
    open (1, R"({"type": 5, "id": 1, "name": "Kick", "filePath": "/gone.wav"})");
    shown()->onConvertKind();

    EXPECT_EQ (shownKind(), BoxKind::sample);
    EXPECT_EQ (alertTitle(), "Not Converted to a Loop");
    EXPECT_EQ (alertMessage(), "This box stays a sample box.\n\n\"Kick\": The file '/gone.wav' cannot be loaded.");
    saveSnapshots ("box-conversion-refused");
}

TEST_F (BoxEditorTest, ARestoreClosesEachEditorWithoutWritingAndMalformedBoxesOpen)
{
    const juce::String malformedKeys = R"(, "id": -7, "no": 9999, "group": 99, "color": -3, "iconPresent": 1,
        "iconNo": 1e12, "icon": 4000, "name": {"a": 1}, "bpm": 0, "obpm": -1, "length": 1e9, "tempoRatio": 0, "out": 77,
        "vol": "loud", "choke": [0, {}, 9999], "lpf": -1, "key": 500, "instrument": -2, "filePath": "", "data": {"s": 0, "g": [7]}})";
    constexpr int numKinds = 8;

    // Kinds 0 to 7 go into boxes 1 to 8, all with the same bad values.
    for (int kind = 0; kind < numKinds; ++kind)
        setBox (kind + 1, R"({"type": )" + juce::String (kind) + malformedKeys);

    const auto malformed = saveState();

    for (int id = 1; id <= numKinds; ++id)
    {
        SCOPED_TRACE (id);
        restoreState (malformed);
        // Loading may still change a record, so the text to compare with is taken after the loader
        // is idle.
        ASSERT_TRUE (waitUntil ([this] { return ! processor.sampleLoader.isBusy() && ! isSpinnerShown(); }));
        const auto restored = jsonOf (box (id));

        select (id);
        render (window());

        if (auto field = findFirst<juce::TextEditor> (frame()))
            field->setText ("77"); // The editor hears of this only after the restore.

        // The restore comes between the typing and its message. When the message is delivered, the
        // editor is already closed, and "77" must not reach the restored record.
        restoreState (malformed);
        deliverMessages();
        EXPECT_EQ (shown(), nullptr);
        EXPECT_EQ (jsonOf (box (id)), restored);
    }
}
} // namespace
} // namespace quarvel::test
