#pragma once

#include "core/model/BoxIds.h"

#include <vector>

namespace quarvel
{

/** A rectangle of pads on the shown page, both corners included. */
struct GridSelection
{
    bool isEmpty() const
    {
        return firstColumn < 0 || firstRow < 0 || lastColumn >= gridSize || lastRow >= gridSize
               || firstColumn > lastColumn || firstRow > lastRow;
    }

    bool contains (int pad) const
    {
        const auto column = columnOfPad (pad), row = rowOfPad (pad);
        return ! isEmpty() && column >= firstColumn && column <= lastColumn && row >= firstRow && row <= lastRow;
    }

    /** The ids of the selected boxes on a page, column by column. */
    std::vector<int> boxIds (int page) const
    {
        std::vector<int> ids;

        if (! isEmpty())
            for (auto column = firstColumn; column <= lastColumn; ++column)
                for (auto row = firstRow; row <= lastRow; ++row)
                    ids.push_back (boxIdAt (page, padAt (column, row)));

        return ids;
    }

    bool operator== (const GridSelection&) const = default;

    int firstColumn = -1;
    int firstRow = -1;
    int lastColumn = -1;
    int lastRow = -1;
};

} // namespace quarvel
