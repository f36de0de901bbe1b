/*
 * Opens the drop-downs in a test window, searches and chooses in them like a user and checks what
 * they report. An open popup lives in the window's overlay and not in the drop-down, so its rows,
 * search field and icons are looked up from there. Choices go through a shared callback into a
 * list of ids, which shows their order and also any report too many or too few.
 */
#include "support/MessageLoop.h"
#include "support/TestWindow.h"
#include "widgets/BoxChoices.h"
#include "widgets/kx/pickers/ColorPicker.h"
#include "widgets/kx/pickers/IconPicker.h"
#include "widgets/kx/pickers/Select.h"

#include <gmock/gmock.h>

namespace quarvel::kx
{
namespace
{
using namespace test;
using testing::ElementsAre;

struct DropDownTest : testing::Test
{
    // The lower edge is at 31, which is where the popups below are expected to start.
    void place (DropDown& dropDown) { window.add (dropDown, { 10, 10, 120, 21 }); }
    // Needs an open popup, as the overlay's content is used without a check.
    juce::Component& popup() { return *window.widgetOverlay.getContent(); }

    void search (const juce::String& text)
    {
        typeText (window, text);
        // The text field reports a change by a message, so the rows are up to date only after
        // delivery.
        deliverMessages();
    }

    std::vector<juce::String> rows()
    {
        std::vector<juce::String> texts;
        for (auto* row : findAll<Button> (*findFirst<List> (popup())))
            texts.push_back (row->getText());
        return texts;
    }

    // Null as long as nothing has been typed.
    Found<Button*> clearButton() { return findFirst<Button> (*findFirst<SearchRow> (popup())); }

    /** A callback for any of the drop-downs, which also checks that the popup has gone by then. */
    auto recorder()
    {
        // Takes whatever follows the id, so one callback fits pickers that report different
        // things.
        return [this] (int id, const auto&...)
        {
            EXPECT_FALSE (window.widgetOverlay.isVisible());
            chosen.push_back (id);
        };
    }

    TestWindow window { 400, 300 };
    std::vector<int> chosen;
};

TEST_F (DropDownTest, SelectReportsEveryChoiceButNotADismissal)
{
    Select select;
    place (select);
    select.addItem ("One", 1);
    select.addItem ("Two", 2);
    select.onChange = recorder();
    select.setSelectedId (1);

    // The second round picks the item that is already selected, and that counts as a choice too.
    for (int time = 0; time < 2; ++time)
    {
        click (select);
        clickText (popup(), "Two");
    }

    click (select);
    // A click far from the popup closes it and reports nothing.
    click (window, juce::Point (390, 290));
    EXPECT_FALSE (select.isPopupOpen());
    EXPECT_EQ (select.getText(), "Two");

    // With true a new selection is reported. The id 7 belongs to no item, so it empties the text
    // without a report, and the list ends at 2, 2, 1.
    select.setSelectedId (1, true);
    select.setSelectedId (7, true);
    EXPECT_EQ (select.getText(), "");
    EXPECT_THAT (chosen, ElementsAre (2, 2, 1));
}

TEST_F (DropDownTest, SelectSizesItsPopupToItsItemsWithinLimits)
{
    Select select;
    place (select);
    select.addItem ("One", 1);

    click (select);
    // The popup is as wide as the control. The height is left out of the comparison here.
    EXPECT_EQ (popup().getBounds().withHeight (0), juce::Rectangle (10, 31, 120, 0));
    EXPECT_EQ (findFirst<Scrollbar> (popup()), nullptr);
    // Closed first, so that the next click opens a popup measured for the new items.
    select.closePopup();

    for (int id = 2; id < 20; ++id)
        select.addItem (juce::String::repeatedString ("Long ", id), id);

    click (select);
    // Nineteen items with long names would need more, so this shows the limits of 250 by 150, and
    // the rest is reached by scrolling.
    EXPECT_EQ (popup().getBounds(), juce::Rectangle (10, 31, 250, 150));
    EXPECT_NE (findFirst<Scrollbar> (popup()), nullptr);
}

TEST_F (DropDownTest, SelectMayBeRefilledByItsCallbackOrDeletedWhileOpen)
{
    auto select = std::make_unique<Select>();
    place (*select);
    select->addItem ("Old", 1);
    select->onChange = [&] (int, const juce::String& text)
    {
        // The text is still used after its item has been removed, so the select has to hand over a
        // string that outlives the items.
        select->clear();
        select->addItem (text + " again", 2);
    };

    click (*select);
    clickText (popup(), "Old");
    click (*select);
    EXPECT_THAT (rows(), ElementsAre ("Old again"));

    // The popup is open at this point and has to go together with its owner.
    select.reset();
    EXPECT_FALSE (window.widgetOverlay.isVisible());
}

TEST_F (DropDownTest, SearchableSelectFiltersAsTheUserTypes)
{
    SearchableSelect select;
    place (select);
    // The ids start at 0, so 0 is an ordinary id here and Snare has 1.
    for (int id = 0; const auto* name : { "Bass Drum", "Snare", "BASS", "Synth bass" })
        select.addItem (name, id++);
    select.onChange = recorder();

    click (select);
    EXPECT_EQ (clearButton(), nullptr);
    search ("bAss");
    EXPECT_THAT (rows(), ElementsAre ("Bass Drum", "BASS", "Synth bass"));
    // The space is added to the search, which becomes "bAss " and now fits only the name with a
    // space after the word.
    search (" ");
    EXPECT_THAT (rows(), ElementsAre ("Bass Drum"));

    click (*clearButton());
    EXPECT_EQ (rows().size(), 4u);
    search ("sn");
    clickText (popup(), "Snare");
    EXPECT_THAT (chosen, ElementsAre (1));

    click (select);
    // The old search is gone when the popup opens again, and the chosen row is marked.
    EXPECT_EQ (rows().size(), 4u);
    EXPECT_TRUE (findByText<Button> (popup(), "Snare")->isSelected());
}

TEST_F (DropDownTest, ColorPickerTakesAClickOnASwatchButNotBetweenThem)
{
    ColorPicker picker;
    place (picker);
    for (int id = 0; id < 9; ++id)
        picker.addColour (10 + id, id == 1 ? juce::Colours::red : juce::Colours::blue, "Colour " + juce::String (id));
    picker.onChange = recorder();

    click (picker);
    EXPECT_EQ (popup().getLocalBounds(), juce::Rectangle (117, 63));
    // This point falls in the gap before the second swatch, so nothing is chosen and the popup
    // stays. Ten pixels further right is the swatch with id 11.
    click (popup(), juce::Point (30, 10));
    EXPECT_TRUE (picker.isPopupOpen());
    click (popup(), juce::Point (40, 10));

    EXPECT_THAT (chosen, ElementsAre (11));
    EXPECT_EQ (picker.getText(), "Colour 1");
    EXPECT_EQ (colourAt (picker, { 18, 10 }), juce::Colours::red);

    // No colour has this id, so the control must stop showing the red one.
    picker.setSelectedId (99);
    EXPECT_NE (colourAt (picker, { 18, 10 }), juce::Colours::red);
}

TEST_F (DropDownTest, IconPickerSearchesWhatItOffers)
{
    IconPicker picker;
    place (picker);
    picker.onChange = recorder();

    click (picker);
    auto& grid = *findFirst<IconGrid> (popup());
    // A picker that was given no icons offers all of them.
    EXPECT_EQ (grid.getIcons().size(), static_cast<size_t> (icon::count));

    // The first icon added replaces the full set, even while the popup is open. The number 9999 is
    // no icon and is left out, so three remain.
    for (const int icon : { icon::play, icon::saveAs, icon::save, 9999 })
        picker.addIcon (icon);
    // Case does not matter, and neither do the spaces around the word, unlike in the searchable
    // select.
    search (" SAVE ");
    EXPECT_THAT (grid.getIcons(), ElementsAre (icon::saveAs, icon::save));

    // Cell 1 is the second match, so the click goes by the filtered order and not by the full one.
    click (grid, grid.getLayout().getCell (1).getCentre().toInt());
    EXPECT_THAT (chosen, ElementsAre (icon::save));
    EXPECT_EQ (picker.getText(), "Save");

    click (picker);
    search ("zzz");
    // The grid was looked up before the popup closed and opened again, so the picker has to keep
    // the same one.
    EXPECT_TRUE (grid.getIcons().empty());
    picker.clearSearch();
    EXPECT_EQ (grid.getIcons().size(), 3u);
}

TEST_F (DropDownTest, IconPickerOpensOnItsSelectionAndScrolls)
{
    IconPicker picker;
    place (picker);
    picker.setSelectedIcon (icon::add);
    picker.onChange = recorder();

    click (picker);
    auto& grid = *findFirst<IconGrid> (popup());
    turnWheel (popup(), 0.5f);
    // The cell is looked up after the wheel has turned, so the click has to meet the icon where it
    // is now.
    click (grid, found (grid.getSelectedCell(), "no icon is selected")->getCentre().toInt());
    EXPECT_THAT (chosen, ElementsAre (icon::add));
}

TEST_F (DropDownTest, EveryBoxColourAndIconIsOnOffer)
{
    ColorPicker colours;
    place (colours);
    addBoxColours (colours);
    click (colours);
    // Ten pixels in from the corner lies the last colour.
    click (popup(), popup().getLocalBounds().getBottomRight().translated (-10, -10));
    EXPECT_EQ (colours.getText(), "White Smoke");

    IconPicker icons;
    place (icons);
    addBoxIcons (icons);
    click (icons);
    const auto& offered = findFirst<IconGrid> (popup())->getIcons();
    ASSERT_EQ (offered.size(), 226u);
    // The icons keep the order in which they are offered, which is not that of their numbers.
    EXPECT_THAT (std::vector (offered.begin() + 86, offered.begin() + 89), ElementsAre (125, 264, 126));
}

TEST (PopupPlacement, KeepsThePopupInsideTheWindow)
{
    using enum PopupPlacement;
    using Point = juce::Point<int>;

    // The popup is 100 by 80, the anchor 60 by 20 and the window 400 by 300. Centred, the popup
    // starts at 100 + 30 - 50 = 80. Above and to the right, it starts at 160 - 100 = 60 and 100 -
    // 80 = 20. At 250 there is no room below, since 270 + 80 is more than 300, so automatic goes
    // above, to 170. In the last case it is pushed back to 300 and 220.
    const std::tuple<PopupPlacement, Point, Point> cases[] {
        { belowLeft, { 100, 100 }, { 100, 120 } }, { belowCentre, { 100, 100 }, { 80, 120 } },
        { aboveRight, { 100, 100 }, { 60, 20 } },  { automatic, { 100, 100 }, { 100, 120 } },
        { automatic, { 100, 250 }, { 100, 170 } }, { belowLeft, { 340, 270 }, { 300, 220 } },
    };

    for (const auto& [placement, anchor, expected] : cases)
        EXPECT_EQ (placePopup (100, 80, placement, juce::Rectangle (60, 20) + anchor, { 400, 300 }).getPosition(),
                   expected);
}
} // namespace
} // namespace quarvel::kx
