#pragma once

#include "timeline/editing/ClipEdits.h"

#include <juce_graphics/juce_graphics.h>

// The arranger's table: a column of bar numbers, then one for each lane, and a row for each visible bar.
namespace quarvel::canvas
{
constexpr int cellSize = 30;
constexpr int cellGap = 3;
constexpr int pitch = cellSize + cellGap;
constexpr int numRows = 16;
constexpr int left = 8;
constexpr int top = 1;

/** The bar numbers stand where a lane before the first would be. */
constexpr int numberLane = -1;

/** In the bar-number column, a click left of this edits the markers; the rest sets the start position. */
constexpr int markerStripRight = 17;

/** A clip released left of this is deleted. */
constexpr int deleteZoneRight = 20;

constexpr int laneX (int lane)
{
    return left + (lane - numberLane) * pitch;
}
constexpr int rowY (int row)
{
    return top + row * pitch;
}
constexpr int spanOf (int numCells)
{
    return numCells * pitch - cellGap;
}

constexpr int tableHeight = spanOf (numRows);

struct Cell
{
    bool operator== (const Cell&) const = default;

    int bar = 0;
    int lane = 0;
};

enum class MarkerKind
{
    start,
    end
};

/** The start marker names the first bar played, the end marker the bar after the last. */
struct Markers
{
    bool operator== (const Markers&) const = default;

    std::optional<int> start, end;
};

/** Which bars are in view, and where they are on the canvas. */
class Viewport
{
public:
    int firstBar() const { return juce::roundToInt (position); }
    int lastBar() const { return firstBar() + numRows - 1; }
    int barCount() const { return numBars; }

    void setBarCount (int count);

    /** Fractions of a bar add up from one call to the next, as a wheel needs. */
    void scrollBy (double bars) { scrollTo (position + bars); }
    void scrollTo (double bar);

    /** Turns the page when a bar is out of view. */
    void reveal (int bar);

    /** Gaps belong to the cell before them. The bar may lie past the end of a very short arrangement. */
    std::optional<Cell> cellAt (juce::Point<int> point) const;

    int barY (int bar) const { return rowY (bar - firstBar()); }

    /** The whole clip, in view or not. */
    juce::Rectangle<int> boundsOf (const TimelineSlot& clip) const;

    /** The edge of a loop clip that a pointer at this height would drag. */
    std::optional<ClipEdge> edgeAt (int y, const TimelineSlot& clip) const;

    /** The markers after a click at a height of the marker strip. */
    Markers markersAfterClick (int y, Markers markers) const;

private:
    double position = 0.0;
    int numBars = 0;
};
} // namespace quarvel::canvas
