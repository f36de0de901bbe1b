/*
 * Paints one clip, cut to the table's rows, for both the still layer and the ghosts. Callers pass
 * the bounds of the whole clip, even where it runs out of view; the body and its corners are
 * fitted to the visible part, while icon, label and end glyph are placed by bars counted from the
 * clip's real top. Nothing is kept between calls.
 */
#include "timeline/canvas/ClipPainter.h"

#include "assets/Fonts.h"
#include "assets/IconSet.h"
#include "core/Palette.h"
#include "themes/ThemeRegistry.h"

namespace quarvel::canvas
{
namespace
{
using kx::ColourRole;
using kx::themeColour;

constexpr int iconInset = 4;
constexpr int labelInset = 2; ///< clear of a marker or the cursor on the bar line
constexpr int warningSize = 10;
constexpr int warningInset = 1;
constexpr int maxLabelLines = 3;
constexpr float labelHeight = 9.0f;
constexpr float endGlyphHeight = 12.0f;
constexpr float ghostOpacity = 0.75f;
constexpr float darkFillBrightness = 0.42f;
constexpr juce::juce_wchar endOfAudioGlyph = 0xE8E4;

juce::Rectangle<int> cellOf (juce::Rectangle<int> bounds, int index)
{
    // The cell of the clip's bar at `index`, from 0 at its top. It may lie outside the clip or the
    // table, so callers check it first.
    return bounds.withHeight (cellSize).translated (0, index * pitch);
}

bool isInView (juce::Rectangle<int> cell)
{
    return ! visiblePartOf (cell).isEmpty();
}

/** The theme's clip text, unless the fill is too dark for it. */
juce::Colour inkOn (juce::Colour fill)
{
    // A fill of brightness 0.3 gets greyE, one of 0.5 the clip text colour.
    return themeColour (fill.getPerceivedBrightness() < darkFillBrightness ? ColourRole::greyE : ColourRole::clipText);
}

void paintLabel (juce::Graphics& g, const TimelineSlot& clip, juce::Rectangle<int> cell, juce::Justification place)
{
    g.setFont (getFont (Face::roboto, labelHeight));
    g.drawFittedText (clip.label, cell, place, maxLabelLines);
}

/** An icon stands in the first bar with the label below it; without an icon the label takes its place. */
void paintContent (juce::Graphics& g, const TimelineSlot& clip, juce::Rectangle<int> bounds, juce::Colour ink)
{
    const auto first = cellOf (bounds, 0), second = cellOf (bounds, 1);
    g.setColour (ink);

    // The second bar is painted before the check on the first, as it can still be in view when the
    // first has scrolled off.
    if (clip.icon != icon::blank && clip.numBars() > 1 && isInView (second))
        paintLabel (g, clip, second.withTrimmedTop (labelInset), juce::Justification::centredTop);

    // Marks the bar in which a clip that doesn't loop runs out: with lengthBars 2 in a clip of 4
    // bars, the second cell. A length beyond the clip's last bar gets no mark.
    if (! clip.loop && clip.clipKind == BoxKind::loop && clip.lengthBars <= clip.numBars())
        if (const auto last = cellOf (bounds, clip.lengthBars - 1); isInView (last))
        {
            g.setFont (getFont (Face::materialIcons, endGlyphHeight));
            g.drawText (juce::String::charToString (endOfAudioGlyph), last.withTrimmedRight (1),
                        juce::Justification::bottomRight, false);
        }

    if (! isInView (first))
        return;

    // With an error the label moves to the bottom, leaving the top right corner to the warning
    // icon.
    if (clip.icon == icon::blank)
        paintLabel (g, clip, first,
                    clip.hasError() ? juce::Justification::centredBottom : juce::Justification::centred);
    else
        IconSet::drawIcon (g, clip.icon, first.reduced (iconInset).toFloat());

    if (clip.hasError())
    {
        g.setColour (themeColour (ColourRole::secondaryDark));
        // A square of 10 pixels, 1 pixel in from the cell's top and right edges.
        const auto corner = first.reduced (warningInset).removeFromTop (warningSize).removeFromRight (warningSize);
        IconSet::drawIcon (g, icon::warning2, corner.toFloat());
    }
}
} // namespace

juce::Colour colourOf (const TimelineSlot& clip)
{
    // The index is checked before the lookup, so one outside the palette also gets the theme's
    // colour.
    return clip.colour != palette::off && isPaletteIndex (clip.colour) ? juce::Colour (paletteColour (clip.colour).argb)
                                                                       : themeColour (ColourRole::defaultClip);
}

juce::Rectangle<int> visiblePartOf (juce::Rectangle<int> bounds)
{
    // Only the vertical extent is cut; x and width stay the clip's own. A clip wholly above or
    // below the table gives an empty rectangle, which isInView() relies on.
    return bounds.getIntersection (bounds.withY (top).withHeight (tableHeight));
}

Shapes::Corners cornersOf (juce::Rectangle<int> bounds)
{
    const auto startsInView = bounds.getY() >= top;
    const auto endsInView = bounds.getBottom() <= top + tableHeight;
    return { .topLeft = startsInView, .topRight = startsInView, .bottomRight = endsInView, .bottomLeft = endsInView };
}

void paintClip (juce::Graphics& g, const TimelineSlot& clip, juce::Rectangle<int> bounds, juce::Colour fill)
{
    if (! isInView (bounds))
        return;

    const auto body = visiblePartOf (bounds).toFloat();
    g.setColour (fill);
    // The corners are judged by the whole bounds. The body is already cut to the table, so judging
    // by it would round the ends that run on.
    Shapes::fillRoundedRectCorners (g, cornersOf (bounds), body, cornerRadius);

    // A grey clip would melt into the empty cells.
    if (fill.getSaturation() == 0.0f)
    {
        g.setColour (fill.darker());
        Shapes::strokeRoundedRectCorners (g, cornersOf (bounds), body, cornerRadius, 1.0f);
    }

    // The content needs the whole bounds too, or the icon would slide down with the visible edge
    // as the clip scrolls off.
    paintContent (g, clip, bounds, inkOn (fill));
}

void paintGhost (juce::Graphics& g, const TimelineSlot& clip, juce::Rectangle<int> bounds)
{
    // The opacity travels with the fill colour; the ink is still chosen by the fill's brightness.
    paintClip (g, clip, bounds, colourOf (clip).withAlpha (ghostOpacity));
}
} // namespace quarvel::canvas
