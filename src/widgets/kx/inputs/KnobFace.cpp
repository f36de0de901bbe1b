/*
 * Lays out and paints a knob from a style record whose sizes are shares of the dial's diameter.
 * The constructor fixes the margin and the body's square, and the other geometry is derived from
 * these when it is needed. Arcs, ticks and pointer share one angular scale, with position 0 at the
 * top and positive positions clockwise. The style is held by reference, so its record must outlive
 * the face.
 */
#include "widgets/kx/inputs/KnobFace.h"

#include "assets/Fonts.h"
#include "widgets/kx/inputs/KnobRange.h"

namespace quarvel::kx
{
namespace
{
// The end position 255 lies 255 / 110 = 2.32 radians, about 133 degrees, from the top, which
// leaves a gap at the bottom of the dial.
constexpr float positionsPerRadian = 110.0f;
// With 25 ticks the large ones are 0, 4, 8 and so on to 24, which include both ends and the
// middle.
constexpr int majorTickEvery = 4;
constexpr juce::uint32 shadowColour = 0x66000000;

// In diameters.
constexpr float arcRadius = 1.0f / 1.65f, arcThickness = 0.1f;
// The arc's stroke reaches from about 0.56 to 0.66 diameters from the centre, outside the body's
// edge at 0.5; ticks begin near its outer rim.
constexpr float tickDistance = 0.65f, tickWidth = 0.015f, tickLength = 0.1f;
constexpr float shadowSize = 0.97f, shadowBlur = 1.0f / 20.0f, shadowDriftX = 1.0f / 30.0f;
constexpr float highlightDepth = 1.0f / 6.0f;
} // namespace

// Members are initialised in the order of their declaration: ofDiameter reads style, and body uses
// margin, so the header must keep style first and margin ahead of body.
KnobFace::KnobFace (const KnobStyle& styleToUse, juce::Rectangle<int> knobBounds)
    : style (styleToUse),
      bounds (knobBounds.toFloat()),
      margin (std::ceil (ofDiameter (style.bodyMarginPercent))),
      body (margin, margin + std::ceil (ofDiameter (style.bodyTopExtraPercent)), style.diameter, style.diameter)
{
}

int KnobFace::getPreferredSize() const
{
    // A diameter of 40 with a margin of 25 percent gives 40 + 2 * 10 = 60.
    return static_cast<int> (std::ceil (style.diameter + 2.0f * margin));
}

bool KnobFace::isOverDial (juce::Point<float> point) const
{
    // This area grows with the bounds, while the body's square stays in place; accepting either
    // keeps the dial within reach in small bounds. Corners of the square count too.
    const auto area =
        bounds.reduced (margin).withTop (body.getY()).withTrimmedBottom (ofDiameter (style.valueGapPercent));
    return area.contains (point) || body.contains (point);
}

bool KnobFace::isOverLabel (juce::Point<float> point) const
{
    return point.x >= getLabelRow().getY() && point.y <= getLabelRow().getBottom();
}

void KnobFace::drawDial (juce::Graphics& g, int position, KnobArc arc, int tickCount) const
{
    // Painted from back to front: the shadow may fall on the track, the value arc covers the
    // track, and the pointer goes over everything else.
    if (style.showArc)
        drawArc (g, KnobRange::positionMin, KnobRange::positionMax, style.trackArcColour);
    if (style.hasShadow)
        drawShadow (g);

    drawBody (g);

    if (style.showTicks)
        drawTicks (g, tickCount);

    if (style.showArc)
    {
        const auto end = arc == KnobArc::toEnd ? KnobRange::positionMax : KnobRange::positionMin;
        // The arc runs from its anchor to the pointer. At position 100, fromStart covers -255 to
        // 100, fromTop 0 to 100 and toEnd 255 back to 100.
        drawArc (g, arc == KnobArc::fromTop ? 0 : end, position, style.valueArcColour);
    }

    g.setColour (style.pointerColour);
    g.fillPath (getPointer(), turnedTo (static_cast<float> (position)));
}

void KnobFace::drawValue (juce::Graphics& g, const juce::String& text) const
{
    auto area = bounds.withTrimmedBottom (ofDiameter (style.valueGapPercent));
    drawText (g, text, area.removeFromBottom (fontHeight (style.valueFontPercent)), juce::Justification::centred);
}

void KnobFace::drawLabel (juce::Graphics& g, const juce::String& text) const
{
    drawText (g, text, getLabelRow(), juce::Justification::centred);
}

void KnobFace::drawLabelWithSwitch (juce::Graphics& g, const juce::String& text, bool isOn) const
{
    const auto row = getLabelRow();
    const auto inset = row.getY();
    // The row's top offset also serves as the side inset. With an offset of 4 and a row height of
    // 10, the dot is 8.5 wide and starts at 5.6 across and 4.5 down.
    const auto dotSize = 0.85f * row.getHeight();
    const juce::Rectangle dot (1.4f * inset, inset + 0.05f * row.getHeight(), dotSize, dotSize);

    g.setColour (style.indicatorColour);
    if (isOn)
        g.fillEllipse (dot);
    else
        g.drawEllipse (dot, ofRadius (style.ringWidthPercent));

    drawText (g, text, row.withLeft (3.0f * inset + fontHeight (style.valueFontPercent)), juce::Justification::left);
}

juce::Rectangle<float> KnobFace::getLabelRow() const
{
    // The width comes from the preferred size and not from the bounds, so the label stays centred
    // over the dial when the knob is stretched.
    return { 0.0f, ofDiameter (style.indicatorSizePercent), static_cast<float> (getPreferredSize()),
             fontHeight (style.labelFontPercent) };
}

/** Takes a shape that hangs below the origin to a position on the dial. */
juce::AffineTransform KnobFace::turnedTo (float position) const
{
    // The half turn takes a shape from below the centre to the top at position 0. This matches
    // drawArc, whose angles JUCE counts clockwise from the top.
    return juce::AffineTransform::rotation (position / positionsPerRadian - juce::MathConstants<float>::pi)
        .translated (body.getCentre());
}

juce::Path KnobFace::getPointer() const
{
    const auto width = ofRadius (style.pointerWidthPercent);
    // Centred on x = 0 so that it turns about its own axis. The top edge is the end nearer the
    // dial's centre, so the triangle's tip points outwards.
    const juce::Rectangle area (-width / 2.0f, ofRadius (style.pointerOffsetPercent), width,
                                ofRadius (style.pointerLengthPercent));
    juce::Path path;

    if (style.pointerShape == "RoundedDash")
        path.addRoundedRectangle (area, width / 2.0f);
    else if (style.pointerShape == "Dot")
        path.addEllipse (area);
    else if (style.pointerShape == "Triangle")
        path.addTriangle (area.getTopLeft(), area.getTopRight(), { 0.0f, area.getBottom() });
    else
        path.addRectangle (area);

    return path;
}

void KnobFace::drawArc (juce::Graphics& g, int fromPosition, int toPosition, juce::Colour colour) const
{
    const auto radius = arcRadius * style.diameter;
    juce::Path arc;
    arc.addCentredArc (body.getCentreX(), body.getCentreY(), radius, radius, 0.0f,
                       static_cast<float> (fromPosition) / positionsPerRadian,
                       static_cast<float> (toPosition) / positionsPerRadian, true);

    g.setColour (colour);
    g.strokePath (arc, juce::PathStrokeType (arcThickness * style.diameter));
}

void KnobFace::drawShadow (juce::Graphics& g) const
{
    juce::Path disc;
    disc.addEllipse (body.withSize (shadowSize * style.diameter, shadowSize * style.diameter));

    // Rounds to 0 for diameters below 10, while a JUCE shadow needs a radius above zero, hence the
    // minimum of 1 below.
    const auto blur = juce::roundToInt (shadowBlur * style.diameter);
    const juce::Point offset (juce::roundToInt (shadowDriftX * style.diameter), blur);
    juce::DropShadow (juce::Colour (shadowColour), std::max (1, blur), offset).drawForPath (g, disc);
}

void KnobFace::drawBody (juce::Graphics& g) const
{
    const auto ringWidth = ofRadius (style.ringWidthPercent);

    if (style.bodyGradient)
        g.setGradientFill ({ style.bodyTopColour,
                             body.getRelativePoint (0.5f, highlightDepth),
                             style.bodyBottomColour,
                             { body.getCentreX(), body.getBottom() - ringWidth },
                             true });
    else
        g.setColour (style.bodyColour);
    g.fillEllipse (body);

    if (ringWidth <= 0.0f)
        return;

    if (style.ringGradient)
        g.setGradientFill (juce::ColourGradient::vertical (style.ringTopColour, style.ringBottomColour, body));
    else
        g.setColour (style.ringColour);
    // A stroke straddles its outline, so the outline is drawn in by half the width. A ring 4 wide
    // then covers the outermost 4 units of the body and does not spill over its edge.
    g.drawEllipse (body.reduced (ringWidth / 2.0f), ringWidth);
}

void KnobFace::drawTicks (juce::Graphics& g, int count) const
{
    g.setColour (style.tickColour);

    for (int index = 0; index < count; ++index)
    {
        // Doubles both width and length, but not the distance from the centre, so large and small
        // ticks start on the same circle.
        const auto scale = style.diameter * (index % majorTickEvery == 0 ? 2.0f : 1.0f);
        // The divisor is count - 1 so that the first and last ticks fall on the ends. A single
        // tick would divide by zero without the minimum, and lands on the start.
        const auto proportion = static_cast<float> (index) / static_cast<float> (std::max (1, count - 1));

        juce::Path tick;
        tick.addRectangle (-tickWidth * scale / 2.0f, tickDistance * style.diameter, tickWidth * scale,
                           tickLength * scale);
        g.fillPath (tick, turnedTo (juce::jmap<float> (proportion, KnobRange::positionMin, KnobRange::positionMax)));
    }
}

void KnobFace::drawText (juce::Graphics& g, const juce::String& text, juce::Rectangle<float> row,
                         juce::Justification justification) const
{
    g.setColour (style.textColour);
    // The row's height is also the font's height, so changing a row resizes its text.
    g.setFont (getFont (Face::roboto, row.getHeight()));
    g.drawText (text, row, justification);
}

} // namespace quarvel::kx
