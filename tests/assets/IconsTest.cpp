#include "assets/IconCatalogue.h"
#include "assets/IconSet.h"

#include <gtest/gtest.h>

namespace quarvel
{
TEST (Icons, InterfaceIconsAreDrawnAndBlankOnesAreEmpty)
{
    const auto catalogue = getIconCatalogue();
    ASSERT_EQ (catalogue.size(), 326u);

    for (int i = 0; i < icon::count; ++i)
    {
        const bool isBlank = i == 0 || i == 39 || (i >= 265 && i <= 299);
        EXPECT_EQ (catalogue[(size_t) i].name == "Blank", isBlank) << i;

        if (i < icon::firstPicture || i > icon::lastPicture)
        {
            EXPECT_EQ (IconSet::getIcon (i).isEmpty(), isBlank) << i;
        }
    }

    for (const int outside : { -1, 326, 1000 })
        EXPECT_TRUE (IconSet::getIcon (outside, 0, 0, 16, 16).isEmpty());
}

TEST (Icons, FittingCentresACopyAndKeepsItsProportions)
{
    const auto stored = IconSet::getIcon (icon::remove).getBounds();
    const auto fitted = IconSet::getIcon (icon::remove, 10, 20, 16, 16).getBounds();

    EXPECT_NEAR (fitted.getWidth(), 16.0f, 0.001f);
    EXPECT_NEAR (fitted.getAspectRatio(), stored.getAspectRatio(), 0.001f);
    EXPECT_LT (fitted.getCentre().getDistanceFrom ({ 18.0f, 28.0f }), 0.001f);
    EXPECT_EQ (IconSet::getIcon (icon::remove, 10, 20, 0, 16).getBounds(), stored);
}

TEST (Icons, HolesStayOpen)
{
    const auto ring = IconSet::getIcon (icon::radioOn, 0, 0, 100, 100);

    EXPECT_TRUE (ring.contains (50.0f, 5.0f));
    EXPECT_FALSE (ring.contains (50.0f, 17.0f));
    EXPECT_TRUE (ring.contains (50.0f, 48.0f));
}

TEST (Icons, SearchReadsNameAndKeywordsInAnyCase)
{
    const auto& hiHats = getIconCatalogue()[42];

    for (const auto* text : { "hihat", "HI-HAT", "Cymbal", "" })
        EXPECT_TRUE (hiHats.matches (text)) << text;

    EXPECT_FALSE (hiHats.matches ("guitar"));
}
} // namespace quarvel
