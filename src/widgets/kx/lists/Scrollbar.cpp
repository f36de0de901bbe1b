/*
 * Holds a clamped scroll position and turns pointer presses and drags into changes of it. The
 * geometry is rebuilt from the range, the height and the style whenever it is needed, so painting
 * and hit testing share one calculation. A press on the thumb starts a drag that lasts until
 * release, while a press elsewhere on the track moves by one view.
 */
#include "widgets/kx/lists/Scrollbar.h"

#include "themes/KxGraphics.h"

namespace quarvel::kx
{

void Scrollbar::setRange (float totalSize, float visibleSize)
{
    range = { totalSize, visibleSize };
    // Shorter content can leave the old position past the end: at 80, a total of 100 with 40
    // visible pulls it back to 60.
    position = range.clamp (position);
    repaint();
}

void Scrollbar::setScrollPosition (float newPosition, bool shouldNotify)
{
    const auto clamped = range.clamp (newPosition);
    // Stores the new position and compares the old one in a single step. Returning when they are
    // equal spares the callback at either end of the range.
    if (std::exchange (position, clamped) == clamped)
        return;

    repaint();
    if (shouldNotify)
        notify (onScroll, position);
}

juce::Rectangle<float> Scrollbar::getThumbBounds() const
{
    const auto track = getTrack();
    // The inset narrows the thumb at the sides; its top and height are then replaced by those from
    // the track.
    return getLocalBounds()
        .toFloat()
        .reduced (getStyle().thumbInset)
        .withY (track.thumbStartFor (position))
        .withHeight (track.getThumbLength());
}

const ScrollbarStyle& Scrollbar::getStyle (ScrollbarVariant variant, bool isHovered, bool isDragging)
{
    const auto restingState = isHovered ? ScrollbarState::hover : ScrollbarState::normal;
    return activeTheme().scrollbarStyles[variant][isDragging ? ScrollbarState::dragging : restingState];
}

void Scrollbar::draw (juce::Graphics& g, const ScrollbarStyle& style, juce::Rectangle<float> track,
                      juce::Rectangle<float> thumb)
{
    if (style.drawTrack)
        KxGraphics::fillAndOutlinePath (g, style.trackColour, style.trackBorderColour, track, style.trackBorderWidth,
                                        style.trackCornerRadius);
    if (! thumb.isEmpty())
        KxGraphics::fillAndOutlinePath (g, style.thumbColour, style.thumbBorderColour, thumb, style.thumbBorderWidth,
                                        style.thumbCornerRadius);
}

void Scrollbar::paint (juce::Graphics& g)
{
    Widget::paint (g);
    draw (g, getStyle(), getLocalBounds().toFloat(), getThumbBounds());
}

void Scrollbar::mouseEnter (const juce::MouseEvent&)
{
    hovered = true;
    repaint();
}

void Scrollbar::mouseExit (const juce::MouseEvent&)
{
    hovered = false;
    repaint();
}

void Scrollbar::mouseDown (const juce::MouseEvent& event)
{
    if (isDisabled() || ! range.isScrollable())
        return;

    const auto thumb = getThumbBounds();
    const auto offset = event.position.y - thumb.getY();

    if (offset < 0.0f || offset >= thumb.getHeight())
    {
        // The offset's sign gives the direction. With 50 visible at position 100, a press above
        // the thumb goes to 50 and one below it to 150, before clamping.
        setScrollPosition (position + std::copysign (range.visibleSize, offset), true);
        return;
    }

    dragOffset = offset;
    repaint();
}

void Scrollbar::mouseDrag (const juce::MouseEvent& event)
{
    // Empty after a press that paged, so dragging on from there does nothing. Otherwise the
    // grabbed point stays under the pointer: grabbed 5 below its top, the thumb is asked to start
    // at 40 when the pointer is at 45.
    if (dragOffset)
        setScrollPosition (getTrack().positionFor (event.position.y - *dragOffset), true);
}

void Scrollbar::mouseUp (const juce::MouseEvent&)
{
    dragOffset.reset();
    repaint();
}

ThumbTrack Scrollbar::getTrack() const
{
    const auto inset = getStyle().thumbInset;
    return { range, inset, std::max (0.0f, static_cast<float> (getHeight()) - 2.0f * inset) };
}

} // namespace quarvel::kx
