/*
 * Works out the zoom and position at which a window stays on its display. The overloads that take
 * a component measure it with its frame and find its display's usable area, then leave the
 * arithmetic to the functions on plain sizes and rectangles.
 */
#include "editor/WindowFit.h"

#include "core/settings/ConfigFile.h"
#include "core/settings/ZoomSteps.h"

namespace quarvel::windowFit
{
namespace
{
bool fits (int zoom, juce::Point<int> windowSize, juce::Point<int> areaSize)
{
    // The default scale counts as 1, so at one and a half times it a window of 700 by 400 needs
    // 1050 by 600.
    const auto scale = (double) zoom / ConfigValues::defaultWindowScale;
    return windowSize.x * scale <= areaSize.x && windowSize.y * scale <= areaSize.y;
}

/** The frame, which the system draws, is measured in the display's pixels. */
juce::Rectangle<int> withFrame (const juce::Component& window)
{
    const auto bounds = window.getScreenBounds();
    const auto* peer = window.getPeer();
    const auto frame = peer != nullptr ? peer->getFrameSizeIfPresent() : juce::ComponentPeer::OptionalBorderSize();

    if (! frame)
        return bounds;

    // A title bar of 30 pixels at scale 1.5 becomes 20 units, which can be added to the window's
    // bounds.
    const auto scale = window.getDesktopScaleFactor();
    const auto logical = [scale] (int pixels) { return juce::roundToInt ((float) pixels / scale); };
    return juce::BorderSize<int> (logical (frame->getTop()), logical (frame->getLeft()), logical (frame->getBottom()),
                                  logical (frame->getRight()))
        .addedTo (bounds);
}

/** In the desktop's present scale, as the window's bounds are. */
juce::Rectangle<int> usableAreaOf (const juce::Rectangle<int>& window)
{
    const auto* display = juce::Desktop::getInstance().getDisplays().getDisplayForRect (window);
    // Without a display the window serves as its own area, so keptInside leaves it in place.
    return display != nullptr ? display->userArea : window;
}
} // namespace

int largestZoomThatFits (int chosenZoom, juce::Point<int> windowSize, juce::Point<int> areaSize)
{
    if (fits (chosenZoom, windowSize, areaSize))
        return chosenZoom;

    // Runs from the largest step down, so the first that fits is the best.
    for (auto step = zoomSteps.rbegin(); step != zoomSteps.rend(); ++step)
        if (*step < chosenZoom && fits (*step, windowSize, areaSize))
            return *step;

    // Nothing fits here. The minimum keeps a chosen zoom below the smallest step from being
    // raised.
    return std::min (chosenZoom, zoomSteps.front());
}

int largestZoomThatFits (int chosenZoom, const juce::Component& window)
{
    const auto bounds = withFrame (window);
    const auto scale = juce::Desktop::getInstance().getGlobalScaleFactor();
    // Undoes the present scale: an area 1920 wide reads as 1280 at scale 1.5, and becomes 1920
    // again.
    const auto area = usableAreaOf (bounds).toFloat() * scale;
    return largestZoomThatFits (chosenZoom, bounds.getBottomRight() - bounds.getPosition(),
                                { juce::roundToInt (area.getWidth()), juce::roundToInt (area.getHeight()) });
}

juce::Rectangle<int> keptInside (juce::Rectangle<int> window, juce::Rectangle<int> area)
{
    // The outer max wins when both edges cannot fit. In an area from 0 to 1000, a window 300 wide
    // at 800 moves to 700, but one 1200 wide goes to 0, not -200.
    const auto x = std::max (area.getX(), std::min (window.getX(), area.getRight() - window.getWidth()));
    const auto y = std::max (area.getY(), std::min (window.getY(), area.getBottom() - window.getHeight()));
    return window.withPosition (x, y);
}

void keepOnDisplay (juce::Component& window)
{
    const auto bounds = withFrame (window);
    const auto moved = keptInside (bounds, usableAreaOf (bounds));

    // The position excludes the frame, so the window is shifted by the frame's offset rather than
    // set to its corner.
    if (moved != bounds)
        window.setTopLeftPosition (window.getPosition() + (moved.getPosition() - bounds.getPosition()));
}
} // namespace quarvel::windowFit
