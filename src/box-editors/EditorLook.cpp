#include "box-editors/EditorLook.h"

#include "themes/ThemeRegistry.h"

namespace quarvel
{

void paintEditorPanel (juce::Graphics& g, juce::Rectangle<int> box)
{
    constexpr float cornerRadius = 6.0f;
    const auto outline = box.toFloat().reduced (0.5f);

    g.fillAll (kx::themeColour (kx::ColourRole::panel));
    g.setColour (kx::themeColour (kx::ColourRole::panelFill));
    g.fillRoundedRectangle (outline, cornerRadius);
    g.setColour (kx::themeColour (kx::ColourRole::panelOutline));
    g.drawRoundedRectangle (outline, cornerRadius, 1.0f);
}

void setEditorText (juce::Graphics& g, float fontHeight, float opacity)
{
    g.setFont (kx::activeTheme().regularFont.withHeight (fontHeight));
    g.setColour (kx::themeColour (kx::ColourRole::text).withMultipliedAlpha (opacity));
}

} // namespace quarvel
