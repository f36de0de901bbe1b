/*
 * Gives a dialog its size, title, background and close button, and lays out the row of buttons at
 * the bottom; derived contents paint over the background through paintContent().
 */
#include "dialogs/DialogContent.h"

namespace quarvel
{
namespace
{
constexpr int labelHeight = 25;
}

DialogContent::DialogContent (const juce::String& title, int width, int height, const juce::String& closeCaption)
    : closeBtn (kx::ButtonVariant::Default, closeCaption)
{
    setTitle (title);
    setSize (width, height);
    setWantsKeyboardFocus (true);
    closeBtn.onClick = [this] { close(); };
}

void DialogContent::paint (juce::Graphics& g)
{
    const auto& theme = kx::activeTheme();

    g.fillAll (kx::themeColour (kx::ColourRole::dialog));
    g.setColour (kx::themeColour (kx::ColourRole::text));
    g.setFont (theme.regularFont.withHeight (theme.textSize));
    paintContent (g);
}

void DialogContent::placeButtons (std::initializer_list<kx::Button*> buttons, const ButtonRow& row)
{
    const auto step = row.width + row.gap;
    // The gap added here cancels the one that step counts after the last button. Two buttons of
    // width 80 in a dialog 400 wide: step is 90 and x = 400 - 15 + 10 - 180 = 215, so they start
    // at 215 and 305 and end 15 short of the edge.
    auto x = getWidth() - row.right + row.gap - step * static_cast<int> (buttons.size());

    for (auto* button : buttons)
        place (*button, { std::exchange (x, x + step), getHeight() - closeBtn.getPreferredHeight() - row.bottom },
               row.width);
}

void DialogContent::drawLabel (juce::Graphics& g, const juce::String& text, juce::Point<int> position, int width)
{
    g.drawText (text, position.x, position.y, width, labelHeight, juce::Justification::centredLeft);
}

} // namespace quarvel
