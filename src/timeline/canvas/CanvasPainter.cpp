/*
 * Paints the arranger's table from a Scene, which holds the view, timeline, selection, markers and
 * any drag or rubber band, and changes none of it. The work is split in two: paintCells draws the
 * table with its clips and markers, and paintDragOverlay adds what goes on top, namely ghosts,
 * cursor and rubber band. Both place things through the scene's Viewport, so they line up when
 * given the same scene. A moving clip passes from one to the other: paintCells leaves it out and
 * the overlay shows it.
 */
#include "timeline/canvas/CanvasPainter.h"

#include "assets/Fonts.h"
#include "themes/ThemeRegistry.h"
#include "timeline/canvas/ClipPainter.h"

namespace quarvel::canvas
{
namespace
{
using kx::ColourRole;
using kx::themeColour;

const juce::Colour orange { 0xFFFFA500 };

constexpr float barNumberHeight = 15.0f;
constexpr int outlineWidth = 2;
constexpr float markerSize = 10.0f;
constexpr float dashes[] { 2.0f, 2.0f };

juce::Rectangle<int> laneColumns (int firstLane, int lastLane)
{
    // Lanes 0 to 3 give x = 41 and a width of 4 * 33 - 3 = 129, without the gap after the last
    // lane.
    return { laneX (firstLane), top, spanOf (lastLane - firstLane + 1), tableHeight };
}

void fillRounded (juce::Graphics& g, juce::Rectangle<int> area)
{
    g.fillRoundedRectangle (area.toFloat(), cornerRadius);
}

void fillTriangle (juce::Graphics& g, juce::Point<float> a, juce::Point<float> b, juce::Point<float> c)
{
    juce::Path triangle;
    triangle.addTriangle (a, b, c);
    g.fillPath (triangle);
}

bool isCarried (const Scene& scene)
{
    // Until the pointer has moved, a press on a clip is not yet a drag, and a resize leaves the
    // clip in its lane.
    return scene.drag && scene.drag->hasMoved() && ! scene.drag->isResize();
}

/** Lights the lanes in which the dragged clip is at home. */
void paintDropHint (juce::Graphics& g, const Scene& scene)
{
    // Several clips may have different home lanes, so no hint is given for them.
    if (! isCarried (scene) || scene.drag->isMultiple())
        return;

    const auto& clip = scene.drag->grabbedClip();
    const auto homeLane = laneOfGroup (clip.group);
    g.setColour (themeColour (ColourRole::dropHint));

    // The cells are painted over the hint, which leaves it showing in the gaps and as a 3-pixel
    // rim.
    if (clip.clipKind == BoxKind::sample)
        fillRounded (g, laneColumns (numLoopLanes, numLanes - 1).expanded (cellGap));
    else if (clip.clipKind == BoxKind::loop && isLoopLane (homeLane))
        fillRounded (g, laneColumns (homeLane, homeLane).expanded (cellGap));
}

void paintTable (juce::Graphics& g, const Viewport& view)
{
    g.setColour (kx::activeTheme().colourList.getFirst());

    for (int row = 0; row < numRows; ++row)
        for (int lane = numberLane; lane < numLanes; ++lane)
            fillRounded (g, { laneX (lane), rowY (row), cellSize, cellSize });

    // The theme's grey for bar numbers is too close to that of the cells to be read by itself.
    g.setColour (themeColour (ColourRole::barNumber).interpolatedWith (themeColour (ColourRole::text), 0.8f));
    g.setFont (getFont (Face::roboto, barNumberHeight));

    // Bars count from 0 inside and from 1 on screen. All 16 rows get a number, even past the end
    // of a short arrangement.
    for (int bar = view.firstBar(); bar <= view.lastBar(); ++bar)
        g.drawText (juce::String (bar + 1), left, view.barY (bar), cellSize, cellSize, juce::Justification::centred,
                    false);
}

void paintOutline (juce::Graphics& g, juce::Rectangle<int> bounds)
{
    // The corners are worked out from the whole clip, but the line follows the part in view. It
    // lies 2 pixels outside, within the 3-pixel gap, so the clip painted later does not cover it.
    if (const auto visible = visiblePartOf (bounds); ! visible.isEmpty())
        Shapes::strokeRoundedRectCorners (g, cornersOf (bounds), visible.expanded (outlineWidth).toFloat(),
                                          cornerRadius, outlineWidth);
}

void paintSelection (juce::Graphics& g, const Scene& scene)
{
    // Once a drag moves, the drop targets take the place of the selection outline.
    if (! scene.selection.focus() || (scene.drag && scene.drag->hasMoved()))
        return;

    g.setColour (orange);

    // The focus can be set while no clip is selected, and then it gets an outline of its own.
    if (scene.selection.isEmpty())
        paintOutline (g, scene.view.boundsOf (*scene.selection.focus()));

    for (const auto& clip : scene.selection.clips())
        paintOutline (g, scene.view.boundsOf (clip));
}

void paintDropTargets (juce::Graphics& g, const Scene& scene)
{
    if (! isCarried (scene) || ! scene.drag->showsTargets())
        return;

    // The drop succeeds or fails as a whole, so all targets share one colour.
    g.setColour (themeColour (scene.drag->canDrop() ? ColourRole::validTarget : ColourRole::invalidTarget));

    for (const auto& target : scene.drag->targets())
        fillRounded (g, visiblePartOf (scene.view.boundsOf (target)));
}

void paintClips (juce::Graphics& g, const Scene& scene)
{
    // Held clips are left out here, as paintGhosts draws them, including one being resized. Over
    // the delete zone it draws nothing, so they vanish from both. A drag from the grid hides no
    // clips.
    const auto isLifted = scene.drag && scene.drag->hasMoved() && ! scene.drag->isFromGrid();

    for (const auto& clip : scene.timeline->clips (scene.view.firstBar(), scene.view.lastBar(), 0, numLanes - 1))
    {
        if (isLifted && containsClip (scene.drag->heldClips(), clip))
            continue;

        const auto isHeard = scene.enabledLanes[static_cast<size_t> (clip.lane)];
        paintClip (g, clip, scene.view.boundsOf (clip),
                   isHeard ? colourOf (clip) : themeColour (ColourRole::silencedClip));
    }
}

/** Shades what a marker leaves unplayed, and points into what is played. */
void paintMarker (juce::Graphics& g, MarkerKind kind, int y)
{
    const auto isStart = kind == MarkerKind::start;
    const auto lanes = laneColumns (0, numLanes - 1).expanded (outlineWidth);

    g.setColour (themeColour (ColourRole::outsideMarkers));
    // The intersection also covers markers out of view: a start below the table shades all of it,
    // and a start above shades nothing. The end works the other way round.
    g.fillRect (lanes.getIntersection (isStart ? lanes.withBottom (y) : lanes.withTop (y)));

    // The shading above is still needed when the boundary is out of view, but the line and
    // triangle are not.
    if (y < top || y > rowY (numRows))
        return;

    g.setColour (themeColour (ColourRole::markerLine));
    g.drawDashedLine (juce::Line (lanes.getX(), y, lanes.getRight(), y).toFloat(), dashes, std::size (dashes));

    // An end marker's y is the top of the bar after the last one played, so the gap is taken off
    // to reach the last cell's lower edge. With the view at bar 0, an end of 8 has y = 265 and its
    // corner at 262, and the triangle points up from there.
    const auto corner = juce::Point (left, isStart ? y : y - cellGap).toFloat();
    g.setColour (orange);
    fillTriangle (g, corner, corner.translated (markerSize, 0),
                  corner.translated (0, isStart ? markerSize : -markerSize));
}

void paintGhosts (juce::Graphics& g, const Scene& scene)
{
    const auto& drag = *scene.drag;

    if (! drag.hasMoved() || drag.isInDeleteZone())
        return;

    if (drag.isResize())
    {
        // A resize must have at least one target, as the first is read unchecked. It is painted as
        // a normal clip with its new length.
        const auto& resized = drag.targets().front();
        return paintClip (g, resized, scene.view.boundsOf (resized), colourOf (resized));
    }

    for (const auto& clip : drag.heldClips())
        paintGhost (g, clip, drag.ghostBounds (clip));
}

void paintCursor (juce::Graphics& g, const Scene& scene)
{
    // The cursor moves smoothly within a bar: 2.5 with bar 0 on top gives 1 + round (82.5) = 84.
    const auto y = static_cast<float> (top + std::round ((scene.cursorBar - scene.view.firstBar()) * pitch));

    if (y < top || y > top + tableHeight)
        return;

    const juce::Point<float> tail (left / 2, y);
    g.setColour (orange);
    fillTriangle (g, tail.translated (0, -3), tail.translated (6, 0), tail.translated (0, 3));
    g.drawLine ({ tail, tail.withX (laneX (numLanes) - outlineWidth) });
}

void paintRubberBand (juce::Graphics& g, const RubberBand& band, const Viewport& view)
{
    // The band's last bar is included: bars 2 to 4 are three cells, 96 pixels high. Parts scrolled
    // out of view are cut off.
    const auto area = visiblePartOf (laneColumns (band.firstLane(), band.lastLane())
                                         .withY (view.barY (band.firstBar()))
                                         .withHeight (spanOf (band.lastBar() - band.firstBar() + 1)));

    g.setColour (orange.withAlpha (0.2f));
    fillRounded (g, area);
    g.setColour (orange.withAlpha (0.6f));
    g.drawRoundedRectangle (area.toFloat(), cornerRadius, 1.5f);
}
} // namespace

void paintCells (juce::Graphics& g, const Scene& scene)
{
    g.fillAll (themeColour (ColourRole::timelineBackground));
    // The order matters from here on: hint below cells, outlines and targets below clips, and the
    // markers last so that their shade also dims the clips.
    paintDropHint (g, scene);
    paintTable (g, scene.view);
    paintSelection (g, scene);
    paintDropTargets (g, scene);
    paintClips (g, scene);

    if (scene.markers.start)
        paintMarker (g, MarkerKind::start, scene.view.barY (*scene.markers.start));

    if (scene.markers.end)
        paintMarker (g, MarkerKind::end, scene.view.barY (*scene.markers.end));
}

void paintDragOverlay (juce::Graphics& g, const Scene& scene)
{
    // paintGhosts reads the drag without checking it, so it must not be called without one.
    if (scene.drag)
        paintGhosts (g, scene);

    paintCursor (g, scene);

    if (scene.band)
        paintRubberBand (g, *scene.band, scene.view);
}
} // namespace quarvel::canvas
