/*
 * Checks the look and feel that supplies colours, fonts and tooltip positions to the toolkit's
 * stock widgets. Colours are read both by lookup and from painted pixels, since a theme change has
 * to reach both.
 */
#include "assets/Fonts.h"
#include "support/TestWindow.h"
#include "widgets/kx/inputs/TextField.h"

#include <gtest/gtest.h>

namespace quarvel::kx
{
namespace
{
TEST (KXLookAndFeel, FollowsTheTheme)
{
    test::TestWindow window (50, 50);
    EXPECT_EQ (window.findColour (juce::ToggleButton::tickColourId), juce::Colour (0xFF81CDF4));
    EXPECT_EQ (test::colourAt (window, {}), juce::Colour (0xFF404144));

    window.setTheme ("Light");
    EXPECT_EQ (window.findColour (juce::ToggleButton::tickColourId), juce::Colour (0xFF2289BA));
    EXPECT_EQ (test::colourAt (window, {}), juce::Colour (0xFFD9D9DA));
}

TEST (KXLookAndFeel, WritesInTheEmbeddedFaces)
{
    KXLookAndFeel look;
    juce::MenuBarComponent menuBar;
    juce::Label label;
    juce::ComboBox combo;
    juce::TextButton button;

    for (const auto& font :
         { look.getPopupMenuFont(), look.getMenuBarFont (menuBar, 0, {}), look.getLabelFont (label),
           look.getComboBoxFont (combo), look.getTextButtonFont (button, 20), captionFont (13.0f, false, true) })
        EXPECT_EQ (font.getTypefacePtr(), getTypeface (Face::roboto));

    EXPECT_EQ (TextField().editor.getFont().getTypefacePtr(), getTypeface (Face::robotoMono));
}

TEST (KXLookAndFeel, OpensTooltipsTowardsTheMiddle)
{
    KXLookAndFeel look;
    const juce::Rectangle area (400, 300);

    // Left of and above the middle, the tooltip starts 24 to the right and 6 below the pointer. In
    // the opposite corner it ends 12 to the left and 6 above it: 390 - 12 = 378 and 290 - 6 = 284.
    EXPECT_EQ (look.getTooltipBounds ("Play", { 10, 10 }, area).getPosition(), juce::Point (34, 16));
    EXPECT_EQ (look.getTooltipBounds ("Play", { 390, 290 }, area).getBottomRight(), juce::Point (378, 284));
    // Text of 250 characters is held to the width of the area.
    EXPECT_EQ (look.getTooltipBounds (juce::String::repeatedString ("long ", 50), { 10, 10 }, area).getWidth(), 400);
}
} // namespace
} // namespace quarvel::kx
