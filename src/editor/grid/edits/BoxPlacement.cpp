/*
 * Works out which pads a selection, a move or a paste covers, as plain values that the caller can
 * draw or carry out. Occupancy is looked up on the page that is shown at the time of the call, so
 * a plan holds only until the page or its boxes change.
 */
#include "editor/grid/edits/BoxPlacement.h"

#include "core/Context.h"

namespace quarvel
{
namespace
{
bool isOnGrid (int column, int row)
{
    return juce::isPositiveAndBelow (column, gridSize) && juce::isPositiveAndBelow (row, gridSize);
}
} // namespace

bool isOccupied (const Context& context, int pad)
{
    return ! context.boxes.boxAt (context.settings.get (setting::pageNo), pad).isEmpty();
}

GridSelection selectionOfPad (int pad)
{
    return { columnOfPad (pad), rowOfPad (pad), columnOfPad (pad), rowOfPad (pad) };
}

GridSelection unite (const GridSelection& a, const GridSelection& b)
{
    // An empty selection's coordinates must not enter the minimum and maximum, so the other one is
    // returned as it is. Two empty ones give an empty one.
    if (a.isEmpty() || b.isEmpty())
        return a.isEmpty() ? b : a;

    return { std::min (a.firstColumn, b.firstColumn), std::min (a.firstRow, b.firstRow),
             std::max (a.lastColumn, b.lastColumn), std::max (a.lastRow, b.lastRow) };
}

std::vector<int> selectedOccupiedPads (const Context& context)
{
    std::vector<int> pads;

    for (const auto id : context.selectedBoxIds())
        if (! context.boxes.box (id).isEmpty())
            pads.push_back (padOfBox (id));

    return pads;
}

GridSelection trimmedSelection (const Context& context)
{
    const auto& selection = context.selection;
    GridSelection trimmed;

    // Grows from an empty selection, pad by pad. If columns 0 to 3 are selected but only 1 and 2
    // hold boxes, columns 1 to 2 remain.
    for (const auto pad : selectedOccupiedPads (context))
        trimmed = unite (trimmed, selectionOfPad (pad));

    if (trimmed.isEmpty() && ! selection.isEmpty())
        return selectionOfPad (padAt (selection.firstColumn, selection.firstRow));

    return trimmed;
}

std::optional<Placement> planMove (const Context& context, const std::vector<int>& pads, int from, int to)
{
    Placement placement;

    for (const auto pad : pads)
    {
        // Moving from column 2 to column 4 takes a pad in column 3 to column 5. If any pad would
        // leave the grid, the whole move is refused.
        const auto column = columnOfPad (pad) + columnOfPad (to) - columnOfPad (from);
        const auto row = rowOfPad (pad) + rowOfPad (to) - rowOfPad (from);

        if (! isOnGrid (column, row))
            return std::nullopt;

        const auto target = padAt (column, row);
        placement.steps.push_back ({ pad, target });

        // A blocked move keeps collecting steps, so the plan still lists every target.
        if (isOccupied (context, target) && std::ranges::find (pads, target) == pads.end())
            placement.fit = Placement::Fit::blocked;
    }

    return placement;
}

Placement planBoxPaste (const Context& context)
{
    const auto& clipboard = context.boxClipboard;
    const auto& selection = context.selection;
    Placement placement;

    // Also guards the division by rows below: with zero rows, only a clipboard without records
    // passes, and then the loop does not run.
    if (selection.isEmpty() || clipboard.columns * clipboard.rows != std::ssize (clipboard.records))
        return placement;

    for (int index = 0; index < std::ssize (clipboard.records); ++index)
    {
        // Records lie column by column: with three rows, index 4 lands one column right and one
        // row down from the first pad.
        const auto column = selection.firstColumn + index / clipboard.rows;
        const auto row = selection.firstRow + index % clipboard.rows;

        if (! isOnGrid (column, row))
            placement.fit = Placement::Fit::overflows;
        else if (! Box (clipboard.records[static_cast<size_t> (index)], 0).isEmpty())
            placement.steps.push_back ({ index, padAt (column, row) });
    }

    // Checked last, so a paste that both overflows and meets a box counts as blocked.
    if (std::ranges::any_of (placement.steps, [&] (auto step) { return isOccupied (context, step.toPad); }))
        placement.fit = Placement::Fit::blocked;

    return placement;
}
} // namespace quarvel
