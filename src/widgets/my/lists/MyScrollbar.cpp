/*
 * Draws a vertical thumb and turns presses and drags into scroll requests. The bar does not move
 * its own thumb: a request leaves through the callback, and the picture changes when the owner
 * answers with `updateThumb`. Hit testing, dragging and painting derive the thumb from the same
 * track, so they agree on where it is.
 */
#include "widgets/my/lists/MyScrollbar.h"

#include "widgets/Shapes.h"

namespace quarvel
{
MyScrollbar::MyScrollbar (const ScrollbarTheme& part) : theme (part)
{
    setSize (theme.width, 0);
    setMouseCursor (juce::MouseCursor::PointingHandCursor);
    setRepaintsOnMouseActivity (true);
}

void MyScrollbar::updateThumb (kx::ScrollRange newRange, float newPosition)
{
    range = newRange;
    position = newPosition;
    repaint();
}

kx::ThumbTrack MyScrollbar::getTrack() const
{
    return { .range = range,
             .start = theme.padding,
             .length = (float) getHeight() - 2.0f * theme.padding,
             .minThumbLength = (float) theme.minThumbLength };
}

juce::Rectangle<int> MyScrollbar::getThumbBounds() const
{
    const auto track = getTrack();
    return juce::Rectangle (theme.padding, track.thumbStartFor (position), (float) getWidth() - 2.0f * theme.padding,
                            track.getThumbLength())
        .toNearestInt();
}

void MyScrollbar::requestScroll (int delta) const
{
    if (onScroll != nullptr)
        onScroll (delta);
}

void MyScrollbar::mouseDown (const juce::MouseEvent& event)
{
    const auto thumb = getThumbBounds();

    // A press outside the thumb pages by the bar's own height and leaves `grabOffset` empty, so a
    // drag that follows it asks for nothing.
    if (event.y < thumb.getY())
        requestScroll (-getHeight());
    else if (event.y >= thumb.getBottom())
        requestScroll (getHeight());
    else
        grabOffset = event.position.y - getTrack().thumbStartFor (position);
}

void MyScrollbar::mouseDrag (const juce::MouseEvent& event)
{
    // The request is the difference from the current position, so after a move that the owner
    // limited, the next drag event asks for what is still left.
    if (grabOffset.has_value())
        requestScroll (juce::roundToInt (getTrack().positionFor (event.position.y - *grabOffset) - position));
}

void MyScrollbar::paint (juce::Graphics& g)
{
    // A held thumb keeps its dragging colours even when the pointer has left the bar.
    const auto& resting = isMouseOver() ? theme.hover : theme.normal;
    const auto& colours = grabOffset.has_value() ? theme.dragging : resting;

    Shapes::drawRoundedRect (g, colours.trackFill, colours.trackStroke, getLocalBounds().toFloat(), theme.padding,
                             theme.trackCornerRadius);
    Shapes::drawRoundedRect (g, colours.thumbFill, colours.thumbStroke, getThumbBounds().toFloat(),
                             theme.thumbStrokeWidth, theme.thumbCornerRadius);
}
} // namespace quarvel
