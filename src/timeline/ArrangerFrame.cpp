/*
 * Paints what lies around the arranger's controls, in two passes. The first fills the panel, draws
 * the frame behind the table, brackets the loop and sample columns and titles the lanes. The
 * second runs after the child components are painted and lays the focused clip's error and the
 * arrangement's status over the tool bar. Nothing is kept between calls: colours and font come
 * from the active theme, and positions are constants that must agree with the canvas geometry and
 * the editor's layout.
 */
#include "timeline/ArrangerFrame.h"

#include "assets/IconSet.h"
#include "themes/ThemeRegistry.h"
#include "timeline/canvas/CanvasGeometry.h"

namespace quarvel
{
namespace
{
using kx::ColourRole;
using kx::themeColour;

constexpr int frameTop = 40, frameBottomMargin = 38;
constexpr float frameRadius = 6.0f;

constexpr int titleY = 60, titleHeight = 18;
constexpr float titleTextHeight = 11.0f;

/** A bracket over the columns of one kind, with its heading in a gap of the top line. */
struct Section
{
    const char* heading;
    int left, right, gapWidth;
};

// The edges follow the canvas pitch: 41, 305 and 437 are what laneX gives for lanes 0, 8 and 12,
// so a change of cell size or lane count has to be repeated here.
constexpr Section sections[] { { "Loops", 41, 305, 34 }, { "Samples", 305, 437, 47 } };
constexpr int bracketTop = 58, bracketHeight = 29;

// The arrangement's status lies over the right end of the focused clip's error, which is the longer-lived of the two.
const juce::Rectangle statusBox { 360, 3, 102, 32 };
constexpr float statusRadius = 5.0f, statusTextHeight = 12.0f;
constexpr auto statusTint = 26.0f / 255.0f;

const juce::Rectangle clipErrorBox { 300, 5, 164, 30 }, clipErrorText { 325, 10, 130, 20 };
const juce::Point clipErrorIconCentre { 315, 20 };
constexpr int clipErrorIconSize = 10;
constexpr float clipErrorRadius = 3.0f;

void useText (juce::Graphics& g, float height)
{
    g.setColour (themeColour (ColourRole::text));
    g.setFont (kx::activeTheme().regularFont.withHeight (height));
}

juce::String titleOf (int lane)
{
    if (lane == canvas::numberLane)
        return "TIME";

    // A loop lane shows its group, while the sample lanes count from 1 again: lane numLoopLanes
    // gives 1.
    return juce::String (isLoopLane (lane) ? groupOfLane (lane) : lane - numLoopLanes + 1);
}

void paintSection (juce::Graphics& g, const Section& section)
{
    const juce::Rectangle line (section.left, bracketTop, section.right - section.left, 1);
    // Centred on the one-pixel line, the gap for "Loops" runs from x = 41 + (264 - 34) / 2 = 156
    // to 190. It is cut out of the line so that no stroke passes behind the text.
    const auto heading = line.withSizeKeepingCentre (section.gapWidth, titleHeight);

    juce::RectangleList bracket (line);
    bracket.subtract (heading);
    bracket.add (section.left, bracketTop, 1, bracketHeight);
    // The right leg stands just past the line's last pixel. At x = 305 it coincides with the left
    // leg of the next section.
    bracket.add (section.right, bracketTop, 1, bracketHeight);

    g.setColour (
        themeColour (ColourRole::separator).interpolatedWith (themeColour (ColourRole::timelineBackground), 0.3f));
    g.fillRectList (bracket);

    useText (g, titleTextHeight);
    g.drawText (section.heading, heading, juce::Justification::centred, false);
}

/** Opaque, as both lie over the tool bar. */
void fillTinted (juce::Graphics& g, juce::Rectangle<float> box, float radius, ColourRole role)
{
    g.setColour (themeColour (ColourRole::panel).overlaidWith (themeColour (role).withAlpha (statusTint)));
    g.fillRoundedRectangle (box, radius);
}

void drawStatusMessage (juce::Graphics& g, const juce::String& message, ColourRole role)
{
    const auto box = statusBox.toFloat();

    fillTinted (g, box, statusRadius, role);
    g.setColour (themeColour (role));
    g.drawRoundedRectangle (box, statusRadius, 1.0f);

    useText (g, statusTextHeight);
    g.drawFittedText (message, statusBox.reduced (3, 1), juce::Justification::centred, 2, 1.0f);
}

void drawClipError (juce::Graphics& g, const juce::String& message)
{
    fillTinted (g, clipErrorBox.toFloat(), clipErrorRadius, ColourRole::warning);

    g.setColour (themeColour (ColourRole::warning));
    IconSet::drawIcon (
        g, icon::warning2,
        juce::Rectangle (clipErrorIconSize, clipErrorIconSize).withCentre (clipErrorIconCentre).toFloat());

    useText (g, statusTextHeight);
    g.drawText (message, clipErrorText, juce::Justification::centredLeft, true);
}
} // namespace

void paintArrangerFrame (juce::Graphics& g, juce::Rectangle<int> bounds)
{
    // Half a pixel inwards puts the middle of the one-pixel outline on pixel centres, which keeps
    // its straight sides sharp.
    const auto frame = bounds.withTrimmedTop (frameTop).withTrimmedBottom (frameBottomMargin).toFloat().reduced (0.5f);

    g.fillAll (themeColour (ColourRole::panel));
    g.setColour (themeColour (ColourRole::timelineBackground));
    g.fillRoundedRectangle (frame, frameRadius);
    g.setColour (themeColour (ColourRole::panelOutline));
    g.drawRoundedRectangle (frame, frameRadius, 1.0f);

    for (const auto& section : sections)
        paintSection (g, section);

    useText (g, titleTextHeight);

    // Starting at numberLane, which is -1, gives the bar numbers a title too. The 2 is the
    // canvas's own x in the arranger.
    for (int lane = canvas::numberLane; lane < numLanes; ++lane)
        g.drawText (titleOf (lane), canvas::laneX (lane) + 2, titleY, canvas::cellSize, titleHeight,
                    juce::Justification::centred);
}

void paintArrangerStatus (juce::Graphics& g, const TimelineStatus& status,
                          const std::optional<TimelineSlot>& focusedCell)
{
    if (focusedCell && focusedCell->hasError())
        drawClipError (g, focusedCell->status);

    if (status.message.isNotEmpty())
        drawStatusMessage (g, status.message, status.isError ? ColourRole::error : ColourRole::warning);
}
} // namespace quarvel
