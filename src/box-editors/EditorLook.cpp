/*
 * Paints the ground, the rounded panel and the text style that box editors share. The box panel is
 * the editor panel plus an id line, and both text setters end in the same font and colour calls.
 * Theme values are fetched anew on each call, so a repaint is enough to follow a change of theme.
 */
#include "box-editors/EditorLook.h"

#include "themes/ThemeRegistry.h"

namespace quarvel
{

void paintEditorPanel (juce::Graphics& g, juce::Rectangle<int> box, std::optional<juce::Colour> fill)
{
    constexpr float cornerRadius = 6.0f;
    // Half a pixel in on each side, the one-pixel outline covers whole pixels and stays inside the
    // box.
    const auto outline = box.toFloat().reduced (0.5f);

    g.fillAll (kx::themeColour (kx::ColourRole::panel));
    g.setColour (fill.value_or (kx::themeColour (kx::ColourRole::panelFill)));
    g.fillRoundedRectangle (outline, cornerRadius);
    g.setColour (kx::themeColour (kx::ColourRole::panelOutline));
    g.drawRoundedRectangle (outline, cornerRadius, 1.0f);
}

void paintBoxPanel (juce::Graphics& g, juce::Rectangle<int> bounds, int boxId)
{
    auto box = bounds.withTrimmedTop (30).withTrimmedBottom (panelBottomMargin);
    paintEditorPanel (g, box);

    setEditorText (g, kx::activeTheme().textSize);
    g.drawText ("Box ID: " + juce::String (boxId), box.removeFromBottom (30).withTrimmedLeft (10),
                juce::Justification::centredLeft);
}

void setEditorText (juce::Graphics& g, const juce::Font& font, float opacity)
{
    g.setFont (font);
    g.setColour (kx::themeColour (kx::ColourRole::text).withMultipliedAlpha (opacity));
}

void setEditorText (juce::Graphics& g, float fontHeight, float opacity)
{
    setEditorText (g, kx::activeTheme().regularFont.withHeight (fontHeight), opacity);
}

} // namespace quarvel
