/*
 * Tests the scrollbar alone and then the scrollable list that contains one. The scrollbar converts
 * between thumb pixels and scroll position and reports changes made with the mouse. The list adds
 * the wheel, selection by id and sizes that follow its items, and its fixture records each choice
 * as an id with its caption.
 */
#include "widgets/kx/lists/List.h"

#include "support/TestWindow.h"

#include <gtest/gtest.h>

namespace quarvel::kx
{
namespace
{
using namespace test;

struct ScrollbarTest : testing::Test
{
    ScrollbarTest()
    {
        window.add (bar, { 0, 0, 8, 100 });
        bar.onScroll = [this] (float position) { reported.push_back (position); };
    }

    TestWindow window { 50, 120 };
    Scrollbar bar;
    std::vector<float> reported;
};

TEST_F (ScrollbarTest, PagesByOneViewAndStopsAtTheEnds)
{
    bar.setRange (250, 100);
    for (const int y : { 98, 98, 1, 1 })
        click (bar, juce::Point (4, y));

    // The furthest position is 250 - 100 = 150, so the second page down is cut short from 200 to
    // 150. Going back, a full page leads to 50 and the last is cut short at 0.
    EXPECT_EQ (reported, (std::vector<float> { 100, 150, 50, 0 }));
}

TEST_F (ScrollbarTest, FollowsADragAndReportsEachPlaceOnce)
{
    bar.setRange (10000, 100);
    // In proportion the thumb would be 100 * 100 / 10000 = 1 pixel high, so a minimum of 10
    // applies.
    EXPECT_FLOAT_EQ (bar.getThumbBounds().getHeight(), 10.0f);

    pressMouse (bar, juce::Point (4, 5));
    for (const int y : { 50, 200, 300 })
        dragMouseTo (bar, { 4, y });
    releaseMouse();
    // The thumb has 100 - 10 = 90 pixels of travel for 9900 units, or 110 a pixel. Moving 45
    // pixels gives 4950, 200 stops at 9900, and 300 changes nothing and so is not reported.
    EXPECT_EQ (reported, (std::vector<float> { 4950, 9900 }));
}

TEST_F (ScrollbarTest, RestsAtTheTopWhenTheContentFits)
{
    bar.setRange (300, 100);
    bar.setScrollPosition (200, false);

    // Content as large as the view, smaller, and empty: each must pull the position back from
    // wherever it was and let the thumb fill the bar, even where there is no total to divide by.
    for (const float total : { 100.0f, 40.0f, 0.0f })
    {
        bar.setRange (total, 100);
        bar.setScrollPosition (30, true);
        drag (bar, { 4, 10 }, { 4, 90 });
        EXPECT_EQ (bar.getScrollPosition(), 0.0f);
        EXPECT_EQ (bar.getThumbBounds(), bar.getLocalBounds().toFloat());
    }
    EXPECT_TRUE (reported.empty());
}

struct ListTest : testing::Test
{
    ListTest()
    {
        fill (30);
        list.onChange = [this] (int id, const juce::String& text) { chosen.emplace_back (id, text); };
    }

    void fill (int count)
    {
        for (int id = 0; id < count; ++id)
            list.addItem ("Item " + juce::String (id), id);
    }

    // Declared before the window, whose constructor takes it.
    ListScrollable list;
    TestWindow window { list, 150, 100 };
    std::vector<std::pair<int, juce::String>> chosen;
};

TEST_F (ListTest, ScrollsWithTheWheelAndTheBar)
{
    turnWheel (list, -1.0f);
    EXPECT_EQ (list.getScrollOffset(), 40.0f);
    turnWheel (list, 5.0f);
    EXPECT_EQ (list.getScrollOffset(), 0.0f);

    drag (*findFirst<Scrollbar> (list), { 3, 4 }, { 3, 200 });
    clickText (list, "Item 29");
    EXPECT_EQ (chosen, (decltype (chosen) { { 29, "Item 29" } }));
}

TEST_F (ListTest, BringsTheSelectionIntoViewAndIgnoresUnknownIds)
{
    list.setSelectedId (17, false);
    auto item = findByText<Button> (list, "Item 17");
    EXPECT_TRUE (item->isSelected());
    // The view is 100 high, so the item's lower edge comes to rest at its middle, give or take a
    // pixel for rounding.
    EXPECT_NEAR (list.getLocalArea (item, item->getLocalBounds()).getBottom(), 50, 1);

    // An unknown id clears the selection, and nothing is reported even though reporting was asked
    // for.
    list.setSelectedId (99, true);
    EXPECT_FALSE (item->isSelected());
    EXPECT_TRUE (chosen.empty());
}

TEST_F (ListTest, ForgetsItsSizeButKeepsItsBackgroundWhenCleared)
{
    list.addItem ("A caption much longer than the others", 30);
    // Measured while the long caption is still there, because clearing must let the width shrink
    // again.
    const auto width = list.getContentWidth();
    turnWheel (list, -5.0f);

    list.clear();
    fill (2);
    EXPECT_LT (list.getContentWidth(), width);
    EXPECT_EQ (findFirst<Scrollbar> (list), nullptr);
    EXPECT_EQ (colourAt (list, { 75, 90 }), activeTheme().panelStyles[PanelVariant::Default].fillColour);

    turnWheel (list, -1.0f);
    EXPECT_EQ (list.getScrollOffset(), 0.0f);
}
} // namespace
} // namespace quarvel::kx
