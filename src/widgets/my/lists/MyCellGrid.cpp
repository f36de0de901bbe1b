/*
 * Items sit in a vector, and the selection and hover are indexes into it, so whatever empties the
 * vector must reset both. Changes to the items or columns go to the layout first, and the grid
 * then takes its size from it. A press selects and reports, while indexOfId selects silently.
 * Painting describes one cell at a time and hands it to hooks that subclasses replace.
 */
#include "widgets/my/lists/MyCellGrid.h"

namespace quarvel
{
MyCellGrid::MyCellGrid (const CellGridTheme& part)
    : cellTheme (part), layout { .cellHeight = (float) part.cellHeight, .padding = part.padding }
{
    setMouseCursor (juce::MouseCursor::PointingHandCursor);
    setWantsKeyboardFocus (true);
}

void MyCellGrid::addItem (const juce::String& text, int id)
{
    items.push_back ({ text, id });
    itemsChanged();
}

void MyCellGrid::clear()
{
    items.clear();
    hoverIndex = selectedIndex = none;
    itemsChanged();
}

void MyCellGrid::itemsChanged()
{
    layout.count = (int) items.size();
    // A parent hears of the new size through childBoundsChanged, which is how an open combo
    // follows its popup.
    setSize (getWidth(), getContentHeight());
    repaint();
}

int MyCellGrid::indexOfId (int id)
{
    if (items.empty())
        return none;

    const auto found = std::ranges::find (items, id, &Item::id);
    selectedIndex = found == items.end() ? 0 : (int) (found - items.begin());
    repaint();
    return selectedIndex;
}

void MyCellGrid::setColumns (int columns, int width)
{
    layout.columns = std::max (1, columns);
    // A width of 100 with padding 1 and 6 columns leaves 98 / 6 = 16.33, so cells are 16 wide. The
    // lower limit of 1 keeps cells from vanishing when the width is still 0.
    layout.cellWidth = std::max (1.0f, std::floor (((float) width - 2.0f * layout.padding) / (float) layout.columns));

    // A theme height of 0 asks for square cells. The theme is tested, not the layout, whose height
    // is overwritten here and would no longer be 0 the next time.
    if (cellTheme.cellHeight == 0)
        layout.cellHeight = layout.cellWidth;

    setSize ((int) layout.getWidth(), getContentHeight());
    repaint();
}

// The border belongs to the cells beside it.
int MyCellGrid::indexAt (juce::Point<int> point) const
{
    const auto cells = juce::Rectangle (layout.getWidth(), layout.getHeight()).reduced (layout.padding);
    // The point is pulled to the nearest spot half a pixel inside the cells, so one on the outer
    // edge still falls within a cell.
    const auto index = layout.indexAt (cells.reduced (0.5f).getConstrainedPoint (point.toFloat()));
    return index.has_value() ? (int) *index : none;
}

void MyCellGrid::setHoverIndex (int index)
{
    if (std::exchange (hoverIndex, index) != index)
        repaint();
}

void MyCellGrid::mouseDown (const juce::MouseEvent& event)
{
    const int index = indexAt (event.getPosition());

    // Pressing the selected cell again is silent unless the subclass wants to hear of it.
    if (index == none || (index == selectedIndex && ! reportsRepeatedChoice()))
        return;

    selectedIndex = index;
    repaint();

    // A copy, because the callback may delete this grid.
    if (const auto callback = onChange)
        callback (getSelectedId());
}

MyCellGrid::Cell MyCellGrid::describeCell (int index) const
{
    // With 3 rows of 4 there are 12 slots: index 8 rounds the bottom left corner and 11 the bottom
    // right. If only 10 items exist, no cell rounds the latter. In a single column, index 0 rounds
    // both top corners.
    const int slots = layout.getRows() * layout.columns;
    const auto& unselected = index == hoverIndex ? cellTheme.hover : cellTheme.normal;

    return { .item = items[(size_t) index],
             .bounds = getCellBounds (index),
             .corners = { .topLeft = index == 0,
                          .topRight = index == layout.columns - 1,
                          .bottomRight = index == slots - 1,
                          .bottomLeft = index == slots - layout.columns },
             .colours = index == selectedIndex ? cellTheme.selected : unselected,
             .isSelected = index == selectedIndex };
}

void MyCellGrid::paint (juce::Graphics& g)
{
    // The border is as thick as the padding, so it fills the ring around the cells.
    Shapes::drawRoundedRect (g, cellTheme.backgroundFill, cellTheme.backgroundStroke, getLocalBounds().toFloat(),
                             cellTheme.padding, cellTheme.cornerRadius);

    for (int index = 0; index < layout.count; ++index)
    {
        const auto cell = describeCell (index);

        if (g.clipRegionIntersects (cell.bounds))
        {
            paintCellBackground (g, cell);
            g.setColour (cell.colours.text);
            paintCellContent (g, cell);
        }
    }
}

void MyCellGrid::paintCellBackground (juce::Graphics& g, const Cell& cell) const
{
    Shapes::drawRoundedRectCorners (g, cell.corners, cell.colours.fill, cell.colours.stroke, cell.bounds.toFloat(),
                                    cellTheme.cornerRadius, cellTheme.cellStrokeWidth);
}
} // namespace quarvel
