/*
 * The grid is a child of a plain view that clips it, and scrolling moves the grid up inside that
 * view. Wheel, scroll bar and layout changes all pass through scrollTo, which keeps the position
 * in range and the thumb in step. Any change to the items has to be followed by updateLayout.
 */
#include "widgets/my/lists/MyScrollContainer.h"

namespace quarvel
{
MyScrollContainer::MyScrollContainer (const ScrollFrameTheme& part, Behaviour chosen)
    : scrollbar (part.scrollbar), frame (part), behaviour (chosen)
{
    scrollbar.setOnScroll ([this] (int delta) { scrollTo (position + (float) delta); });
    addAndMakeVisible (view);
    addChildComponent (scrollbar);
}

void MyScrollContainer::setContent (MyCellGrid& content)
{
    // Needed before the frame is given a size, since resized() uses the grid without a check.
    cells = &content;
    view.addAndMakeVisible (content);
}

void MyScrollContainer::addItem (const juce::String& text, int id)
{
    cells->addItem (text, id);
    updateLayout();
}

void MyScrollContainer::clear()
{
    cells->clear();
    updateLayout();
}

kx::ScrollRange MyScrollContainer::getRange() const
{
    return { .totalSize = (float) cells->getContentHeight(), .visibleSize = (float) view.getHeight() };
}

void MyScrollContainer::updateLayout()
{
    if (maxHeight.has_value())
    {
        // The width comes first, as square cells take their height from it. With an inset of 5 and
        // a limit of 230, 120 pixels of content make a frame of 130, and 400 make one of 230.
        cells->setGridWidth (getWidth() - 2 * getInset());
        setSize (getWidth(), std::min (cells->getContentHeight() + 2 * getInset(), *maxHeight));
    }

    // Called directly, because setSize does not call it when the size stays the same.
    resized();
}

void MyScrollContainer::resized()
{
    const auto inside = getLocalBounds().reduced (frame.borderWidth);
    const auto bar = inside.withLeft (inside.getRight() - frame.scrollbar.width);
    scrollbar.setBounds (behaviour.padsGridOnly ? bar : bar.reduced (0, frame.padding));

    auto area = inside.reduced (frame.padding);
    // A trial at full width: only if the grid is then too tall does the bar appear and take its
    // share, and the grid is fitted again below.
    cells->setGridWidth (area.getWidth());
    scrollbar.setVisible (cells->getContentHeight() > area.getHeight());

    if (scrollbar.isVisible())
        area.setRight (bar.getX() - frame.gapWidth - (behaviour.padsGridOnly ? frame.padding : 0));

    view.setBounds (area);
    cells->setGridWidth (area.getWidth());
    // Fitting the width also resets the height to that of the content, so the stretch to fill the
    // view must follow it.
    cells->setSize (cells->getWidth(), std::max (cells->getContentHeight(), area.getHeight()));
    // The range may have shrunk, so the old position is clamped again.
    scrollTo (position);
    repaint();
}

void MyScrollContainer::scrollTo (float newPosition)
{
    position = getRange().clamp (newPosition);
    // The grid moves by whole pixels: at position 10.6 it stands at -10, and the fraction waits
    // for the next step.
    cells->setTopLeftPosition (0, -getScrollPosition());
    scrollbar.updateThumb (getRange(), position);
}

void MyScrollContainer::mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails& wheel)
{
    // One notch of a coarse wheel must not jump over rows that were never in view.
    const auto page = (float) view.getHeight();
    const auto distance = wheel.deltaY * behaviour.rowsPerWheelUnit * (float) cells->getCellHeight();
    // A wheel movement worth 100 pixels in a view 80 high scrolls by 80. A positive deltaY moves
    // towards the top.
    scrollTo (position - std::clamp (distance, -page, page));
}

void MyScrollContainer::paint (juce::Graphics& g)
{
    Shapes::drawRoundedRect (g, frame.fill, frame.borderColour, getLocalBounds().toFloat(), (float) frame.borderWidth,
                             frame.cornerRadius);

    if (scrollbar.isVisible())
    {
        g.setColour (frame.gapColour);
        g.fillRect (scrollbar.getX() - frame.gapWidth, scrollbar.getY(), frame.gapWidth, scrollbar.getHeight());
    }
}
} // namespace quarvel
