/*
 * Tests the older widget family: buttons, lists, combos and pickers built on cell grids, and a
 * panel of number fields. Tests press, drag and turn the wheel on widgets in a window on the
 * desktop, then compare bounds, pixels and the ids collected in one list. An open combo grows its
 * own bounds to take in its popup, so those bounds tell whether it is open and on which side.
 */
#include "core/Palette.h"
#include "support/Gui.h"
#include "support/MessageLoop.h"
#include "widgets/my/MyPanel.h"
#include "widgets/my/PositionComponent.h"
#include "widgets/my/combos/MyCombos.h"
#include "widgets/my/combos/MyPickers.h"

#include <gmock/gmock.h>

namespace quarvel::test
{
namespace
{
using testing::ElementsAre;
using testing::IsEmpty;
using Bounds = juce::Rectangle<int>;

struct MyWidgets : testing::Test
{
    MyWidgets()
    {
        window.setSize (600, 500);
        // Keyboard focus needs a window that is really on the desktop. Without it, the cases that
        // close a combo with Escape or by giving away the focus could not work.
        showOnDesktop (window);
    }

    /** Shows a list, combo or picker, and records what it reports. */
    void show (auto& widget)
    {
        window.addAndMakeVisible (widget);
        widget.setOnChange ([this] (int id) { reported.push_back (id); });
    }

    static void addNumbers (auto& widget, int count)
    {
        // Ids start at 1 and cells at 0, so the cell with index 4 holds id 5.
        for (int id = 1; id <= count; ++id)
            widget.addItem (juce::String (id), id);
    }

    static void clickCell (MyCellGrid& grid, int index) { click (grid, grid.getCellBounds (index).getCentre()); }

    MyPanel window;
    std::vector<int> reported;
};

TEST_F (MyWidgets, AButtonClicksOnAnyReleaseUnlessDisabled)
{
    MyButton button { WidgetTheme::button2, "Go", 10, 10, 80 };
    window.addAndMakeVisible (button);
    button.setOnMouseDown ([&] { reported.push_back (1); });
    button.setOnMouseUp ([&] { reported.push_back (2); });
    const auto fill = [&] { return colourAt (button, { 8, 12 }).getARGB(); };

    // The release happens far outside the 80 pixel wide button and must still count as a click.
    drag (button, { 5, 5 }, { 200, 200 });
    EXPECT_THAT (reported, ElementsAre (1, 2));
    EXPECT_EQ (fill(), 0xFF1F2A2F);

    button.setSelected (true);
    EXPECT_EQ (fill(), 0xFF474027);

    // The button is still selected here, so the last colour shows that the disabled look wins over
    // the selected one.
    button.setDisabled (true);
    click (button);
    EXPECT_EQ (reported.size(), 2u);
    EXPECT_EQ (fill(), 0xFF444444);
}

TEST_F (MyWidgets, ACallbackMayDeleteItsWidget)
{
    auto button = std::make_unique<MyButton> (WidgetTheme::button1, "Close", 10, 10, 80);
    window.addAndMakeVisible (*button);
    // The button is destroyed while its own mouse handling is still running, so the widget may not
    // touch its members after calling out. Below, the combo goes the same way, together with the
    // popup whose cell was pressed.
    button->setOnMouseUp ([&] { button.reset(); });
    click (*button);
    EXPECT_EQ (button, nullptr);

    auto combo = std::make_unique<MyCombo> (WidgetTheme::combo1);
    window.addAndMakeVisible (*combo);
    combo->setComboBounds (10, 10, 100);
    addNumbers (*combo, 3);
    combo->setOnChange ([&] (int) { combo.reset(); });
    click (*combo);
    clickCell (combo->popup, 1);
    EXPECT_EQ (combo, nullptr);
}

TEST_F (MyWidgets, AComboOpensClosesAndReportsEveryPressedRow)
{
    MyCombo combo { WidgetTheme::combo1 };
    show (combo);
    combo.setComboBounds (10, 10, 150);
    addNumbers (combo, 3);

    // Six ways to close an open combo: its header, Escape, a click elsewhere, loss of focus, and
    // the same row twice. The second press on that row picks what is already selected and must
    // still be reported.
    const std::function<void()> waysToClose[] {
        [&] { click (combo, juce::Point (20, 10)); },
        [&] { EXPECT_TRUE (pressKey (combo, juce::KeyPress (juce::KeyPress::escapeKey))); },
        [&] { click (window, juce::Point (400, 400)); },
        [&] { combo.giveAwayKeyboardFocus(); },
        [&] { clickCell (combo.popup, 1); },
        [&] { clickCell (combo.popup, 1); },
    };

    for (const auto& closeIt : waysToClose)
    {
        click (combo);
        // Open, the combo is 24 for the header, 3 rows of 28 and 2 more, 110 in all. Closed, only
        // the 24 remain.
        EXPECT_EQ (combo.getBounds(), Bounds (10, 10, 150, 24 + 3 * 28 + 2));
        closeIt();
        EXPECT_EQ (combo.getBounds(), Bounds (10, 10, 150, 24));
    }

    EXPECT_THAT (reported, ElementsAre (2, 2));
    EXPECT_EQ (combo.getCaption(), "2");

    combo.setSelectedId (3, false);
    // No item has id 99, so the caption falls back to the first item's, yet the id is reported
    // just as it was passed.
    combo.setSelectedId (99, true);
    EXPECT_EQ (combo.getCaption(), "1");
    EXPECT_THAT (reported, ElementsAre (2, 2, 99));
}

TEST_F (MyWidgets, AGridComboCentresItsPopupAndReportsOnlyNewCells)
{
    MyGridCombo combo { WidgetTheme::comboGrid2 };
    show (combo);
    combo.setComboBounds (100, 10, 60, 90, 3);
    addNumbers (combo, 7);
    combo.setSelectedId (5);

    click (combo);
    // The popup is 90 wide under a header of 60, so the left edge moves out by half the
    // difference, from 100 to 85. Seven items in three columns need three rows.
    EXPECT_EQ (combo.getBounds(), Bounds (85, 10, 60 + 89, 24 + 3 * 28 + 2));

    // Cell 4 holds id 5, which is selected already, and cell 8 lies beyond the seven items.
    // Neither press reports or closes the popup.
    clickCell (combo.popup, 4);
    clickCell (combo.popup, 8);
    EXPECT_TRUE (combo.isOpen());

    // This point is in the third column of the first row, hence id 3. The 5 before it in the list
    // came from setSelectedId, which reports unless told otherwise.
    click (combo.popup, juce::Point (88, 10));
    EXPECT_THAT (reported, ElementsAre (5, 3));
    EXPECT_FALSE (combo.isOpen());
}

TEST_F (MyWidgets, AScrollableComboOpensInItsDirectionAndSurvivesScrolling)
{
    using enum MyScrollableCombo::PopupDirection;

    MyScrollableCombo combo { WidgetTheme::scrollableCombo };
    show (combo);
    combo.setComboBounds (10, 250, 180, 200);
    addNumbers (combo, 128);

    // The popup is 200 high and the combo stands at 250: above starts at 250 - 200 = 50, centred
    // at 250 - 100 = 150, and below stays at 250.
    for (const auto& [direction, top] : { std::pair (above, 50), { centred, 150 }, { below, 250 } })
    {
        combo.popupDirection = direction;
        // Selecting the first item brings the scroll position back to the top for each direction,
        // so every round pages from the same place.
        combo.setSelectedId (1, false);
        click (combo);
        click (combo.popup.scrollbar);
        EXPECT_EQ (combo.getBounds(), Bounds (10, top, 180, 224));
        EXPECT_EQ (combo.popup.getScrollPosition(), 196);

        // Scrolled by 196, which is 7 rows of 28, the popup has the eighth row at its top, so a
        // press 10 pixels down picks id 8.
        click (combo.popup, juce::Point (50, 10));
        EXPECT_EQ (combo.getSelectedId(), 8);
    }

    combo.setDisabled (true);
    click (combo);
    EXPECT_FALSE (combo.isOpen());
}

TEST_F (MyWidgets, WheelThumbAndSelectionMoveTheSameScrollPosition)
{
    MyScrollableList list { WidgetTheme::scrollableList };
    window.addAndMakeVisible (list);
    list.setListBounds (10, 10, 200, 204);
    addNumbers (list, 100);
    auto& bar = list.scrollbar;

    turnWheel (list, -0.0625f);
    // A sixteenth of a turn moves three rows of 28. At that rate a whole turn would move 48 rows,
    // or 1344 pixels, but it is held to the 200 that are in view.
    EXPECT_EQ (list.getScrollPosition(), 3 * 28);

    turnWheel (list, -1.0f);
    EXPECT_EQ (list.getScrollPosition(), 3 * 28 + 200) << "one turn moves a page at most";

    const auto thumb = bar.getThumbBounds().getCentre();
    drag (bar, thumb, thumb.translated (0, 17));
    // The list can scroll by 100 * 28 - 200 = 2600. The drag adds 260, a tenth of that, so 17
    // pixels are a tenth of the thumb's travel. The thumb has to follow the mouse exactly.
    EXPECT_EQ (list.getScrollPosition(), 3 * 28 + 200 + 260);
    EXPECT_EQ (bar.getThumbBounds().getCentre(), thumb.translated (0, 17));

    // The mouse goes well past the end of the bar, and the position stops at the last full view.
    drag (bar, bar.getThumbBounds().getCentre(), { 5, 400 });
    EXPECT_EQ (list.getScrollPosition(), 100 * 28 - 200);

    list.scrollToId (51);
    // Row 51 begins at 50 * 28 = 1400, and half the list's height of 204 is taken off to bring it
    // to the middle.
    EXPECT_EQ (list.getScrollPosition(), 50 * 28 - 102);

    list.clear();
    addNumbers (list, 2);
    turnWheel (list, -1.0f);
    // The two rows end at 56, so this press is in the empty space below them, and it selects the
    // last row.
    click (list, juce::Point (50, 190));
    EXPECT_EQ (list.getScrollPosition(), 0);
    EXPECT_FALSE (bar.isVisible());
    EXPECT_EQ (list.list.getSelectedId(), 2);
}

TEST_F (MyWidgets, EmptyChoosersCanBeOpenedScrolledAndPainted)
{
    MyScrollableCombo combo { WidgetTheme::scrollableCombo };
    MyColourPicker colours { WidgetTheme::colourPicker };
    MyIconPicker icons { WidgetTheme::iconPicker };
    combo.setComboBounds (10, 10, 100, 100);
    // These ids are set before anything was added, so each chooser has to end up with -1 instead
    // of a selection that points at no item.
    colours.setPickerBounds (200, 10, 100, 4);
    icons.setPickerBounds (400, 10, 186, 5);
    combo.setSelectedId (1, false);
    colours.setSelectedId (1, false);
    icons.setSelectedIcon (1, false);

    for (auto* chooser : std::initializer_list<MyComboBase*> { &combo, &colours, &icons })
    {
        show (*chooser);
        EXPECT_EQ (colourAt (*chooser, { 12, 12 }).getARGB(), 0xFF323E44) << "no swatch";

        click (*chooser);
        // Measured after the chooser was opened, so that the point is near the lower edge of
        // whatever the popup added to the height.
        const juce::Point bottom (30, chooser->getHeight() - 3);
        turnWheel (*chooser, -1.0f, bottom);
        render (window);
        click (*chooser, bottom);
        EXPECT_EQ (chooser->getSelectedId(), -1);
    }

    EXPECT_THAT (reported, IsEmpty());
    EXPECT_EQ (combo.popup.scrollbar.getThumbBounds().getY(), 0);
}

TEST_F (MyWidgets, PickersReportPaletteAndCatalogueIndexes)
{
    MyColourPicker colours { WidgetTheme::colourPicker };
    show (colours);
    colours.setPickerBounds (85, 10, 100, 4);

    for (const int index : { 1, 2, 3, 5, 22 })
        colours.addColour (index);

    click (colours);
    // Five colours in four columns take two rows of 22 below the header of 24.
    EXPECT_EQ (colours.getBounds(), Bounds (60, 10, 149, 24 + 2 * 22));
    // The cell with index 4 is the fifth colour added, palette index 22. The report carries that
    // palette index, not the cell's.
    clickCell (colours.popup, 4);
    EXPECT_EQ (colourAt (colours, { 12, 12 }).getARGB(), paletteColour (22).argb);

    MyIconPicker icons { WidgetTheme::iconPicker };
    show (icons);
    icons.setPickerBounds (300, 10, 186, 5);

    for (int index = 10; index < 166; ++index)
        icons.addIcon (index);

    icons.setSelectedIcon (62, false);
    click (icons);
    EXPECT_EQ (icons.popup.getHeight(), 230);
    // Icons 10 to 165 are 156 in number. Five columns hold 155 of them in 31 rows, so a 32nd row
    // is needed, and each is 33 high.
    EXPECT_EQ (icons.popup.grid.getContentHeight(), 32 * 33);

    // Icon 62 is in cell 52, in the row that starts with cell 50. That row is scrolled to the top,
    // so its first cell holds icon 60.
    click (icons.popup, juce::Point (10, 10));
    EXPECT_THAT (reported, ElementsAre (22, 60)) << "the selected icon's row is at the top";
}

TEST_F (MyWidgets, ThePositionPanelTakesFourDigitsAField)
{
    PositionComponent panel { 100 };
    window.addAndMakeVisible (panel);
    // Pressed before any callback is set, which must do no harm.
    clickText (panel, "OK");

    panel.setOnBoundsChange ([&] (int x, int y, int w, int h) { reported = { x, y, w, h }; });
    panel.resetValues();
    const auto fields = findAll<juce::TextEditor> (panel);
    replaceText (*fields[2], "12a5");
    replaceText (*fields[3], "98765");
    deliverMessages();

    clickText (panel, "OK");
    // The first two fields were not edited and report what they held after the reset. In the
    // others the letter is dropped, giving 125, and the fifth digit is refused, giving 9876.
    EXPECT_THAT (reported, ElementsAre (287, 480, 125, 9876));
}
} // namespace
} // namespace quarvel::test
