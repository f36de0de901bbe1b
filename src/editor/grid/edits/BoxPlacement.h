#pragma once

#include "core/model/GridSelection.h"

#include <optional>

// The rules of selecting and placing boxes on the shown page. They change nothing. Message thread.
namespace quarvel
{
class Context;

/** Where a block of boxes would land. */
struct Placement
{
    enum class Fit
    {
        fits,
        overflows, ///< Part of the block lies past the edge of the grid, and is left out.
        blocked    ///< Another box is in the way.
    };

    struct Step
    {
        bool operator== (const Step&) const = default;

        int from = 0; ///< A pad when moving, a position in the clipboard when pasting.
        int toPad = 0;
    };

    bool operator== (const Placement&) const = default;

    std::vector<Step> steps;
    Fit fit = Fit::fits;
};

bool isOccupied (const Context&, int pad);

GridSelection selectionOfPad (int pad);

/** The smallest selection that holds both; an empty one adds nothing. */
GridSelection unite (const GridSelection&, const GridSelection&);

/** The selected pads that hold a box, column by column. */
std::vector<int> selectedOccupiedPads (const Context&);

/** The selection without its empty outer rows and columns. One that holds no box at all shrinks to its first pad. */
GridSelection trimmedSelection (const Context&);

/** Shifts the pads as far as `to` lies from `from`; nothing when one would leave the grid. A pad that the block
    itself vacates counts as free. */
std::optional<Placement> planMove (const Context&, const std::vector<int>& pads, int from, int to);

/** Lays the clipboard out from the selection's first pad. Its empty boxes neither land nor block. */
Placement planBoxPaste (const Context&);
} // namespace quarvel
