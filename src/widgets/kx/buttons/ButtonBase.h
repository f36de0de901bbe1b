#pragma once

#include "widgets/kx/Widget.h"

namespace quarvel::kx
{

/** What buttons and drop-downs share: a caption, the mouse state, the callbacks and auto-repeat. The callbacks run
    on the message thread, never while the button is disabled, and may delete the button. */
class ButtonBase : public Widget, private juce::Timer
{
public:
    /** A release inside the button; with `triggerOnMouseDown`, the press. */
    std::function<void()> onClick;
    std::function<void()> onMouseDown;
    /** Stands in for `onClick` when that is empty. */
    std::function<void()> onMouseUp;
    std::function<void()> onMouseEnter, onMouseExit;

    bool triggerOnMouseDown = false;
    /** Keeps clicking while the button is held with the pointer on it. */
    bool autoRepeat = false;
    int repeatDelay = 500;    ///< Milliseconds until the first repeat.
    int repeatInterval = 100; ///< Milliseconds between the later ones.

    void setText (const juce::String&);
    juce::String getText() const { return getTitle(); }

    /** Selecting or deselecting also makes the button active again. */
    void setSelected (bool);
    void toggleSelected() { setSelected (! selected); }
    bool isSelected() const { return selected; }

    /** An inactive button dims its caption and icon but still takes clicks. */
    void setActive (bool);
    bool isActive() const { return active; }

    ButtonState getState() const;

    /** The width at which nothing is cut off. */
    virtual float getContentWidth() const = 0;

    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void enablementChanged() override;

protected:
    ButtonBase();

    virtual void clicked();
    /** Something that the look depends on has changed, other than the theme or the size. */
    virtual void appearanceChanged() { repaint(); }

private:
    void timerCallback() override;
    void setMouseState (bool isOver, bool isPressed);

    bool selected = false, active = true, mouseOver = false, pressed = false;
};

} // namespace quarvel::kx
