#pragma once

#include "widgets/my/lists/MyCellGrid.h"
#include "widgets/my/lists/MyScrollbar.h"

namespace quarvel
{
/** A frame that shows part of a cell grid, with a scroll bar when the grid does not fit. Message thread only. */
class MyScrollContainer : public juce::Component
{
public:
    void addItem (const juce::String& text, int id);
    void clear();

    /** Fits the frame, the grid and the scroll bar to each other. */
    void updateLayout();

    /** How many pixels of the grid lie above the view. */
    int getScrollPosition() const { return (int) position; }

    void paint (juce::Graphics&) override;
    void resized() override;
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;

    MyScrollbar scrollbar;

protected:
    struct Behaviour
    {
        float rowsPerWheelUnit;

        /** True puts the padding around the grid alone, false around the grid and the scroll bar together. */
        bool padsGridOnly;
    };

    MyScrollContainer (const ScrollFrameTheme&, Behaviour);

    /** A subclass owns the grid, and hands it over in its constructor. */
    void setContent (MyCellGrid&);
    void scrollTo (float newPosition);

    /** While set, the frame takes its height from the grid, up to this limit. */
    std::optional<int> maxHeight;

private:
    kx::ScrollRange getRange() const;
    int getInset() const { return frame.borderWidth + frame.padding; }

    const ScrollFrameTheme frame;
    const Behaviour behaviour;
    juce::Component view;
    MyCellGrid* cells = nullptr;
    float position = 0.0f; ///< keeps the fractions that a touchpad sends
};
} // namespace quarvel
