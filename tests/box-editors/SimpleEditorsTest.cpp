/*
 * Works the editors of note, stop and tempo boxes, and the position panel, by clicks and typed
 * text, then compares the box record, the settings that new boxes start from, and the notes sent
 * out. Typing delivers the pending messages but leaves the focus in the field, whereas leaving the
 * field is a step of its own, so a test can tell what is stored at once from what is tidied later.
 * Controls are found afresh in the frame each time they are needed, since opening another box can
 * replace them.
 */
#include "box-editors/BoxEditorRig.h"
#include "engine/controller/GroupChannel.h"
#include "support/BeatViews.h"
#include "widgets/my/PositionComponent.h"
#include "widgets/my/combos/MyPickers.h"

namespace quarvel::test
{
namespace
{
using testing::ElementsAre;

struct SimpleEditorsTest : testing::Test, BoxEditorRig
{
    juce::TextEditor& field() { return *findFirst<juce::TextEditor> (frame()); }
    // Reads the stored template through a Box, so that tests can use the same accessors as for a
    // real box.
    Box noteTemplate() const { return { settings.get (setting::lastNote), 0 }; }

    MyIconButton& button (Glyph glyph)
    {
        const auto buttons = findAll<MyIconButton> (frame());
        // The search yields a pointer within the list, hence the double dereference. A button with
        // this glyph has to be shown, because the result is not checked against the end.
        return **std::ranges::find (buttons, glyph, &MyIconButton::getIcon);
    }

    /** Opens a combo whose cells are all in view, and clicks one. */
    template <typename Combo>
    void chooseCell (int id)
    {
        auto& combo = *findFirst<Combo> (frame());
        click (combo);

        auto& cells = *findFirst<MyCellGrid> (combo);
        const auto& items = cells.getItems();
        // Cells are addressed by position and not by id, so the id is first turned into its index.
        // It has to be among the items.
        const auto index = std::ranges::find (items, id, &MyCellGrid::Item::id) - items.begin();
        click (cells, cells.getCellBounds (static_cast<int> (index)).getCentre());
    }

    void type (const juce::String& text)
    {
        replaceText (field(), text);
        deliverMessages();
    }

    void leaveField()
    {
        // A click elsewhere in the editor takes the focus away from the field.
        click (*shown());
        deliverMessages();
    }
};

TEST_F (SimpleEditorsTest, NoteEditsGoIntoTheBoxAndIntoTheNextNewOne)
{
    open (1, R"({"type": 1, "no": 36, "group": 1, "color": 6, "name": "Too long"})");
    // Merely opening a note box already makes it the template for the next one.
    EXPECT_EQ (noteTemplate().note(), 36);
    saveSnapshots ("box-note");

    // Relies on the order in the frame: the note list comes first, the group list second.
    const auto combos = findAll<MyScrollableCombo> (frame());
    auto &notes = *combos[0], &groups = *combos[1];

    // Choosing a drum replaces the box's name with that drum's short form, even where a name was
    // already set.
    choose (notes, "38 - Acoustic Snare");
    EXPECT_EQ (field().getText(), "AC SN");
    EXPECT_EQ (box (1).name(), "AC SN");

    // Names of notes are cut to five characters, as "Rimsh" shows.
    type ("Rimshot 9");
    EXPECT_EQ (field().getText(), "Rimsh");

    chooseCell<MyColourPicker> (22);
    chooseCell<MyIconPicker> (3);
    EXPECT_TRUE (box (1).hasNoteIcon());
    // Choosing 0 switches the icon off but keeps its number, which is why the tuple below expects
    // false together with 3.
    chooseCell<MyIconPicker> (0);

    // The third entry turns the key map off for group 3, so the same note 38 is then captioned
    // "D2" instead of by its drum name. The event makes the open editor take up the change.
    settings.set (setting::groupKeyMaps, parseJson (R"(["1", "1", "0", "1", "1", "1", "1", "1"])"));
    send (ModalTypes::SettingsChanged);
    choose (groups, "3 - Blank");
    EXPECT_EQ (notes.getCaption(), "38 - D2");

    // Box 2 is created from the template alone, so it has to match the edited box 1 in every
    // compared value.
    select (2);
    clickText (frame(), "Note");

    for (const auto id : { 1, 2 })
    {
        const auto made = box (id);
        EXPECT_EQ (
            std::tuple (made.note(), made.name(), made.color(), made.group(), made.hasNoteIcon(), made.noteIcon()),
            std::tuple (38, "Rimsh", 22, 3, false, 3));
    }
}

TEST_F (SimpleEditorsTest, StepButtonsMoveTheNoteAndPlayIt)
{
    const struct
    {
        int from;
        Glyph glyph;
        // The expand glyphs move by one and stop at 0 and 127. The chevrons follow an order other
        // than the numbers: right leads from 38 to 40 but from 36 to 35, and from 5 it goes
        // nowhere.
        int to;
    } cases[] {
        { 38, Glyph::expandMore, 39 },   { 38, Glyph::expandLess, 37 },   { 0, Glyph::expandLess, 0 },
        { 127, Glyph::expandMore, 127 }, { 38, Glyph::chevronRight, 40 }, { 40, Glyph::chevronLeft, 38 },
        { 36, Glyph::chevronRight, 35 }, { 5, Glyph::chevronRight, 5 },   { 38, Glyph::volumeUp, 38 },
    };

    auto id = 0;

    for (const auto& c : cases)
    {
        // Every case gets a box of its own, so nothing carries over from the note before.
        open (++id, R"({"type": 1, "group": 2, "no": )" + juce::String (c.from) + "}");
        click (button (c.glyph));

        EXPECT_EQ (box (id).note(), c.to) << "from " << c.from;
        // The note is sounded even if it could not move. Channels are stored from index 0, so
        // index 1 belongs to group 2.
        EXPECT_THAT (notesOn (run (512), settings.get (setting::groupChannel[1])), ElementsAre (c.to));
    }
}

TEST_F (SimpleEditorsTest, APreviewIsHeardAndGoesOutOnce)
{
    open (1, R"({"type": 1, "group": 2, "no": 38})");
    // The button is held while the output is taken, so the preview is still sounding when its
    // level is measured.
    pressMouse (button (Glyph::volumeUp));
    const auto output = run (4800);
    releaseMouse();

    EXPECT_GT (output.audio.getMagnitude (0, 0, 4800), 0.05f);
    EXPECT_THAT (notesOn (output, getGroupChannel (context, 2)), ElementsAre (38));
}

TEST_F (SimpleEditorsTest, APreviewNeverHangs)
{
    std::vector<std::tuple<bool, int, int>> heard;
    const auto listening = subscribeNoteEvent ([&] (const NoteEvent& event)
                                               { heard.emplace_back (event.noteOn, event.note, event.group); });

    open (1, R"({"type": 1, "group": 2, "no": 38})");
    click (button (Glyph::volumeUp));
    EXPECT_THAT (heard, ElementsAre (std::tuple (true, 38, 2), std::tuple (false, 38, 2)));

    // Another box is brought up while Play is held.
    heard.clear();
    pressMouse (button (Glyph::volumeUp));
    open (2, R"({"type": 1, "group": 5, "no": 60})");
    releaseMouse();
    // Opening box 2 has to end the held note under its old number and group. The later release
    // must neither end it again nor touch note 60 of group 5.
    EXPECT_THAT (heard, ElementsAre (std::tuple (true, 38, 2), std::tuple (false, 38, 2)));
}

TEST_F (SimpleEditorsTest, TextTypedJustBeforeAnotherBoxOpensStaysWithItsOwn)
{
    setBox (2, R"({"type": 1, "group": 1, "name": "Long name"})");
    open (1, R"({"type": 1, "group": 1, "name": "Old"})");

    // The helper that also delivers messages is avoided on purpose of the case: the change has to
    // be still pending when the frame closes and box 2 is selected.
    replaceText (field(), "New");
    frame().close();
    frame().open();
    select (2);

    EXPECT_EQ (box (1).name(), "New");
    EXPECT_EQ (box (2).name(), "Long name");
}

TEST_F (SimpleEditorsTest, AStopBoxChoosesItsGroupAndIsExported)
{
    // A group beyond the last reads as the last, and the editor shows it so.
    open (1, R"({"type": 3, "group": 99})");
    EXPECT_EQ (box (1).group(), numGroups);
    EXPECT_EQ (settings.get (setting::lastStopGroup), numGroups);

    open (75, R"({"type": 3, "group": 4})");
    EXPECT_EQ (settings.get (setting::lastStopGroup), 4);
    saveSnapshots ("box-stop");

    // Cell 0 stands for all groups and is stored as group 0, also as the choice for the next stop
    // box.
    chooseCell<MyGridCombo> (0);
    EXPECT_EQ (findFirst<MyGridCombo> (frame())->getCaption(), "All");
    EXPECT_EQ (settings.get (setting::lastStopGroup), 0);

    juce::var exported;
    const auto listening = context.modalEvents.subscribe (
        [&] (ModalTypes command, const juce::var& text)
        {
            if (command == ModalTypes::ExportLoop)
                exported = parseJson (text);
        });

    clickTooltip (frame(), "Import/export loop");
    // The exported text is read back as a box, and it may hold nothing besides the type and the
    // group.
    EXPECT_EQ (jsonOf ({ exported, 75 }), R"({"type": 3, "group": 0})");
}

TEST_F (SimpleEditorsTest, ATypedTempoIsStoredWithinItsRangeAtOnce)
{
    open (1, R"({"type": 7})");
    // The field shows 120 for a box without a tempo, but just showing it must not write the key.
    EXPECT_EQ (field().getText(), "120");
    EXPECT_FALSE (box (1).has (boxKey::bpm));
    saveSnapshots ("box-tempo");

    // Values are held between 40 and 280. From "1x745" the letter is dropped and three digits are
    // kept, which gives 174.
    for (const auto& [typed, stored] : { std::pair ("999", 280), { "0", 40 }, { "1x745", 174 }, { "5", 40 } })
    {
        type (typed);
        EXPECT_EQ (box (1).bpm (0), stored) << typed;

        // The record is right as soon as the text is typed; the field itself is compared only
        // after it has lost the focus.
        leaveField();
        EXPECT_EQ (field().getText(), juce::String (stored));
    }
}

TEST_F (SimpleEditorsTest, ThePositionPanelMovesItself)
{
    open (1, R"({"type": 7})");

    auto& panel = *find<PositionComponent>();
    replaceText (*findFirst<juce::TextEditor> (panel), "10");
    deliverMessages();
    clickText (panel, "OK");
    EXPECT_EQ (panel.getBounds(), juce::Rectangle (10, 480, 175, 65));
}
} // namespace
} // namespace quarvel::test
