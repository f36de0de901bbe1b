/*
 * Keeps the canvas's scene in step with the arrangement, the settings and the transport, and
 * paints it. Changes to what stands still, scrolling included, end in sceneChanged(), which drops
 * the cached picture; a cursor that moves within the view only asks for a repaint, so playback can
 * reuse that picture. Scrolls go through viewMoved(), which also brings a running drag or rubber
 * band up to date. A timer between subscribeEvents() and unsubscribeEvents() drives the cursor and
 * scrolling under the rubber band.
 */
#include "timeline/canvas/TimelineDnD.h"

#include "core/Context.h"
#include "timeline/ArrangerTransport.h"
#include "timeline/editing/ClipCommands.h"

namespace quarvel
{
using namespace canvas;

namespace
{
constexpr int scrollbarX = 445;
}

TimelineDnD::TimelineDnD (Context& contextToUse, ArrangerTransport& transportToUse)
    : context (contextToUse), transport (transportToUse)
{
    setOpaque (true);
    setWantsKeyboardFocus (true);

    addAndMakeVisible (scrollbar);
    scrollbar.onScroll = [this] (float position)
    {
        // The view moves by whole bars: a position of 1.6 pitches shows bar 2 first, and
        // viewMoved() then sets the bar to that row.
        scene.view.scrollTo (std::round (position / pitch));
        viewMoved();
    };

    initLaunchpadDnD();
}

TimelineDnD::~TimelineDnD()
{
    // The hooks hold `this` and live in the context, so they must go before the canvas does.
    context.timelineDrag = {};
}

void TimelineDnD::subscribeEvents()
{
    timelineSubscription = context.arrangement.rebuilt.subscribe ([this] { reloadTimeline(); });
    tempoSubscription = context.settings.watch ({ setting::bpm }, [this] { reloadTimeline(); });
    markerSubscription = context.settings.watch (
        { setting::timelineStart, setting::timelineStartActive, setting::timelineEnd, setting::timelineEndActive },
        [this] { readMarkers(); });

    // The markers are read before the scroll below, which starts at the start marker, or at bar 0
    // when that is off. The rebuild comes after subscribing, so that an event it raises is heard
    // here.
    readMarkers();
    context.rebuildTimeline();
    scene.view.scrollTo (scene.markers.start.value_or (0));
    viewMoved();
    clearSelection();
    followPlayback();
    startTimer (ArrangerTransport::pollMilliseconds);
}

void TimelineDnD::unsubscribeEvents()
{
    stopTimer();
    timelineSubscription.unsubscribe();
    tempoSubscription.unsubscribe();
    markerSubscription.unsubscribe();
    scene.drag.reset();
}

void TimelineDnD::selectAll()
{
    // An empty timeline leaves the selection as it is.
    if (auto clips = scene.timeline->clips(); ! clips.empty())
    {
        scene.selection.select (std::move (clips));
        selectionChanged();
    }
}

void TimelineDnD::clearSelection()
{
    scene.selection.clear();
    scene.band.reset();
    selectionChanged();
}

void TimelineDnD::reloadTimeline()
{
    // Compares the snapshots' identity, not their content. A tempo change also comes here, and
    // with the same snapshot it leaves a running drag alone.
    if (auto timeline = context.arrangement.snapshot(); timeline != scene.timeline)
    {
        scene.timeline = std::move (timeline);
        scene.drag.reset(); // what it holds may be gone, and its target taken
    }

    scene.enabledLanes = context.arrangement.enabledLanes();
    scene.selection.refresh (*scene.timeline);
    scene.view.setBarCount (scene.timeline->getBarCount());
    status = validateTimeline (*scene.timeline, static_cast<int> (context.settings.get (setting::bpm)));

    // The range is never shorter than the table: a timeline with fewer bars than numRows still
    // spans numRows.
    scrollbar.setRange (static_cast<float> (spanOf (std::max (numRows, scene.view.barCount()))), tableHeight);
    viewMoved();
    kx::notify (onReload);
}

void TimelineDnD::readMarkers()
{
    // A marker that is switched off reads as none, whatever bar is stored for it.
    const auto read = [this] (Setting<bool> isActive, Setting<int> bar)
    { return context.settings.get (isActive) ? std::optional (context.settings.get (bar)) : std::nullopt; };

    scene.markers = { read (setting::timelineStartActive, setting::timelineStart),
                      read (setting::timelineEndActive, setting::timelineEnd) };
    sceneChanged();
}

void TimelineDnD::selectionChanged()
{
    showBoxPage (context, scene.selection);
    sceneChanged();
    kx::notify (onSelect);
}

void TimelineDnD::viewMoved()
{
    scrollbar.setScrollPosition (static_cast<float> (scene.view.firstBar() * pitch), false);
    // After a scroll a still pointer is over another bar, so the drag or band has to be aimed
    // again. This also invalidates the picture.
    followPointer (pointer);
}

void TimelineDnD::sceneChanged()
{
    cachedCells = {};
    repaint();
}

void TimelineDnD::paint (juce::Graphics& g)
{
    // A drag or band changes the scene with each pointer move, so a cached picture would be thrown
    // away as fast as it was made.
    if (transport.isPlaying() && ! scene.drag && ! scene.band)
        paintCachedCells (g);
    else
        paintCells (g, scene);

    paintDragOverlay (g, scene);
}

/** During playback only the cursor moves, so the rest is kept as a picture at the display's own resolution. */
void TimelineDnD::paintCachedCells (juce::Graphics& g)
{
    const auto area = getLocalBounds().toFloat();
    const auto pixels = (area * std::max (1.0f, g.getInternalContext().getPhysicalPixelScaleFactor())).toNearestInt();

    if (pixels.isEmpty())
        return;

    // Dropped pictures have empty bounds and so fail this test, as do a new size, display scale or
    // theme. At scale 2 an area 300 wide needs 600 pixels.
    if (cachedCells.getBounds() != pixels || cachedThemeId != kx::activeTheme().id)
    {
        cachedThemeId = kx::activeTheme().id;
        cachedCells = { juce::Image::ARGB, pixels.getWidth(), pixels.getHeight(), true };

        juce::Graphics picture (cachedCells);
        // Lets paintCells() go on using the component's coordinates in the larger picture.
        picture.addTransform (juce::RectanglePlacement (juce::RectanglePlacement::stretchToFit)
                                  .getTransformToFit (area, pixels.toFloat()));
        paintCells (picture, scene);
    }

    g.setImageResamplingQuality (juce::Graphics::highResamplingQuality);
    g.drawImage (cachedCells, area);
}

void TimelineDnD::resized()
{
    scrollbar.setBounds (scrollbarX, top, juce::roundToInt (scrollbar.getPreferredWidth()), tableHeight);
}

void TimelineDnD::timerCallback()
{
    if (scene.band)
        scrollUnderRubberBand();

    followPlayback();
}

void TimelineDnD::scrollUnderRubberBand()
{
    // One bar per timer tick: back while the pointer is in the first row or above it, on while it
    // is in the last row or below.
    const auto step = pointer.y < top + cellSize ? -1 : pointer.y > rowY (numRows - 1) ? 1 : 0;
    const auto before = scene.view.firstBar();
    scene.view.scrollTo (before + step);

    if (scene.view.firstBar() != before)
    {
        // Pulls the band to the bar that has just come into view. With the pointer outside the
        // table, followPointer() would leave its end where it was.
        scene.band->to.bar = step < 0 ? scene.view.firstBar() : scene.view.lastBar();
        viewMoved();
    }
}

void TimelineDnD::followPlayback()
{
    const auto bar = transport.cursorBar();

    if (std::exchange (scene.cursorBar, bar) == bar)
        return;

    const auto before = scene.view.firstBar();

    // The limit is applied before the cast, so a far cursor can't overflow the int. While stopped,
    // the cursor moves without turning the page.
    if (transport.isPlaying())
        scene.view.reveal (static_cast<int> (std::min (bar, static_cast<double> (maxTimelineBars))));

    if (scene.view.firstBar() != before)
        viewMoved();

    repaint();
}
} // namespace quarvel
