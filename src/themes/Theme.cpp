/*
 * Builds the named light and dark themes and looks up their colours by index. A Theme starts out
 * light, because its constructor sets the light colours and runs the light sheets; makeDark then
 * swaps the colours and runs the dark sheets over the result. Those read theme.palette, so
 * setColours has to come before them.
 */
#include "themes/Theme.h"

#include "core/Palette.h"
#include "themes/ThemeRegistry.h"
#include "themes/sheets/Sheets.h"

namespace quarvel::kx
{
namespace
{
constexpr int lightId = 1;
constexpr int darkId = 2;

// In the order of Background.
constexpr ColourRole backgroundRoles[] {
    ColourRole::panel,  ColourRole::surface,          ColourRole::surfaceLight,     ColourRole::surfaceDark,
    ColourRole::dialog, ColourRole::debugBackground1, ColourRole::debugBackground2, ColourRole::debugBackground3,
};

void setColours (Theme& theme, const Palette& colours, ColourRole uncolouredBox)
{
    theme.palette = colours;

    // A dark theme passes here twice, first from the constructor. Without clearing, the dark
    // entries would land behind the light ones and the indices would still find light colours.
    theme.colourList.clear();
    for (const auto& entry : ControllerPalette)
        theme.colourList.add (juce::Colour (entry.argb));

    theme.colourList.set (palette::off, colours[uncolouredBox]);

    theme.backgroundColours.clear();
    for (const auto role : backgroundRoles)
        theme.backgroundColours.add (colours[role]);
}

Theme makeNamed (const char* name, int id)
{
    Theme theme;
    theme.name = name;
    theme.id = id;

    for (auto& [variant, states] : theme.textFieldStyles)
        for (auto& [state, style] : states)
            style.horizontalScale = 1.0f;

    return theme;
}

juce::Colour entryOrFirst (const juce::Array<juce::Colour>& colours, int index)
{
    // Both -1 and colours.size() fall back to entry 0. An empty array yields a default colour,
    // transparent black, as JUCE's Array checks the index itself.
    return colours[juce::isPositiveAndBelow (index, colours.size()) ? index : 0];
}
} // namespace

Theme::Theme()
{
    setColours (*this, Palette::light(), ColourRole::greyB);
    sheets::fillButtonStyles (*this);
    sheets::fillWidgetStyles (*this);
}

Theme Theme::makeLight()
{
    return makeNamed (ThemeRegistry::lightName, lightId);
}

Theme Theme::makeDark()
{
    auto theme = makeNamed (ThemeRegistry::darkName, darkId);
    setColours (theme, Palette::dark(), ColourRole::grey6);
    // The button sheet starts with a reset, while the widget sheet changes single fields and
    // leaves the others as the constructor set them.
    sheets::fillDarkButtonStyles (theme);
    sheets::darkenWidgetStyles (theme);
    return theme;
}

juce::Colour Theme::backgroundColour (Background background) const
{
    return entryOrFirst (backgroundColours, static_cast<int> (background));
}

juce::Colour Theme::boxColour (int colourIndex) const
{
    return entryOrFirst (colourList, colourIndex);
}
} // namespace quarvel::kx
