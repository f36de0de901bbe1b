#pragma once

#include "widgets/kx/lists/Scrollbar.h"

namespace quarvel::kx
{

/** A window onto a taller component, moved by the wheel and by a scroll bar that shows only when it is needed.
    It sets the content's bounds but does not own it. Message thread only. */
class ScrollPane final : public juce::Component
{
public:
    ScrollPane (juce::Component& contentToShow, float gapBeforeScrollbar);

    void setContentHeight (float);

    void scrollTo (float offset) { scrollbar.setScrollPosition (offset, true); }
    /** Brings a height of the content as near to the middle as it can get. */
    void centreOn (float y) { scrollTo (scrollbar.getRange().centredOn (y)); }
    float getScrollOffset() const { return scrollbar.getScrollPosition(); }

    /** What the scroll bar and its gap take from the content's width when they show. */
    float getScrollbarAllowance() const { return scrollbarGap + scrollbar.getPreferredWidth(); }

    void resized() override;
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;

private:
    void placeContent();

    juce::Component& content;
    Scrollbar scrollbar { ScrollbarVariant::Trackless };
    const float scrollbarGap;
    float contentHeight = 0.0f;
};

} // namespace quarvel::kx
