/*
 * Draws the pieces that box faces are put together from: fills, outlines, text, icons and marks.
 * Positions are fixed within the cell, so the caller moves the graphics origin to the cell
 * beforehand. Text goes either through `drawFitted`, which adapts it to its area, or through
 * `drawLabel`, which keeps the given size. Functions that set a colour leave it set for whatever
 * is drawn next.
 */
#include "editor/grid/view/BoxDrawing.h"

#include "assets/Fonts.h"
#include "assets/IconSet.h"
#include "widgets/my/Glyphs.h"

namespace quarvel::grid
{
namespace
{
constexpr int textInset = 3;
constexpr float cornerTextHeight = 14.0f;
const juce::Colour errorMarkColour { 0xFFF6B034 };

juce::String groupLabel (int group)
{
    // Group 0 reads "All"; group 3 reads "3".
    return group == 0 ? juce::String ("All") : juce::String (group);
}

void drawFitted (juce::Graphics& g, const juce::String& text, float fontHeight, juce::Rectangle<int> area,
                 juce::Justification justification)
{
    g.setFont (getFont (Face::robotoMedium, fontHeight));
    // One line at most: text that is too wide is squeezed, then shortened. The inset applies to
    // the left and right only.
    g.drawFittedText (text, area.reduced (textInset, 0), justification, 1);
}
} // namespace

void fillSquare (juce::Graphics& g, juce::Colour colour)
{
    g.setColour (colour);
    g.fillRoundedRectangle (square.toFloat(), cellCornerRadius);
}

void outlineSquare (juce::Graphics& g, juce::Colour colour)
{
    g.setColour (colour);
    // A stroke runs along the middle of its path. Shrinking the square by half of the 3 pixels
    // keeps the outer edge of the line inside the cell.
    g.drawRoundedRectangle (square.toFloat().reduced (outlineThickness / 2), cellCornerRadius, outlineThickness);
}

void drawLabel (juce::Graphics& g, const juce::String& text, float fontHeight, juce::Rectangle<int> area,
                juce::Justification justification)
{
    g.setFont (getFont (Face::robotoMedium, fontHeight));
    // The last argument turns off the dots for text that is too long.
    g.drawText (text, area, justification, false);
}

void drawName (juce::Graphics& g, const juce::String& name)
{
    const auto length = name.length();
    // Up to 5 characters get 18, 6 or 7 get 16, 8 or 9 get 14, and longer names 12.
    const auto fontHeight = length > 9 ? 12.0f : length > 7 ? 14.0f : length > 5 ? 16.0f : 18.0f;

    drawFitted (g, name, fontHeight, square, juce::Justification::centred);
}

void drawSmallName (juce::Graphics& g, const juce::String& name)
{
    drawFitted (g, name, name.length() > 9 ? 12.0f : 13.0f, square.withTrimmedBottom (1),
                juce::Justification::centredBottom);
}

void drawNameBesideNumber (juce::Graphics& g, const juce::String& name)
{
    constexpr int numberWidth = 15;
    // Leaves the right edge to `drawBoxNumber`, which writes on the same bottom line.
    drawFitted (g, name, cornerTextHeight, square.withTrimmedRight (numberWidth), juce::Justification::bottomLeft);
}

void drawBoxNumber (juce::Graphics& g, int pad)
{
    // Pads count from 0 and the numbers shown from 1, so pad 0 reads "1".
    drawLabel (g, juce::String (pad + 1), cornerTextHeight, square.withTrimmedRight (textInset),
               juce::Justification::bottomRight);
}

void drawGroup (juce::Graphics& g, int group)
{
    drawLabel (g, groupLabel (group), cornerTextHeight, square.withTrimmedRight (textInset),
               juce::Justification::topRight);
}

void drawLoopMark (juce::Graphics& g, bool loops)
{
    drawGlyph (g, loops ? Glyph::loop : Glyph::flatArrow, 16.0f, square.withTrimmedLeft (textInset),
               juce::Justification::topLeft);
}

void drawPicture (juce::Graphics& g, int iconIndex)
{
    IconSet::drawIcon (g, iconIndex, square.toFloat().withSizeKeepingCentre (30.0f, 30.0f));
}

void drawErrorMark (juce::Graphics& g)
{
    g.setColour (errorMarkColour);
    IconSet::drawIcon (g, icon::warning2, { 42.0f, 2.0f, 15.0f, 15.0f });
}

void drawStopCorner (juce::Graphics& g)
{
    g.fillRect (3, 3, 8, 8);
}

void drawStopCaption (juce::Graphics& g, int group)
{
    // The two areas overlap, but their centres lie at about y 25 and y 39, which puts the group
    // above the word.
    drawLabel (g, groupLabel (group), 20.0f, square.withHeight (50));
    drawLabel (g, "stop", 16.0f, { 0, 27, cellSize, 25 });
}
} // namespace quarvel::grid
