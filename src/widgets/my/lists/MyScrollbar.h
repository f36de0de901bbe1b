#pragma once

#include "widgets/kx/lists/ScrollGeometry.h"
#include "widgets/my/WidgetTheme.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <optional>

namespace quarvel
{
/** A vertical scroll bar. It only asks to scroll; its owner decides, and tells it with `updateThumb`.
    Message thread only. */
class MyScrollbar : public juce::Component
{
public:
    explicit MyScrollbar (const ScrollbarTheme&);

    /** Called with a distance in pixels of content; positive is towards the end. */
    void setOnScroll (std::function<void (int delta)> callback) { onScroll = std::move (callback); }

    void updateThumb (kx::ScrollRange, float position);
    juce::Rectangle<int> getThumbBounds() const;

    void paint (juce::Graphics&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override { grabOffset.reset(); }

private:
    kx::ThumbTrack getTrack() const;
    void requestScroll (int delta) const;

    const ScrollbarTheme theme;
    kx::ScrollRange range;
    float position = 0.0f;
    std::optional<float> grabOffset; ///< where on the thumb the pointer holds it
    std::function<void (int delta)> onScroll;
};
} // namespace quarvel
