/*
 * These two pickers show the choice as a small square in the header instead of a caption. The id
 * of the selected grid item is all they need to paint it, so the colour or icon is looked up again
 * at each paint. The header keeps the width from the theme, while callers set the width of the
 * popup.
 */
#include "widgets/my/combos/MyPickers.h"

#include "assets/IconSet.h"
#include "core/Palette.h"

namespace quarvel
{
namespace
{
constexpr int swatchMargin = 4;
constexpr int defaultPopupWidth = 100, defaultIconColumns = 6, maxIconPopupHeight = 230;

juce::Rectangle<int> swatchIn (juce::Rectangle<int> headerArea)
{
    // A header 24 high gives a square of 24 at its left end, and the margin leaves 16 by 16.
    return headerArea.withWidth (headerArea.getHeight()).reduced (swatchMargin);
}
} // namespace

MyColourPicker::MyColourPicker (const ColourPickerTheme& theme)
    : MyComboBase (theme.header), popup (theme.grid), headerWidth (theme.width)
{
    setPopup (popup, popup);
    setPickerBounds (0, 0, headerWidth, 1);
}

void MyColourPicker::setPickerBounds (int x, int y, int popupWidth, int columns)
{
    placeHeader (x, y, headerWidth, popupWidth);
    popup.setColumns (columns, popupWidth);
}

void MyColourPicker::addColour (int paletteIndex)
{
    popup.addItem (paletteColour (paletteIndex).name, paletteIndex);
}

void MyColourPicker::paintChoice (juce::Graphics& g, juce::Rectangle<int> headerArea) const
{
    // Without a selection the id is `none`, which is no palette position to look up.
    if (popup.getSelectedIndex() == MyCellGrid::none)
        return;

    g.setColour (juce::Colour (paletteColour (getSelectedId()).argb));
    g.fillRect (swatchIn (headerArea));
}

MyIconPicker::MyIconPicker (const IconPickerTheme& theme)
    : MyComboBase (theme.header), popup (theme.grid), headerWidth (theme.width)
{
    setPopup (popup, popup.grid);
    setPickerBounds (0, 0, defaultPopupWidth, defaultIconColumns);
}

void MyIconPicker::setPickerBounds (int x, int y, int popupWidth, int columns)
{
    placeHeader (x, y, headerWidth, popupWidth);
    // Past this height the icons scroll instead of making the popup taller.
    popup.setGridSize (columns, popupWidth, maxIconPopupHeight);
}

void MyIconPicker::paintChoice (juce::Graphics& g, juce::Rectangle<int> headerArea) const
{
    g.setColour (juce::Colours::white);
    IconSet::drawIcon (g, getSelectedId(), swatchIn (headerArea).toFloat());
}
} // namespace quarvel
