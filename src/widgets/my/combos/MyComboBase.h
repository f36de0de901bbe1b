#pragma once

#include "widgets/my/lists/MyCellGrid.h"

namespace quarvel
{
/** What the My* combos and pickers share. There is no popup window: the combo opens by growing around a child, so it
    needs room inside its parent. While it has the focus it takes every key. Message thread only. */
class MyComboBase : public juce::Component, public juce::SettableTooltipClient, private juce::Timer
{
public:
    ~MyComboBase() override;

    /** Called with the chosen id, after the combo has closed. */
    void setOnChange (std::function<void (int id)> callback) { onChange = std::move (callback); }

    int getSelectedId() const { return cells->getSelectedId(); }
    const std::vector<MyCellGrid::Item>& getItems() const { return cells->getItems(); }
    juce::String getCaption() const { return getTitle(); }
    bool isOpen() const { return closedBounds.has_value(); }

    void paint (juce::Graphics&) override;
    void mouseEnter (const juce::MouseEvent&) override { setMouseOver (true); }
    void mouseExit (const juce::MouseEvent&) override { setMouseOver (false); }
    void mouseDown (const juce::MouseEvent&) override;
    bool keyPressed (const juce::KeyPress&) override;
    void focusGained (FocusChangeType) override;
    void focusLost (FocusChangeType) override;
    void childBoundsChanged (juce::Component*) override;

protected:
    explicit MyComboBase (const ComboHeaderTheme&);

    /** A subclass owns the popup and the grid that it is or holds, and hands them over in its constructor. */
    void setPopup (juce::Component&, MyCellGrid&);

    /** Closes and places the header. A popup of another width is centred under it. */
    void placeHeader (int x, int y, int width, int popupWidth);

    /** Selects the item with this id, or else the first, and closes. The id reported is the one asked for. */
    void choose (int id, bool notify);

    void updateText();
    void setDisabled (bool);
    bool isDisabled() const { return disabled; }

    virtual void selectInPopup (int id) { cells->indexOfId (id); }
    virtual void popupOpened() {}

    /** How far the combo moves up while open. A raised popup covers the header. */
    virtual int getPopupRise() const { return 0; }

    /** Paints what is chosen; called with the header's text colour set. */
    virtual void paintChoice (juce::Graphics&, juce::Rectangle<int> headerArea) const;

    juce::Justification captionJustification = juce::Justification::centredLeft;

private:
    /** Most backgrounds and buttons never take the focus, so losing it is not enough to notice a click elsewhere. */
    struct OutsideClickListener : juce::MouseListener
    {
        explicit OutsideClickListener (MyComboBase& combo) : owner (combo) {}
        void mouseDown (const juce::MouseEvent&) override;

        MyComboBase& owner;
    };

    void open();
    void close();
    void growAroundPopup();
    void setMouseOver (bool);
    const StateColours& getHeaderColours() const;
    void timerCallback() override { stopTimer(); }

    const ComboHeaderTheme header;
    juce::Component* popupComponent = nullptr;
    MyCellGrid* cells = nullptr;
    std::optional<juce::Rectangle<int>> closedBounds; ///< set while open
    int popupShift = 0;
    bool mouseOver = false, disabled = false;
    OutsideClickListener outsideClicks { *this };
    std::function<void (int id)> onChange;
};
} // namespace quarvel
