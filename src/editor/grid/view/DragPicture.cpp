/*
 * Draws a drag in progress in the grid's coordinates. The dragged boxes go down first, each moved
 * from its own pad by the shared offset, and the outlines of the target pads go over them, in one
 * colour that depends on the fit.
 */
#include "editor/grid/view/DragPicture.h"

#include "editor/grid/view/BoxDrawing.h"

namespace quarvel
{
namespace
{
juce::Colour outlineColour (Placement::Fit fit)
{
    switch (fit)
    {
        case Placement::Fit::blocked: return juce::Colour (0xFFF01C00);
        case Placement::Fit::overflows: return juce::Colour (0xFFFFEA8A);
        case Placement::Fit::fits: break;
    }

    return juce::Colours::white;
}
} // namespace

juce::Rectangle<int> DragPicture::getBounds() const
{
    juce::Rectangle<int> bounds;

    for (const auto& box : boxes)
        bounds = bounds.getUnion (grid::padBounds (box.pad) + offset);

    // The outlines lie outside their pads, so the bounds need a margin around these.
    for (const auto pad : outlinedPads)
        bounds = bounds.getUnion (grid::padBounds (pad).expanded (grid::cellGap));

    return bounds;
}

void DragPicture::paint (juce::Graphics& g) const
{
    for (const auto& box : boxes)
    {
        // Origin and clip are set per box, and must be restored so that the next box starts from
        // the grid's origin again.
        const juce::Graphics::ScopedSaveState restoreOrigin (g);
        g.setOrigin (grid::padBounds (box.pad).getPosition() + offset);

        if (g.reduceClipRegion (grid::square))
            paintBox (g, box);
    }

    g.setColour (outlineColour (fit));

    // A stroke is centred on its path, so moving the path out by half the thickness puts the inner
    // edge of the line on the pad's edge.
    for (const auto pad : outlinedPads)
        g.drawRoundedRectangle (grid::padBounds (pad).toFloat().expanded (grid::outlineThickness / 2),
                                grid::cellCornerRadius, grid::outlineThickness);
}
} // namespace quarvel
