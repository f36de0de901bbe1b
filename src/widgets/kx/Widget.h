#pragma once

#include "themes/ThemeRegistry.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <optional>

namespace quarvel::kx
{

/** The id of a list or drop-down in which nothing is chosen. */
inline constexpr int noSelection = -1;

/** The base of the toolkit's widgets. A widget has no colours of its own: it reads the active theme as it paints, so
    a theme switch needs only a repaint. Like every component, it belongs to the message thread. */
class Widget : public juce::Component, public juce::SettableTooltipClient
{
public:
    /** Makes the widget fill its bounds with one of the theme's backgrounds before it draws. */
    void setBackground (std::optional<Background> newBackground)
    {
        background = newBackground;
        repaint();
    }

    void setDisabled (bool shouldBeDisabled) { setEnabled (! shouldBeDisabled); }
    bool isDisabled() const { return ! isEnabled(); }

    void paint (juce::Graphics& g) override
    {
        if (background)
            g.fillAll (activeTheme().backgroundColour (*background));
    }

private:
    std::optional<Background> background;
};

/** Calls a widget's callback if it is set. The copy lets the callback replace itself or delete the widget. */
template <typename... Parameters, typename... Arguments>
void notify (std::function<void (Parameters...)> callback, Arguments... arguments)
{
    if (callback != nullptr)
        callback (arguments...);
}

/** The font of a caption on a button or drop-down. */
inline juce::Font captionFont (float height, bool bold, bool underlined)
{
    auto font = (bold ? activeTheme().boldFont : activeTheme().regularFont).withHeight (height);
    font.setUnderline (underlined);
    return font;
}

} // namespace quarvel::kx
