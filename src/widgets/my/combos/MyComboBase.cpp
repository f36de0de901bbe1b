/*
 * A combo opens by growing its own bounds around a hidden child and closes by shrinking back.
 * closedBounds ties the two together: it keeps the bounds to return to, and its being set is what
 * counts as open. A press on a row travels from the grid to choose, which selects, refreshes the
 * caption, closes and then reports. A second press on the header, Escape, a press elsewhere or a
 * lost focus ends in close as well. setPopup has to run before a selection or an opening, since
 * both follow its pointers.
 */
#include "widgets/my/combos/MyComboBase.h"

namespace quarvel
{
namespace
{
// Gaining the focus opens the combo. For this long, the click that brought the focus cannot close it again.
constexpr int focusGuardMs = 10;
} // namespace

MyComboBase::MyComboBase (const ComboHeaderTheme& part) : header (part)
{
    setSize (0, header.height);
    setDisabled (false);
    setWantsKeyboardFocus (true);
}

MyComboBase::~MyComboBase()
{
    // The desktop holds a plain pointer to the listener, so it must be taken out before the member
    // dies. Calling close() would not do: it touches the popup, which the subclass owned and has
    // already destroyed.
    if (isOpen())
        juce::Desktop::getInstance().removeGlobalMouseListener (&outsideClicks);
}

void MyComboBase::setPopup (juce::Component& popup, MyCellGrid& grid)
{
    popupComponent = &popup;
    cells = &grid;

    // The focus stays on the combo, so pressing a row or the scroll bar does not count as leaving it.
    grid.setWantsKeyboardFocus (false);
    grid.setOnChange ([this] (int id) { choose (id, true); });
    popup.setTopLeftPosition (0, header.height);
    addChildComponent (popup);
}

void MyComboBase::placeHeader (int x, int y, int width, int popupWidth)
{
    // An open combo must shrink first, or the next close would put it back in its old place.
    close();
    // A header 40 wide with a popup of 100 gives 30: for a header at x 200 the open combo starts
    // at 170, and both centres lie at 220. A narrower popup gives 0 and lines up on the left.
    popupShift = std::max (0, (popupWidth - width) / 2);
    setBounds (x, y, width, header.height);
}

void MyComboBase::choose (int id, bool notify)
{
    // Where ids repeat, the default selects the first match, so pressing a later twin moves the
    // selection to the earlier one.
    selectInPopup (id);
    updateText();
    close();

    // A copy that runs last, because it may delete the combo.
    if (const auto callback = onChange; notify && callback != nullptr)
        callback (id);
}

void MyComboBase::updateText()
{
    setTitle (cells->getSelectedText());
    repaint();
}

void MyComboBase::setDisabled (bool shouldBeDisabled)
{
    disabled = shouldBeDisabled;
    setMouseCursor (disabled ? juce::MouseCursor::NormalCursor : juce::MouseCursor::PointingHandCursor);

    // open() refuses while disabled, but a popup that is already showing has to be shut here.
    if (disabled)
        close();

    repaint();
}

void MyComboBase::open()
{
    if (isOpen() || disabled)
        return;

    // Set before growing, because growAroundPopup measures from it.
    closedBounds = getBounds();
    growAroundPopup();
    popupComponent->setVisible (true);
    setAlwaysOnTop (true);
    juce::Desktop::getInstance().addGlobalMouseListener (&outsideClicks);
    popupOpened();
}

void MyComboBase::close()
{
    if (! isOpen())
        return;

    juce::Desktop::getInstance().removeGlobalMouseListener (&outsideClicks);
    // The exchange empties closedBounds before the bounds change, so whatever setBounds calls back
    // already sees a closed combo.
    setBounds (*std::exchange (closedBounds, std::nullopt));
    popupComponent->setVisible (false);
    setAlwaysOnTop (false);
}

void MyComboBase::growAroundPopup()
{
    const int extraWidth = popupComponent->getWidth() > closedBounds->getWidth() ? popupComponent->getWidth() : 0;

    setBounds (closedBounds->getX() - popupShift, closedBounds->getY() - getPopupRise(),
               closedBounds->getWidth() + extraWidth, header.height + popupComponent->getHeight());
}

void MyComboBase::childBoundsChanged (juce::Component*)
{
    // The popup may change size while open, for instance when an item is added. Growing starts
    // from closedBounds again, so repeated changes do not add up.
    if (isOpen())
        growAroundPopup();
}

void MyComboBase::setMouseOver (bool isOver)
{
    mouseOver = isOver;
    repaint();
}

void MyComboBase::mouseDown (const juce::MouseEvent&)
{
    // JUCE moves the focus before it delivers the press. By now focusGained has started the timer
    // and perhaps opened the combo, and the same press must not shut it.
    const bool broughtTheFocus = isTimerRunning();
    stopTimer();

    if (isOpen() && ! broughtTheFocus)
        close();
    else
        open();
}

void MyComboBase::OutsideClickListener::mouseDown (const juce::MouseEvent& event)
{
    if (event.eventComponent != &owner && ! owner.isParentOf (event.eventComponent))
        owner.close();
}

bool MyComboBase::keyPressed (const juce::KeyPress& key)
{
    if (key.isKeyCode (juce::KeyPress::escapeKey))
        close();

    return true;
}

void MyComboBase::focusGained (FocusChangeType cause)
{
    // The window is only getting its focus back.
    if (isOpen() || cause == focusChangedDirectly)
        return;

    startTimer (focusGuardMs);

    // With the pointer elsewhere, as when Tab brings the focus, the combo stays closed.
    if (mouseOver)
        open();
}

void MyComboBase::focusLost (FocusChangeType)
{
    // Inside a host, a click on a row may take the focus from the whole window just before it arrives.
    const auto* peer = getPeer();
    const auto clickIsComing = peer != nullptr && ! peer->isFocused() && isMouseOver (true);

    if (! isTimerRunning() && ! clickIsComing)
        close();
}

const StateColours& MyComboBase::getHeaderColours() const
{
    if (disabled)
        return header.disabled;
    if (isOpen())
        return header.open;
    return mouseOver ? header.hover : header.normal;
}

void MyComboBase::paint (juce::Graphics& g)
{
    if (isOpen() && getPopupRise() > 0)
        return;

    // The open combo starts popupShift further left, so drawing the header that far to the right
    // keeps it still on screen.
    const auto area = isOpen() ? closedBounds->withPosition (popupShift, 0) : getLocalBounds();
    const auto& colours = getHeaderColours();
    Shapes::drawRoundedRect (g, colours.fill, colours.stroke, area.toFloat(), header.strokeWidth, header.cornerRadius);

    g.setColour (colours.text);
    drawGlyph (g, header.arrowGlyph, header.arrowSize, area.withTrimmedRight (header.arrowPaddingRight),
               juce::Justification::centredRight);
    paintChoice (g, area);
}

void MyComboBase::paintChoice (juce::Graphics& g, juce::Rectangle<int> headerArea) const
{
    g.setFont (getFont (header.font, header.fontHeight));
    g.drawFittedText (getCaption(),
                      headerArea.withTrimmedLeft (header.textPaddingLeft).withTrimmedRight (header.textPaddingRight),
                      captionJustification, 1);
}
} // namespace quarvel
