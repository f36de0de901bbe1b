#pragma once

#include "core/events/EventEmitter.h"
#include "timeline/canvas/CanvasPainter.h"
#include "timeline/editing/TimelineStatus.h"
#include "widgets/kx/lists/Scrollbar.h"

namespace quarvel
{
class ArrangerTransport;
class Context;

/** The arranger's canvas: a row for each bar and a column for each lane, edited with the mouse and by drops from the
    grid. It turns events into changes of its scene, and leaves the rules to the selection and the drag.
    Message thread. */
class TimelineDnD final : public juce::Component, private juce::Timer
{
public:
    /** The selection or the focused cell has changed. */
    std::function<void()> onSelect;

    /** The timeline or the tempo has changed, and with it perhaps the status and the selection. */
    std::function<void()> onReload;

    /** A playable sample clip has been picked with the right button, at a point of the canvas. */
    std::function<void (const TimelineSlot&, juce::Point<int>)> onEditSampleClip;

    TimelineDnD (Context&, ArrangerTransport&);
    ~TimelineDnD() override;

    /** Shows the project from its start marker with nothing selected, and follows it until `unsubscribeEvents`. */
    void subscribeEvents();
    void unsubscribeEvents();

    const ClipSelection& getSelection() const { return scene.selection; }
    const TimelineStatus& getStatus() const { return status; }
    const canvas::Viewport& getViewport() const { return scene.view; }

    void selectAll();
    void clearSelection();

    void paint (juce::Graphics&) override;
    void resized() override;
    void mouseMove (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;

private:
    // The view
    void reloadTimeline();
    void readMarkers();
    void selectionChanged();
    void viewMoved();
    void sceneChanged();
    void paintCachedCells (juce::Graphics&);
    void timerCallback() override;
    void scrollUnderRubberBand();
    void followPlayback();

    // Gestures
    void initLaunchpadDnD();
    void startGridDrag (const juce::var& boxRecord);
    void startClipDrag (const TimelineSlot& clip);
    void followPointer (juce::Point<int>);
    void finishDrag();
    void finishRubberBand();
    void clickCell (const TimelineSlot&, juce::ModifierKeys);
    void clickBarNumber (int bar, juce::Point<int>);
    void scrollWithWheel (const juce::MouseWheelDetails&);
    TimelineSlot slotAt (canvas::Cell) const;

    Context& context;
    ArrangerTransport& transport;

    canvas::Scene scene;
    TimelineStatus status;
    juce::Point<int> pointer;
    std::optional<canvas::Cell> pressedCell; ///< while a press may still become a click

    juce::Image cachedCells;
    int cachedThemeId = 0;

    kx::Scrollbar scrollbar;
    Subscription timelineSubscription, tempoSubscription, markerSubscription;
};
} // namespace quarvel
