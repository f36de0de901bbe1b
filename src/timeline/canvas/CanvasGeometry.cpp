/*
 * Converts between canvas pixels and bars and lanes. A Viewport holds a scroll position that may
 * be fractional, but rows are laid out from the rounded first bar, so cells stay on the pixel
 * grid. Painting and hit testing both go through it and therefore agree.
 */
#include "timeline/canvas/CanvasGeometry.h"

#include <algorithm>

namespace quarvel::canvas
{
namespace
{
constexpr int resizeZoneHeight = 5;

/** Neighbours share their boundary pixel, and the lower index wins it. */
std::optional<int> indexAt (int distance, int count)
{
    if (distance < 0 || distance > count * pitch)
        return std::nullopt;

    // With a pitch of 33, distances 0 to 33 give index 0 and 34 gives 1. The far end, count * 33,
    // still belongs to the last index.
    return std::max (0, distance - 1) / pitch;
}

/** The upper half of a row sets the start and the lower half the end, but neither may cross the other. */
std::optional<MarkerKind> markerAt (int bar, int yInRow, const Markers& markers)
{
    if (markers.end && bar >= *markers.end)
        return MarkerKind::end;

    if ((markers.start && bar < *markers.start) || yInRow < cellSize / 2)
        return MarkerKind::start;

    // Heights 15 and 16 of a row, its very middle, set neither marker.
    return yInRow > cellSize / 2 + 1 ? std::optional (MarkerKind::end) : std::nullopt;
}

/** A marker goes away when it is clicked again, or put where it would change nothing. */
std::optional<int> toggled (std::optional<int> marker, int bar, bool atTheEdge)
{
    return atTheEdge || marker == bar ? std::nullopt : std::optional (bar);
}
} // namespace

void Viewport::setBarCount (int count)
{
    numBars = count;
    // Clamps again, as a shorter arrangement may end above the current view. Starting from
    // firstBar drops any fraction.
    scrollTo (firstBar());
}

void Viewport::scrollTo (double bar)
{
    // With 40 bars the last position is 24, which shows bars 24 to 39. With 16 or fewer it stays
    // 0.
    position = std::clamp (bar, 0.0, static_cast<double> (std::max (0, numBars - numRows)));
}

void Viewport::reveal (int bar)
{
    // The bar becomes the top row unless the end is near: bar 20 of 24 scrolls to 8.
    if (bar < firstBar() || bar > lastBar())
        scrollTo (bar);
}

std::optional<Cell> Viewport::cellAt (juce::Point<int> point) const
{
    const auto column = indexAt (point.x - left, numLanes + 1);
    const auto row = indexAt (point.y - top, numRows);

    if (! column || ! row)
        return std::nullopt;

    return Cell { firstBar() + *row, numberLane + *column };
}

juce::Rectangle<int> Viewport::boundsOf (const TimelineSlot& clip) const
{
    return { laneX (clip.lane), barY (clip.startBar), cellSize, spanOf (clip.numBars()) };
}

std::optional<ClipEdge> Viewport::edgeAt (int y, const TimelineSlot& clip) const
{
    if (clip.clipKind != BoxKind::loop)
        return std::nullopt;

    const auto bounds = boundsOf (clip);

    if (y >= bounds.getY() && y <= bounds.getY() + resizeZoneHeight)
        return ClipEdge::top;

    if (y >= bounds.getBottom() - resizeZoneHeight && y <= bounds.getBottom())
        return ClipEdge::bottom;

    return std::nullopt;
}

Markers Viewport::markersAfterClick (int y, Markers markers) const
{
    // Any x in the first column would do, as just the row matters here.
    const auto cell = cellAt ({ left, y });

    if (! cell || cell->bar >= numBars)
        return markers;

    const auto marker = markerAt (cell->bar, y - barY (cell->bar), markers);

    if (marker == MarkerKind::start)
        markers.start = toggled (markers.start, cell->bar, cell->bar == 0);
    else if (marker == MarkerKind::end)
        markers.end = toggled (markers.end, cell->bar + 1, cell->bar + 1 == numBars);

    return markers;
}
} // namespace quarvel::canvas
