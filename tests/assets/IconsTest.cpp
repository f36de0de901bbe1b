/*
 * Checks the icon set against its catalogue and by the shapes it yields. Paths are sampled at
 * chosen points or over a whole pad-sized raster, so the tests need no stored images. They depend
 * on the fixed icon numbers, and renumbering the catalogue breaks them.
 */
#include "assets/IconCatalogue.h"
#include "assets/IconSet.h"

#include <gtest/gtest.h>

#include <functional>
#include <numeric>
#include <vector>

namespace quarvel
{
namespace
{
constexpr int padIconSize = 24;

/** Which pixels an icon covers at the smallest size a pad draws it. */
std::vector<bool> coverageOnPad (int index)
{
    // The centre of each pixel is tested, row by row, which gives 24 * 24 = 576 entries in the
    // same order for any icon.
    const auto path = IconSet::getIcon (index, 0, 0, padIconSize, padIconSize);
    std::vector<bool> covered;

    for (int y = 0; y < padIconSize; ++y)
        for (int x = 0; x < padIconSize; ++x)
            covered.push_back (path.contains ((float) x + 0.5f, (float) y + 0.5f, 0.1f));

    return covered;
}

int countDifferences (const std::vector<bool>& a, const std::vector<bool>& b)
{
    // Adds 1 for each position where the two differ. The length is taken from `a`, so `b` must be
    // at least as long.
    return std::inner_product (a.begin(), a.end(), b.begin(), 0, std::plus(), std::not_equal_to());
}
} // namespace

TEST (Icons, OnlyTheBlankOnesAreEmpty)
{
    const auto catalogue = getIconCatalogue();
    ASSERT_EQ (catalogue.size(), 326u);

    for (int i = 0; i < icon::count; ++i)
    {
        // Blank entries keep their numbers: 0, 39 and the 35 from 265 to 299.
        const bool isBlank = i == 0 || i == 39 || (i >= 265 && i <= 299);
        EXPECT_EQ (catalogue[(size_t) i].name == "Blank", isBlank) << i;
        EXPECT_EQ (IconSet::getIcon (i).isEmpty(), isBlank) << i;
    }

    for (const int outside : { -1, 326, 1000 })
        EXPECT_TRUE (IconSet::getIcon (outside, 0, 0, 16, 16).isEmpty());
}

TEST (Icons, EveryPictureIsVisibleAndUnlikeAllOthersAtPadSize)
{
    constexpr int noticeablePixels = 30;
    // Starting with the blank icon 0 makes the first comparison a visibility test: a picture that
    // covers fewer than 30 of the 576 pixels fails.
    std::vector<std::vector<bool>> seen { coverageOnPad (0) };

    for (int i = icon::firstPicture; i <= icon::lastPicture; ++i)
    {
        auto picture = coverageOnPad (i);

        for (const auto& earlier : seen)
            EXPECT_GE (countDifferences (picture, earlier), noticeablePixels) << i;

        seen.push_back (std::move (picture));
    }
}

TEST (Icons, FittingCentresACopyAndKeepsItsProportions)
{
    const auto stored = IconSet::getIcon (icon::remove).getBounds();
    const auto fitted = IconSet::getIcon (icon::remove, 10, 20, 16, 16).getBounds();

    EXPECT_NEAR (fitted.getWidth(), 16.0f, 0.001f);
    EXPECT_NEAR (fitted.getAspectRatio(), stored.getAspectRatio(), 0.001f);
    // The box starts at (10, 20) and is 16 wide and high, so its centre is (18, 28).
    EXPECT_LT (fitted.getCentre().getDistanceFrom ({ 18.0f, 28.0f }), 0.001f);
    // With no width to fit into, the path comes back at its stored size and place.
    EXPECT_EQ (IconSet::getIcon (icon::remove, 10, 20, 0, 16).getBounds(), stored);
}

TEST (Icons, HolesStayOpen)
{
    const auto ring = IconSet::getIcon (icon::radioOn, 0, 0, 100, 100);

    // Going down the middle: the outer ring, the gap inside it, then the dot. A lost hole would
    // fill the second point.
    EXPECT_TRUE (ring.contains (50.0f, 5.0f));
    EXPECT_FALSE (ring.contains (50.0f, 17.0f));
    EXPECT_TRUE (ring.contains (50.0f, 48.0f));

    // Our own drawings are merged from layers: the disc, its erased label, and the spindle on top of that.
    constexpr int vinylRecord = 236;
    const auto record = IconSet::getIcon (vinylRecord, 0, 0, 100, 100);

    EXPECT_TRUE (record.contains (50.0f, 25.0f));
    EXPECT_FALSE (record.contains (50.0f, 39.0f));
    EXPECT_TRUE (record.contains (50.0f, 49.0f));
}

TEST (Icons, SearchReadsNameAndKeywordsInAnyCase)
{
    const auto& hiHats = getIconCatalogue()[42];

    // An empty search text matches, so a cleared search field hides nothing.
    for (const auto* text : { "hihat", "HI-HAT", "Cymbal", "" })
        EXPECT_TRUE (hiHats.matches (text)) << text;

    EXPECT_FALSE (hiHats.matches ("guitar"));
}
} // namespace quarvel
