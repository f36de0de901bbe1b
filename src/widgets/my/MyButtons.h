#pragma once

#include "widgets/my/WidgetTheme.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace quarvel
{
/** The mouse handling and the state that the My* buttons share. Message thread only, like every My* widget. */
class MyButtonBase : public juce::Component, public juce::SettableTooltipClient
{
public:
    MyButtonBase (const juce::String& text, int x, int y, int w, int h);

    /** The click: runs on every release of a press that began here, wherever the pointer then is. */
    void setOnMouseUp (std::function<void()> callback) { onMouseUp = std::move (callback); }
    void setOnMouseDown (std::function<void()> callback) { onMouseDown = std::move (callback); }

    void setText (const juce::String&);
    juce::String getText() const { return getTitle(); }

    void setDisabled (bool);
    bool isDisabled() const { return disabled; }

    /** A selected button looks pressed, and a selected check box is ticked. No click changes this by itself. */
    void setSelected (bool);
    bool isSelected() const { return selected; }

    void mouseEnter (const juce::MouseEvent&) override { change (mouseOver, true, onMouseEnter); }
    void mouseExit (const juce::MouseEvent&) override { change (mouseOver, false, onMouseExit); }
    void mouseDown (const juce::MouseEvent&) override { change (pressed, true, onMouseDown); }
    void mouseUp (const juce::MouseEvent&) override { change (pressed, false, onMouseUp); }

    std::function<void()> onMouseDown, onMouseUp, onMouseEnter, onMouseExit;

protected:
    template <typename Look>
    Look forState (Look ifNormal, Look ifHover, Look ifPressed, Look ifDisabled) const
    {
        if (disabled)
            return ifDisabled;
        if (pressed || selected)
            return ifPressed;
        return mouseOver ? ifHover : ifNormal;
    }

    /** Paints the box and the centred caption, and leaves the caption's colour set. */
    void paintButton (juce::Graphics&, const ButtonTheme&, juce::Rectangle<int> captionArea) const;

private:
    void change (bool& flag, bool value, std::function<void()> callback);

    bool selected = false, disabled = false, mouseOver = false, pressed = false;
};

class MyButton : public MyButtonBase
{
public:
    MyButton (const ButtonTheme&, const juce::String& text, int x, int y, int w);

    void paint (juce::Graphics&) override;

private:
    const ButtonTheme theme;
};

/** A button with a glyph at its left. */
class MyIconButton : public MyButtonBase
{
public:
    MyIconButton (const IconButtonTheme&, Glyph, const juce::String& text, int x, int y, int w);

    void setIcon (Glyph);
    Glyph getIcon() const { return glyph; }

    void paint (juce::Graphics&) override;

private:
    const IconButtonTheme theme;
    Glyph glyph;
};

/** A tick box with a caption. Its owner flips `setSelected` in the click callback. */
class MyCheckbox : public MyButtonBase
{
public:
    MyCheckbox (const CheckboxTheme&, const juce::String& text, int x, int y, int w);

    void paint (juce::Graphics&) override;

private:
    const CheckboxTheme theme;
};
} // namespace quarvel
