/*
 * Puts a list and an icon grid into the scrolling frame they both derive from. The frame gets the
 * widget as its content, and later calls turn a row or an icon into a pixel offset for `scrollTo`.
 */
#include "widgets/my/lists/MyScrollables.h"

namespace quarvel
{
MyScrollableList::MyScrollableList (const ScrollableList& theme)
    : MyScrollContainer (theme.frame, { .rowsPerWheelUnit = 48.0f, .padsGridOnly = false }), list (theme.list)
{
    setContent (list);
}

void MyScrollableList::setListBounds (int x, int y, int w, int h)
{
    setBounds (x == keep ? getX() : x, y == keep ? getY() : y, w == keep ? getWidth() : w, h);
}

void MyScrollableList::scrollToId (int id)
{
    // Index 10 with 20-pixel cells in a 100-pixel frame gives 200 - 50 = 150, which puts the row's
    // top edge mid-frame.
    scrollTo ((float) (list.indexOfId (id) * list.getCellHeight() - getHeight() / 2));
}

MyScrollableIconGrid::MyScrollableIconGrid (const ScrollableIconGrid& theme)
    : MyScrollContainer (theme.frame, { .rowsPerWheelUnit = 16.0f, .padsGridOnly = true }), grid (theme.grid)
{
    setContent (grid);
}

void MyScrollableIconGrid::setGridSize (int columns, int width, int heightLimit)
{
    maxHeight = heightLimit;
    grid.setColumns (columns, width);
    setSize (width, getHeight());
    updateLayout();
}

void MyScrollableIconGrid::scrollToSelected()
{
    // A negative index falls back to cell 0.
    scrollTo ((float) grid.getCellBounds (std::max (0, grid.getSelectedIndex())).getY());
}
} // namespace quarvel
