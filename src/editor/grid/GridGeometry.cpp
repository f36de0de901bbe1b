/*
 * Converts between grid indices and pixels in both directions. Bounds come from multiplying an
 * index by the cell pitch, and hit tests divide by the same pitch, so the two agree as long as
 * both use the constants in the header. Buttons are tested as a run of one cell along one axis and
 * a full run along the other.
 */
#include "editor/grid/GridGeometry.h"

namespace quarvel::grid
{
namespace
{
constexpr int stopCornerInset = 3;
constexpr int stopCornerSize = 9;

/** Which of a run of cells holds an offset from the run's start. */
std::optional<int> cellAt (int offset, int numCells = gridSize)
{
    // The sign is tested first because integer division rounds towards zero and would put -5 in
    // cell 0. With a pitch of 63, offsets 0 to 60 are cell 0, 61 and 62 are nothing, and 63 starts
    // cell 1.
    if (offset < 0 || offset / cellPitch >= numCells || offset % cellPitch > cellSize)
        return std::nullopt;

    return offset / cellPitch;
}

int nearestCell (int offset)
{
    // padsExtent ends one gap short of a whole pitch, so even the largest offset divides to the
    // last cell and not to one past it.
    return std::clamp (offset, 0, padsExtent) / cellPitch;
}

juce::Rectangle<int> squareAt (int x, int y)
{
    return { x, y, cellSize, cellSize };
}
} // namespace

juce::Rectangle<int> padBounds (int pad)
{
    return squareAt (padsLeft + columnOfPad (pad) * cellPitch, padsTop + rowOfPad (pad) * cellPitch);
}

juce::Rectangle<int> topButtonBounds (int column)
{
    return squareAt (padsLeft + column * cellPitch, margin);
}

juce::Rectangle<int> pageButtonBounds (int page)
{
    return squareAt (pageColumnLeft, padsTop + page * cellPitch);
}

juce::Rectangle<int> pagesLabelBounds()
{
    return squareAt (pageColumnLeft, margin);
}

std::optional<int> padUnder (juce::Point<int> point)
{
    const auto column = cellAt (point.x - padsLeft), row = cellAt (point.y - padsTop);
    return column && row ? std::optional (padAt (*column, *row)) : std::nullopt;
}

std::optional<int> topButtonUnder (juce::Point<int> point)
{
    return cellAt (point.y - margin, 1) ? cellAt (point.x - padsLeft) : std::nullopt;
}

std::optional<int> pageButtonUnder (juce::Point<int> point)
{
    return cellAt (point.x - pageColumnLeft, 1) ? cellAt (point.y - padsTop) : std::nullopt;
}

bool isOnStopCorner (juce::Point<int> point)
{
    const juce::Rectangle corner (stopCornerInset, stopCornerInset, stopCornerSize, stopCornerSize);
    const auto pad = padUnder (point);

    // The point is made relative to its pad, where the corner covers pixels 3 to 11 both ways.
    return pad && corner.contains (point - padBounds (*pad).getPosition());
}

GridSelection padsBetween (juce::Point<int> from, juce::Point<int> to)
{
    // JUCE's rectangle puts its two corners in order, so the band may be drawn in any direction.
    const auto band = juce::Rectangle (from, to).translated (-padsLeft, -padsTop);

    return { .firstColumn = nearestCell (band.getX()),
             .firstRow = nearestCell (band.getY()),
             .lastColumn = nearestCell (band.getRight()),
             .lastRow = nearestCell (band.getBottom()) };
}
} // namespace quarvel::grid
