#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace quarvel
{

/** Plain light-on-black tooltips of one line. */
class TooltipLookAndFeel final : public juce::LookAndFeel_V4
{
public:
    juce::Rectangle<int> getTooltipBounds (const juce::String& text, juce::Point<int> pointer,
                                           juce::Rectangle<int> parentArea) override;
    void drawTooltip (juce::Graphics&, const juce::String& text, int width, int height) override;
};

/** Shows the tooltips of everything in a window, in front of its panels and dialogs. Message thread. */
class Tooltips
{
public:
    explicit Tooltips (juce::Component& window);

private:
    TooltipLookAndFeel lookAndFeel;
    juce::TooltipWindow tooltipWindow;
};

} // namespace quarvel
