/*
 * Paints one grid cell from a `BoxPaintArgs`: `paintFace` picks the painter for the kind of box,
 * and `paintBox` lays the outlines for held and selected boxes over it. A painter fills the square
 * first and then adds pieces from BoxDrawing, so the order of calls is the order of the layers.
 * Colours come from the active theme and from the fixed, partly translucent ones below. Nothing is
 * kept from one call to the next; flashing, pulse and progress all arrive in the arguments.
 */
#include "editor/grid/view/BoxPainters.h"

#include "assets/Fonts.h"
#include "assets/IconSet.h"
#include "core/Palette.h"
#include "editor/grid/view/BoxDrawing.h"
#include "themes/ThemeRegistry.h"

namespace quarvel
{
namespace
{
using namespace grid;
using Align = juce::Justification;

// Black at 60 percent (0x99 of 0xFF), so that the box's own colour tints the writing.
const juce::Colour ink { 0x99000000 };
const juce::Colour pictureInk { 0xBB000000 };
const juce::Colour pulseTint { 0x55FFFFFF };
const juce::Colour mismatchVeil { 0x99666666 };
const juce::Colour progressTrack { 0x11000000 };
const juce::Colour progressBar { 0x55000000 };
const juce::Colour progressRing { 0x88FFFFFF };
const juce::Colour groupDisc { 0x66000000 };
const juce::Colour noOutputOutline { 0xFFFF4444 };
const juce::Colour selectedOutline { 0xFFFFA500 };
const juce::Colour unknownFill { 0xFF555555 };
const juce::Colour unknownText { 0xFFFFB6C1 };

constexpr float draggedOpacity = 0.75f;

juce::Colour boxColour (int colourIndex)
{
    return kx::activeTheme().boxColour (colourIndex);
}

juce::Colour flashedColour (const BoxPaintArgs& args)
{
    // While the flash is on, the box takes the colour of an empty one.
    return boxColour (args.flashing ? palette::off : args.box.color);
}

juce::Colour animatedColour (const BoxPaintArgs& args)
{
    // The tint's alpha is blended in as well: level 0 gives the plain colour and level 1 white at
    // a third of full opacity, so a pulsing box also lets the background through.
    return flashedColour (args).interpolatedWith (pulseTint, args.pulseLevel);
}

/** The theme's text colour, unless the fill is too close to it to read. */
juce::Colour textColourOn (juce::Colour fill)
{
    constexpr auto minContrast = 0.25f;
    const auto text = kx::themeColour (kx::ColourRole::text);
    const auto brightness = fill.getPerceivedBrightness();

    // For example, text of brightness 0.9 stays on a fill of 0.3. On a fill of 0.8 the gap is only
    // 0.1, and as 0.8 is above 0.55 the dark ink is used.
    if (std::abs (text.getPerceivedBrightness() - brightness) >= minContrast)
        return text;

    return brightness > 0.55f ? ink : buttonText;
}

void fillBox (juce::Graphics& g, const BoxPaintArgs& args, juce::Colour colour)
{
    // `withAlpha` replaces the alpha and does not scale it, so a dragged box has the same opacity
    // at any point of its pulse.
    fillSquare (g, args.dragged ? colour.withAlpha (draggedOpacity) : colour);
}

void fillAudioBox (juce::Graphics& g, const BoxPaintArgs& args, juce::Colour colour)
{
    // The error colour takes the place of the whole fill, including any flash or pulse in
    // `colour`.
    fillBox (g, args, args.box.error ? kx::themeColour (kx::ColourRole::boxError) : colour);
}

void drawPictureAndName (juce::Graphics& g, const BoxPaintArgs& args)
{
    // An icon index of 0 or less means no picture, and the name then moves to the middle in larger
    // letters.
    if (args.box.icon > 0)
    {
        g.setColour (args.dragged ? ink : pictureInk);
        drawPicture (g, args.box.icon);
        g.setColour (ink);
        drawSmallName (g, args.box.name);
    }
    else
    {
        g.setColour (ink);
        drawName (g, args.box.name);
    }
}

void drawProgressBar (juce::Graphics& g, float progress)
{
    const juce::Rectangle track (13.0f, 4.5f, 34.0f, 5.0f);

    g.setColour (progressTrack);
    g.fillRect (track);
    g.setColour (progressBar);
    // Rounded down to whole pixels: of 34, a progress of 0.5 fills 17 and 0.99 fills 33, so the
    // bar is full only at 1.
    g.fillRect (track.withWidth (std::floor (track.getWidth() * progress)));
}

void drawProgressRing (juce::Graphics& g, float progress)
{
    constexpr auto radius = 18.0f, thickness = 10.0f;
    const auto centre = square.toFloat().getCentre();

    // Angles run clockwise from the top, so a progress of 0.25 ends at the right-hand side.
    juce::Path arc;
    arc.addCentredArc (centre.x, centre.y, radius, radius, 0.0f, 0.0f, juce::MathConstants<float>::twoPi * progress,
                       true);
    g.setColour (progressRing);
    // A stroke of 10 around a radius of 18 covers 13 to 23 pixels from the centre, which leaves
    // the middle free for the group number.
    g.strokePath (arc, juce::PathStrokeType (thickness));
}

void drawLoopGroup (juce::Graphics& g, int group)
{
    g.setColour (juce::Colours::white);
    g.setFont (getFont (Face::latoBlack, 18.0f));
    g.drawText (juce::String (group), square, Align::centred, false);
}

void paintEmptyBox (juce::Graphics& g, const BoxPaintArgs& args)
{
    const auto fill = boxColour (palette::off);
    fillBox (g, args, fill);
    // Derived from the fill, so that the writing stands out in light and dark themes alike.
    g.setColour (fill.contrasting (0.25f));

    if (args.showsNoteName)
        drawLabel (g, PadGridModel::getPadNoteName (args.pad), 14.0f, square);

    if (args.hovered)
        drawBoxNumber (g, args.pad);
}

/** A box of a kind that a newer version wrote: it holds its pad, but this version can only say so. */
void paintUnknownBox (juce::Graphics& g, const BoxPaintArgs& args)
{
    // Uses `fillSquare` and not `fillBox`, so this face stays opaque while it is dragged.
    fillSquare (g, unknownFill);
    g.setColour (unknownText);
    drawName (g, "ERR");

    if (args.hovered)
        drawBoxNumber (g, args.pad);
}

void paintNoteBox (juce::Graphics& g, const BoxPaintArgs& args)
{
    const auto& box = args.box;
    fillBox (g, args, boxColour (box.color));

    // Goes by `iconPresent` and not by the index, so a picture with index 0 is drawn here, unlike
    // in `drawPictureAndName`.
    if (box.iconPresent)
    {
        g.setColour (pictureInk);
        drawPicture (g, box.icon);
    }

    // Set after the picture, which has its own ink; everything written from here on uses it.
    g.setColour (textColourOn (boxColour (box.color)));

    if (! box.iconPresent)
        drawName (g, box.name);

    if (! args.showsDetails())
        return;

    drawBoxNumber (g, args.pad);
    drawLabel (g, juce::String (box.no), 14.0f, { 3, 0, 57, cellSize }, Align::topLeft);
    drawGroup (g, box.group);

    // With a picture in the middle, the name appears only among the details, next to the number.
    if (box.iconPresent)
        drawNameBesideNumber (g, box.name);
}

void paintBeatBox (juce::Graphics& g, const BoxPaintArgs& args)
{
    fillBox (g, args, animatedColour (args));
    g.setColour (ink);
    drawName (g, args.box.name);
    drawLoopMark (g, args.box.loop);

    if (args.showsDetails())
    {
        drawBoxNumber (g, args.pad);
        drawGroup (g, args.box.group);
    }
}

void paintStopBox (juce::Graphics& g, const BoxPaintArgs& args)
{
    // Lit steadily while the group plays. While it is ending, the box follows the flash and so
    // blinks between the two reds.
    const auto isLit =
        args.groupState == GroupState::playing || (args.groupState == GroupState::ending && args.flashing);

    fillBox (g, args, boxColour (isLit ? palette::coralRed : palette::darkRed));
    g.setColour (ink);
    drawStopCaption (g, args.box.group);

    if (args.showsDetails())
        drawBoxNumber (g, args.pad);
}

void paintProgramBox (juce::Graphics& g, const BoxPaintArgs& args)
{
    fillBox (g, args, animatedColour (args));
    g.setColour (ink);
    drawName (g, args.box.name);
    drawLoopMark (g, args.box.loop);

    if (args.hovered)
        drawBoxNumber (g, args.pad);

    const juce::Rectangle badge (41, 2, 17, 13);
    g.setColour (kx::themeColour (kx::ColourRole::text));
    g.fillRoundedRectangle (badge.toFloat(), cellCornerRadius);
    // The letters take the colour of the box without its pulse, so they look cut out of the badge
    // and stay steady while the box pulses.
    g.setColour (flashedColour (args));
    drawLabel (g, "PR", 12.0f, badge);
}

void paintSampleBox (juce::Graphics& g, const BoxPaintArgs& args)
{
    // Takes the plain colour, so sample boxes neither flash nor pulse.
    fillAudioBox (g, args, boxColour (args.box.color));
    drawPictureAndName (g, args);

    if (args.progress)
    {
        drawProgressBar (g, *args.progress);

        if (args.hovered && ! args.selected)
            drawStopCorner (g);
    }

    // Comes last because the mark starts at x 42 and the progress bar reaches x 47; the mark has
    // to lie on top.
    if (args.box.error)
        drawErrorMark (g);
}

void paintLoopBox (juce::Graphics& g, const BoxPaintArgs& args)
{
    const auto& box = args.box;
    fillAudioBox (g, args, animatedColour (args));

    // Laid over the fill but under the picture and the name, which keep their full strength.
    if (args.tempoMismatch)
        fillSquare (g, mismatchVeil);

    // During a flash only the fill and the veil are left.
    if (args.flashing)
        return;

    drawPictureAndName (g, args);

    if (args.showsDetails())
        drawLabel (g, juce::String (box.bpm), 12.0f, { 7, 1, 55, 57 }, Align::centredTop);

    if (args.showsDetails() && box.warning)
        IconSet::drawIcon (g, icon::warning, { 47.0f, 14.0f, 10.0f, 10.0f });

    // Both signs belong in the top left corner, so the stop corner replaces the loop mark while a
    // pulsing loop is hovered.
    if (args.hovered && args.pulsing)
        drawStopCorner (g);
    else
        drawLoopMark (g, box.loop);

    // A pulsing loop shows its group inside the ring, and a hovered one that is not pulsing shows
    // it on a small disc. A pulsing loop without a progress value shows neither.
    if (args.pulsing && args.progress)
    {
        drawProgressRing (g, *args.progress);
        drawLoopGroup (g, box.group);
    }
    else if (args.hovered && ! args.pulsing)
    {
        g.setColour (groupDisc);
        g.fillEllipse (square.toFloat().withSizeKeepingCentre (20.0f, 20.0f));
        drawLoopGroup (g, box.group);
    }

    if (box.error)
        drawErrorMark (g);
}

void paintTempoBox (juce::Graphics& g, const BoxPaintArgs& args)
{
    fillBox (g, args, boxColour (palette::lightGray));
    g.setColour (ink);
    drawLabel (g, "tempo", 14.0f, { 0, 8, cellSize, 20 });
    drawLabel (g, juce::String (args.box.bpm), 20.0f, { 0, 22, cellSize, 30 });

    if (args.showsDetails())
        drawBoxNumber (g, args.pad);
}

void paintFace (juce::Graphics& g, const BoxPaintArgs& args)
{
    // There is no default case, so a compiler can warn about a kind that has no painter.
    switch (args.box.kind)
    {
        case BoxKind::unknown: return paintUnknownBox (g, args);
        case BoxKind::empty: return paintEmptyBox (g, args);
        case BoxKind::note: return paintNoteBox (g, args);
        case BoxKind::beat: return paintBeatBox (g, args);
        case BoxKind::stop: return paintStopBox (g, args);
        case BoxKind::program: return paintProgramBox (g, args);
        case BoxKind::sample: return paintSampleBox (g, args);
        case BoxKind::loop: return paintLoopBox (g, args);
        case BoxKind::tempo: return paintTempoBox (g, args);
    }
}
} // namespace

void paintBox (juce::Graphics& g, const BoxPaintArgs& args)
{
    paintFace (g, args);

    // A waiting loop goes completely blank on every flash.
    if (args.box.kind == BoxKind::loop && args.flashing)
        return;

    // The colour of the outline also tells whether the held box has an output to play to.
    if (args.held)
        outlineSquare (g, args.outputAvailable ? juce::Colours::white : noOutputOutline);

    // Follows the same path at the same thickness as the outline for held, so a box that is both
    // shows the selection colour.
    if (args.selected)
        outlineSquare (g, selectedOutline);
}
} // namespace quarvel
