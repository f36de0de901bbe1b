/*
 * Draws filled and outlined rectangles, with rounding either on all corners or chosen corner by
 * corner. Uniform rounding uses JUCE's own calls; square and mixed corners go through one path
 * builder, shared by fill and stroke so that their shapes agree.
 */
#include "widgets/Shapes.h"

namespace quarvel
{
namespace
{
juce::Path outlineOf (Shapes::Corners rounded, juce::Rectangle<float> area, float radius)
{
    juce::Path path;
    // Starts just past the top-left corner, where the last turn ends, so closing the path adds no
    // stray edge.
    path.startNewSubPath (area.getX() + (rounded.topLeft ? radius : 0.0f), area.getY());

    // Going clockwise, each corner is reached along one direction and left along the next.
    juce::Point<float> heading (radius, 0.0f);
    const auto turnAt = [&] (juce::Point<float> corner, bool isRounded)
    {
        // The heading turns even at a square corner, so the calls below must stay in clockwise
        // order from the top right. With radius 8 and a corner at (100, 0), the line stops at (92,
        // 0) and the curve ends at (100, 8).
        const auto arrival = std::exchange (heading, { -heading.y, heading.x });
        path.lineTo (isRounded ? corner - arrival : corner);
        if (isRounded)
            path.quadraticTo (corner, corner + heading);
    };

    turnAt (area.getTopRight(), rounded.topRight);
    turnAt (area.getBottomRight(), rounded.bottomRight);
    turnAt (area.getBottomLeft(), rounded.bottomLeft);
    turnAt (area.getTopLeft(), rounded.topLeft);
    path.closeSubPath();
    return path;
}
} // namespace

void Shapes::drawRoundedRect (juce::Graphics& g, juce::Colour fill, juce::Colour stroke, juce::Rectangle<float> area,
                              float strokeWidth, float cornerRadius)
{
    if (cornerRadius <= 0.0f)
    {
        drawRect (g, fill, stroke, area, strokeWidth);
        return;
    }

    // A stroke straddles its path, so a width of 2 needs an inset of 1 to keep its outer edge on
    // the area.
    const auto inner = area.reduced (std::max (0.0f, strokeWidth) / 2.0f);
    g.setColour (fill);
    g.fillRoundedRectangle (inner, cornerRadius);

    if (strokeWidth > 0.0f)
    {
        g.setColour (stroke);
        g.drawRoundedRectangle (inner, cornerRadius, strokeWidth);
    }
}

void Shapes::drawRect (juce::Graphics& g, juce::Colour fill, juce::Colour stroke, juce::Rectangle<float> area,
                       float strokeWidth)
{
    // A negative width would make the inset grow the rectangle, so it is raised to zero first.
    drawRoundedRectCorners (g, {}, fill, stroke, area, 0.0f, std::max (0.0f, strokeWidth));
}

void Shapes::drawRoundedRectCorners (juce::Graphics& g, Corners corners, juce::Colour fill, juce::Colour stroke,
                                     juce::Rectangle<float> area, float radius, float strokeWidth)
{
    g.setColour (fill);
    fillRoundedRectCorners (g, corners, area.reduced (strokeWidth / 2.0f), radius);
    g.setColour (stroke);
    strokeRoundedRectCorners (g, corners, area, radius, strokeWidth);
}

void Shapes::fillRoundedRectCorners (juce::Graphics& g, Corners corners, juce::Rectangle<float> area, float radius)
{
    g.fillPath (outlineOf (corners, area, radius));
}

void Shapes::strokeRoundedRectCorners (juce::Graphics& g, Corners corners, juce::Rectangle<float> area, float radius,
                                       float strokeWidth)
{
    // The same inset as the fill's, so the two outlines coincide and the stroke covers the fill's
    // edge.
    g.strokePath (outlineOf (corners, area.reduced (strokeWidth / 2.0f), radius), juce::PathStrokeType (strokeWidth));
}

} // namespace quarvel
