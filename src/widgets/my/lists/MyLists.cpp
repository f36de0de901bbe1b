/*
 * These subclasses supply what differs between the grids: how a cell is painted and, for the text
 * list, how a point maps to a row. The base calls them while it paints or handles the mouse, and
 * they keep no state beyond their theme values.
 */
#include "widgets/my/lists/MyLists.h"

#include "assets/IconSet.h"
#include "core/Palette.h"

namespace quarvel
{
// Anything below the last row counts as that row.
int MyList::indexAt (juce::Point<int> point) const
{
    if (getItems().empty())
        return none;

    // With rows 20 high and padding 2, y 45 gives 43 / 20 = row 2, and y 500 in a list of five
    // gives row 4. The empty list has to leave earlier, because std::clamp needs an upper bound
    // that is not below the lower one.
    return std::clamp ((point.y - (int) theme.cells.padding) / getCellHeight(), 0, (int) getItems().size() - 1);
}

void MyList::paintCellContent (juce::Graphics& g, const Cell& cell) const
{
    const auto row = cell.bounds.translated ((int) theme.cells.cellStrokeWidth, 0);
    const int rightMargin = theme.textPaddingRight + (int) (2.0f * theme.cells.padding);

    g.setFont (getFont (theme.font, theme.fontHeight));
    g.drawFittedText (cell.item.text, row.withTrimmedLeft (theme.textPaddingLeft).withTrimmedRight (rightMargin),
                      juce::Justification::centredLeft, 1);

    if (cell.isSelected)
        drawGlyph (g, theme.glyph, theme.glyphSize, row.withTrimmedLeft (theme.glyphX),
                   juce::Justification::centredLeft);
}

void MyGridList::paintCellContent (juce::Graphics& g, const Cell& cell) const
{
    g.setFont (getFont (theme.font, theme.fontHeight));
    g.drawText (cell.item.text, cell.bounds, juce::Justification::centred);
}

void MyColourGrid::paintCellBackground (juce::Graphics& g, const Cell& cell) const
{
    const auto area = cell.bounds.toFloat();

    g.setColour (juce::Colour (paletteColour (cell.item.id).argb));
    Shapes::fillRoundedRectCorners (g, cell.corners, area, theme.cornerRadius);

    // Or a pale colour would vanish into a light window.
    g.setColour (juce::Colours::black.withAlpha (0.3f));
    Shapes::strokeRoundedRectCorners (g, cell.corners, area, theme.cornerRadius, 0.5f);

    // Drawn last, so that the stroke for hover or selection lies over the thin outline. The patch
    // itself ignores the state's fill colour.
    g.setColour (cell.colours.stroke);
    Shapes::strokeRoundedRectCorners (g, cell.corners, area, theme.cornerRadius, theme.cellStrokeWidth);
}

void MyIconGrid::paintCellContent (juce::Graphics& g, const Cell& cell) const
{
    IconSet::drawIcon (g, cell.item.id, cell.bounds.reduced (iconMargin).toFloat());
}
} // namespace quarvel
