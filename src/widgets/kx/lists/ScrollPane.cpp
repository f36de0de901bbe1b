/*
 * Scrolls a component by moving it upwards inside this one. The scroll bar holds the only copy of
 * the offset, so wheel, thumb and programmatic scrolling all pass through it, and its callback
 * places the content again. A new size or content height first updates the bar, then the content.
 */
#include "widgets/kx/lists/ScrollPane.h"

namespace quarvel::kx
{
namespace
{
constexpr float pixelsPerWheelUnit = 40.0f;

// Content heights are fractional, and a view rounded to whole pixels must not grow a scroll bar for the remainder.
constexpr float overflowTolerance = 1.0f;
} // namespace

ScrollPane::ScrollPane (juce::Component& contentToShow, float gapBeforeScrollbar)
    : content (contentToShow), scrollbarGap (gapBeforeScrollbar)
{
    addAndMakeVisible (content);
    addChildComponent (scrollbar);
    scrollbar.onScroll = [this] (float) { placeContent(); };
}

void ScrollPane::setContentHeight (float height)
{
    contentHeight = height;
    resized();
}

void ScrollPane::resized()
{
    const auto viewHeight = static_cast<float> (getHeight());
    // With a view of 200, a content height of 200.6 does not overflow; the range then equals the
    // view, which pins the offset to 0.
    const bool overflows = viewHeight > 0.0f && contentHeight > viewHeight + overflowTolerance;

    scrollbar.setVisible (overflows);
    scrollbar.setRange (overflows ? contentHeight : viewHeight, viewHeight);
    scrollbar.setBounds (getLocalBounds().removeFromRight (static_cast<int> (scrollbar.getPreferredWidth())));
    // Needed here because setRange() moves the position without calling back. It comes last since
    // it reads the bar's visibility and offset.
    placeContent();
}

void ScrollPane::mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails& wheel)
{
    scrollTo (getScrollOffset() - wheel.deltaY * pixelsPerWheelUnit);
}

void ScrollPane::placeContent()
{
    const auto width = getWidth() - (scrollbar.isVisible() ? static_cast<int> (getScrollbarAllowance()) : 0);
    const auto height = std::max (getHeight(), static_cast<int> (std::ceil (contentHeight)));
    content.setBounds (0, -juce::roundToInt (getScrollOffset()), std::max (0, width), height);
}

} // namespace quarvel::kx
