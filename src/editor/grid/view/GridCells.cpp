/*
 * Paints the three kinds of grid square, each purely from the state held by its GridCell base. A
 * paint runs from back to front: the background over the whole cell, then the coloured square,
 * then the caption, label or outline.
 */
#include "editor/grid/view/GridCells.h"

#include "core/Palette.h"
#include "editor/grid/view/BoxDrawing.h"
#include "themes/ThemeRegistry.h"

namespace quarvel
{
using kx::ColourRole;

void LaunchpadMediaBox::paint (juce::Graphics& g)
{
    const auto& args = getState();
    g.fillAll (kx::themeColour (ColourRole::gridBackground));

    // The pad itself shows where its box has been lifted, and through one that pulses.
    if (! args || args->pulsing)
        grid::fillSquare (g, kx::themeColour (ColourRole::panel));

    if (args)
        paintBox (g, *args);
}

void LaunchpadTopButton::paint (juce::Graphics& g)
{
    const auto& button = getState();

    // The cell is opaque, so JUCE draws nothing behind it and every pixel has to be filled here.
    g.fillAll (kx::themeColour (ColourRole::gridBackground));
    grid::fillSquare (g, kx::themeColour (button.lit ? ColourRole::topButtonPlaying : ColourRole::topButton));
    g.setColour (grid::buttonText);
    grid::drawStopCaption (g, button.group);

    if (button.held)
        grid::outlineSquare (g, juce::Colours::white);
}

void LaunchpadPageBox::paint (juce::Graphics& g)
{
    const auto& button = getState();

    g.fillAll (kx::themeColour (ColourRole::gridBackground));
    grid::fillSquare (g,
                      kx::themeColour (button.isCurrentPage ? ColourRole::pageButtonCurrent : ColourRole::pageButton));

    // The index is checked before the palette lookup. A button that is off, or whose index is
    // outside the palette, gets no coloured outline.
    if (button.colour != palette::off && isPaletteIndex (button.colour))
    {
        g.setColour (juce::Colour (paletteColour (button.colour).argb));
        g.drawRoundedRectangle (grid::square.toFloat().reduced (0.5f), grid::cellCornerRadius, 0.5f);
    }

    g.setColour (grid::buttonText);
    // Pages count from 0 inside, so page 0 is labelled "1".
    grid::drawLabel (g, juce::String (button.page + 1), 22.0f, grid::square);
}
} // namespace quarvel
