#pragma once

#include "widgets/kx/buttons/Button.h"

namespace quarvel
{

/** The base of what ModalsEditor shows: a component of a fixed size, made for one showing. Message thread. */
class DialogContent : public juce::Component
{
public:
    /** Set by the host, which deletes the content in it. */
    std::function<void()> onClose;

    void paint (juce::Graphics&) final;

protected:
    /** The measures of the row of buttons in the bottom right corner. */
    struct ButtonRow
    {
        int width = 80;
        int gap = 10;
        int right = 15;
        int bottom = 5;
    };

    DialogContent (const juce::String& title, int width, int height, const juce::String& closeCaption = "Close");

    /** Paints over the background. The graphics come with the theme's text colour and font. */
    virtual void paintContent (juce::Graphics&) {}

    /** Deletes this content, so nothing may follow it. */
    void close() { kx::notify (onClose); }

    /** Shows a widget at the height of its style. */
    template <typename Widget>
    void place (Widget& widget, juce::Point<int> position, int width)
    {
        widget.setBounds (position.x, position.y, width, widget.getPreferredHeight());
        addAndMakeVisible (widget);
    }

    /** From left to right. */
    void placeButtons (std::initializer_list<kx::Button*>, const ButtonRow&);

    static void drawLabel (juce::Graphics&, const juce::String&, juce::Point<int> position, int width);

    kx::Button closeBtn;
};

} // namespace quarvel
