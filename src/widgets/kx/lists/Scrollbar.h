#pragma once

#include "widgets/kx/Widget.h"
#include "widgets/kx/lists/ScrollGeometry.h"

namespace quarvel::kx
{

/** A vertical scroll bar with a thumb to drag and a track that pages. Message thread only. */
class Scrollbar : public Widget
{
public:
    std::function<void (float position)> onScroll;

    explicit Scrollbar (ScrollbarVariant variantToUse = ScrollbarVariant::Default) : variant (variantToUse) {}

    /** Sets the lengths of the content and of the view. The position is pulled into the new range without a call. */
    void setRange (float totalSize, float visibleSize);
    const ScrollRange& getRange() const { return range; }

    /** Clamps the position; `onScroll` hears of it only if it changed. */
    void setScrollPosition (float newPosition, bool shouldNotify);
    float getScrollPosition() const { return position; }

    /** The width to reserve beside the content. */
    float getPreferredWidth() const { return getStyle().width; }
    juce::Rectangle<float> getThumbBounds() const;

    static const ScrollbarStyle& getStyle (ScrollbarVariant, bool isHovered, bool isDragging);
    static void draw (juce::Graphics&, const ScrollbarStyle&, juce::Rectangle<float> track,
                      juce::Rectangle<float> thumb);

    void paint (juce::Graphics&) override;
    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;

private:
    const ScrollbarStyle& getStyle() const { return getStyle (variant, hovered, dragOffset.has_value()); }
    ThumbTrack getTrack() const;

    const ScrollbarVariant variant;
    ScrollRange range;
    float position = 0.0f;
    bool hovered = false;
    std::optional<float> dragOffset; ///< From the thumb's top to the pointer, while the thumb is held.
};

} // namespace quarvel::kx
