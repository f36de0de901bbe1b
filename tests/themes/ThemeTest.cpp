/*
 * Checks the dark and the light theme as plain values, without the registry: their colours, the
 * answers to unknown keys, and the rules that tie themes and button states together. The fixture
 * builds both anew for each test and keeps them const, so a lookup cannot be allowed to change
 * them.
 */
#include "themes/Theme.h"

#include <gtest/gtest.h>

namespace quarvel::kx
{
namespace
{
struct ThemeTest : testing::Test
{
    const Theme dark = Theme::makeDark();
    const Theme light = Theme::makeLight();
};

// Blanks the eight colours of its own copy, so that comparing two results compares just the rest
// of the style, such as its flags.
ButtonStyle withoutColours (ButtonStyle style)
{
    style.fillColour = style.fillTopColour = style.fillBottomColour = {};
    style.borderColour = style.borderTopColour = style.borderBottomColour = {};
    style.textColour = style.shadowColour = {};
    return style;
}

float contrast (juce::Colour a, juce::Colour b)
{
    // Perceived brightness runs from 0 to 1, so black against white gives 1 and equal colours give
    // 0. Alpha plays no part in it.
    return std::abs (a.getPerceivedBrightness() - b.getPerceivedBrightness());
}

TEST_F (ThemeTest, EachThemeHasItsOwnIdAndColours)
{
    EXPECT_NE (dark.id, light.id);

    EXPECT_EQ (dark.palette[ColourRole::panel].getARGB(), 0xFF404144);
    EXPECT_EQ (light.palette[ColourRole::panel].getARGB(), 0xFFD9D9DA);
    EXPECT_EQ (dark.palette[ColourRole::accent].getARGB(), 0xFF81CDF4);
    EXPECT_EQ (light.palette[ColourRole::accent].getARGB(), 0xFF2289BA);
    EXPECT_EQ (dark.backgroundColour (Background::surfaceLight).getARGB(), 0xFF535455);
    EXPECT_EQ (dark.boxColour (0).getARGB(), 0xFF666666);
    EXPECT_EQ (light.boxColour (0).getARGB(), 0xFFBBBBBB);
    EXPECT_EQ (dark.boxColour (52).getARGB(), 0xFF10E9BA);
}

TEST_F (ThemeTest, UnknownKeysFallBackWithoutChangingTheTheme)
{
    // The size is taken first because a lookup that inserts missing keys, as std::map's operator[]
    // does, would return the right default style and still grow the table.
    const auto numVariants = dark.buttonStyles.size();
    EXPECT_EQ (dark.buttonStyles[static_cast<ButtonVariant> (40)][ButtonState::hover], ButtonStyle());
    EXPECT_EQ (dark.buttonStyles.size(), numVariants);

    // Both values lie just outside the box colours checked above, 0 to 52. An unknown box colour
    // becomes colour 0, an unknown background the panel colour.
    for (const int index : { -1, 53 })
    {
        EXPECT_EQ (dark.boxColour (index), dark.boxColour (0));
        EXPECT_EQ (dark.backgroundColour (static_cast<Background> (index)), dark.palette[ColourRole::panel]);
    }
}

// Owners lay their buttons out once, so neither a theme switch nor the mouse may change a size.
TEST_F (ThemeTest, ButtonsKeepTheirShapeAcrossThemesAndTheirSizeAcrossStates)
{
    // The counts guard the loops below, which would pass without checking anything if a table were
    // empty.
    ASSERT_EQ (light.buttonStyles.size(), 29u);

    for (const auto& [variant, states] : light.buttonStyles)
    {
        SCOPED_TRACE (static_cast<int> (variant));
        ASSERT_EQ (states.size(), 5u);

        for (const auto& [state, style] : states)
        {
            auto expected = withoutColours (style);
            // SmallSquare is the one exception: it must be flat in the dark theme even where the
            // light theme gives it a gradient. For other variants this sets the flag to the value
            // it already has.
            expected.fillGradient = style.fillGradient && variant != ButtonVariant::SmallSquare;

            EXPECT_EQ (withoutColours (dark.buttonStyles[variant][state]), expected);
            // Heights are compared within the light theme; the check above ties the dark theme's
            // shapes to them.
            EXPECT_EQ (style.outerHeight(), states[ButtonState::normal].outerHeight());
        }
    }
}

TEST_F (ThemeTest, LaterRulesRefineEarlierOnesStateByState)
{
    using enum ButtonState;
    EXPECT_EQ (light.buttonStyles[ButtonVariant::Default][normal], ButtonStyle());

    const auto& solo = dark.buttonStyles[ButtonVariant::Solo];
    EXPECT_FALSE (solo[hover].drawBackground);
    EXPECT_TRUE (solo[selected].drawBackground);
    // Selecting a Solo button turns its background on, in the colour that its text has under the
    // mouse.
    EXPECT_EQ (solo[selected].fillColour, solo[hover].textColour);

    const auto& primary = light.buttonStyles[ButtonVariant::Primary];
    EXPECT_EQ (primary[selected].fillBottomColour.getARGB(), 0xFF186386);
    EXPECT_EQ (primary[disabled].fillColour, light.buttonStyles[ButtonVariant::Default][disabled].fillColour);
}

TEST_F (ThemeTest, SearchTextAndDropDownCaptionsCanBeRead)
{
    constexpr float readable = 0.25f;

    // Pointers, since a braced list of the themes themselves would copy them.
    for (const auto* theme : { &dark, &light })
    {
        SCOPED_TRACE (theme->name);

        const auto& filter = theme->listFilterStyles[ListFilterVariant::Default];
        const auto& field = theme->textFieldStyles[TextFieldVariant::Frameless][TextFieldState::enabled];
        EXPECT_GT (contrast (field.textColour, filter.searchFieldColour), readable);
        EXPECT_GT (contrast (filter.searchIconColour, filter.searchFieldColour), readable);

        for (const auto* styles : { &theme->selectStyles, &theme->searchableSelectStyles })
            for (const auto& [state, style] : (*styles)[SelectVariant::Default])
                EXPECT_GT (contrast (style.textColour, style.fillColour), readable);
    }
}
} // namespace
} // namespace quarvel::kx
