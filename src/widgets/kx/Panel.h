#pragma once

#include "themes/KxGraphics.h"
#include "widgets/kx/Widget.h"

namespace quarvel::kx
{

/** A themed background box. Message thread only. */
class Panel : public Widget
{
public:
    explicit Panel (PanelVariant variantToUse = PanelVariant::Default) : variant (variantToUse) {}

    /** For components that paint a panel as their own background. */
    static void draw (juce::Graphics& g, PanelVariant variant, juce::Rectangle<int> area)
    {
        KxGraphics::drawBox (g, activeTheme().panelStyles[variant], area.toFloat());
    }

    void paint (juce::Graphics& g) override
    {
        Widget::paint (g);
        draw (g, variant, getLocalBounds());
    }

private:
    const PanelVariant variant;
};

} // namespace quarvel::kx
