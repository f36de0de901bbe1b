/*
 * Paints the beat as rows of tracks with a cell for each step and four switch columns at the
 * sides, and turns a mouse press into the cell under it. It only reads the beat: a press goes out
 * through onPress, and the receiver decides what changes. Painting and hit testing share the same
 * geometry, so a change to the constants has to suit both. The playing position is counted in
 * steps and becomes pixels in getCursorX().
 */
#include "box-editors/beat/StepGrid.h"

#include "assets/Fonts.h"
#include "widgets/BeatColours.h"

namespace quarvel
{
namespace
{
using Column = StepGrid::Column;

constexpr int gridTop = 82, rowHeight = 12;
constexpr int stepsLeft = 39, stepsWidth = 384;

/** Beside the play button, level with the controls of the beat's row. */
const juce::Rectangle<int> positionArea { 33, 42, 50, 20 };

/** A hit lights up while the cursor is this far into its cell. */
constexpr float flashWidth = 5.0f;

// The square is drawn at x, but a press counts anywhere in pressZone, whose end is excluded: x 23
// selects the track and does not preview it.
struct SwitchColumn
{
    Column column;
    const char* caption;
    int x;
    juce::Range<int> pressZone;
};

constexpr SwitchColumn switchColumns[] {
    { Column::preview, "P", 11, { 0, 23 } },
    { Column::select, "S", 23, { 23, 35 } },
    { Column::mute, "M", 430, { 430, 442 } },
    { Column::solo, "S", 442, { 442, 454 } },
};

/** By the number of steps: how many of them are shaded together, so that the pulse of the pattern shows. */
constexpr std::array<int, StepList::maxSteps + 1> groupSizes { 0,  1,  2,  3, 4,  5, 3,  7,  4,  3,  5,
                                                               11, 3,  13, 7, 5,  4, 17, 3,  19, 5,  7,
                                                               11, 23, 3,  5, 13, 3, 7,  29, 5,  31, 4 };

const juce::Colour darkGroup { 0x33000000 }, lightGroup { 0x08FFFFFF }, selectedRow { 0x22FFFFFF };
const juce::Colour idle { 0xFF444444 }, green { 0xFF2CAF17 }, red { 0xFFE92F10 }, dullRed { 0xFF6D362D };
const juce::Colour captionColour { 0xFF999999 }, positionColour { 0x99FFFFFF };

float rowTop (int track)
{
    return static_cast<float> (gridTop + track * rowHeight);
}
} // namespace

void StepGrid::setSelectedTrack (int track)
{
    selectedTrack = track;
    repaint();
}

// Repaints only on a change, so being told the same position again costs nothing.
void StepGrid::setPosition (std::optional<double> newPosition)
{
    if (std::exchange (position, newPosition) != newPosition)
        repaint();
}

int StepGrid::getRowsBottom() const
{
    return gridTop + beat.numTracks * rowHeight;
}

// Fractional for many step counts: 16 steps are 24 pixels wide each, 5 steps 76.8.
float StepGrid::getCellWidth() const
{
    return stepsWidth / static_cast<float> (beat.steps);
}

// Without a position the cursor rests at step 0. The half pixel centres it on the one-pixel grid
// line.
float StepGrid::getCursorX() const
{
    return stepsLeft + static_cast<float> (position.value_or (0.0)) * getCellWidth() + 0.5f;
}

// Leaves the pixel of the grid line free at the left and the top: with 16 steps, step 2 starts at
// x 88 and is 23 wide.
juce::Rectangle<float> StepGrid::getCellBounds (Cell cell) const
{
    const auto y = rowTop (cell.track) + 1.0f;

    if (cell.column == Column::steps)
        return { stepsLeft + 1.0f + static_cast<float> (cell.step) * getCellWidth(), y, getCellWidth() - 1.0f,
                 rowHeight - 1.0f };

    // The search cannot fail as long as every column except steps, handled above, is in the table.
    const auto x = std::ranges::find (switchColumns, cell.column, &SwitchColumn::column)->x;
    return { static_cast<float> (x), y, rowHeight - 2.0f, rowHeight - 2.0f };
}

std::optional<StepGrid::Cell> StepGrid::cellAt (juce::Point<int> point) const
{
    if (point.y <= gridTop || point.y > getRowsBottom())
        return {};

    // The 1 matches the strict comparison above. Track 0 takes y 83 to 94, and with two tracks the
    // last valid y, 106, gives 23 / 12 = 1; without it, that would be track 2, which does not
    // exist.
    const auto track = (point.y - gridTop - 1) / rowHeight;

    // Multiplying before the integer division keeps the precision: x 87 with 16 steps gives 48 *
    // 16 / 384 = 2. The last pixel, 422, still gives 15.
    if (juce::isPositiveAndBelow (point.x - stepsLeft, stepsWidth))
        return Cell { track, Column::steps, (point.x - stepsLeft) * beat.steps / stepsWidth };

    for (const auto& candidate : switchColumns)
        if (candidate.pressZone.contains (point.x))
            return Cell { track, candidate.column };

    return {};
}

void StepGrid::mouseDown (const juce::MouseEvent& event)
{
    const auto cell = cellAt (event.getPosition());

    if (! cell)
        return;

    if (cell->column == Column::preview)
        previewedTrack = cell->track;

    // Only marks the grid as dirty, so the painting that follows already shows what onPress has
    // changed.
    repaint();
    onPress (*cell, event.eventTime.toMilliseconds());
}

// JUCE sends this to the component that was pressed, even if the mouse has left it, so the preview
// square does not stay lit.
void StepGrid::mouseUp (const juce::MouseEvent&)
{
    previewedTrack = noTrack;
    repaint();
}

void StepGrid::paint (juce::Graphics& g)
{
    g.setColour (positionColour);
    g.setFont (getFont (Face::roboto, 20.0f));
    g.drawText (juce::String (position.value_or (0.0), 1), positionArea, juce::Justification::centred);

    if (beat.numTracks == 0)
        return;

    // Later layers cover earlier ones: the cells lie on the shading, and the cursor on everything.
    paintGridBackground (g);

    for (int track = 0; track < beat.numTracks; ++track)
        paintSteps (g, track);

    paintSwitches (g);
    paintCursor (g);
}

void StepGrid::paintGridBackground (juce::Graphics& g) const
{
    const auto area = juce::Rectangle (stepsLeft, gridTop, stepsWidth, getRowsBottom() - gridTop).toFloat();
    const auto xOfStep = [&] (int step) { return area.getX() + static_cast<float> (step) * getCellWidth(); };
    // The group size divides the step count, so the last group ends at the right edge: 16 steps
    // make four groups of 4, alternately dark and light. It must not be 0 for a beat with steps,
    // or the loop would never advance.
    const auto groupSize = groupSizes[static_cast<size_t> (beat.steps)];

    for (int step = 0; step < beat.steps; step += groupSize)
    {
        g.setColour (step / groupSize % 2 == 0 ? darkGroup : lightGroup);
        g.fillRect (area.withLeft (xOfStep (step)).withRight (xOfStep (step + groupSize)));
    }

    g.setColour (idle);

    // One line more than there are steps closes the right edge, and the extra pixel of height
    // fills the corner with the bottom line.
    for (int step = 0; step <= beat.steps; ++step)
        g.fillRect (area.withX (xOfStep (step)).withSize (1.0f, area.getHeight() + 1.0f));

    for (int track = 0; track <= beat.numTracks; ++track)
        g.fillRect (area.withY (rowTop (track)).withHeight (1.0f));

    if (selectedTrack != noTrack)
    {
        g.setColour (selectedRow);
        // Reaches one pixel beyond the row's lines above and below, so they are tinted too.
        g.fillRect (area.withY (rowTop (selectedTrack) - 1.0f).withHeight (rowHeight + 3.0f));
    }
}

void StepGrid::paintSteps (juce::Graphics& g, int index) const
{
    const auto& track = beat.tracks()[static_cast<size_t> (index)];
    const auto colour = beatTrackColour (beat, track, track.note);

    for (int step = 0; step < beat.steps; ++step)
    {
        const auto cell = getCellBounds ({ index, Column::steps, step });
        // How far the cursor is past the cell's left edge. With 24-pixel cells, position 2.1 is
        // 1.9 pixels into step 2 and lights it, while 2.5 is 11.5 pixels in and does not. The
        // flash changes the colour but keeps the step's opacity.
        const auto passed = getCursorX() - cell.getX();
        const auto flashes = position && passed > 0.0f && passed < flashWidth && beat.isAudible (track);

        g.setColour ((flashes ? juce::Colours::white : colour).withAlpha (stepOpacity (track, step)));
        g.fillRect (cell);
    }
}

juce::Colour StepGrid::getSwitchColour (int index, Column column) const
{
    const auto& track = beat.tracks()[static_cast<size_t> (index)];

    switch (column)
    {
        case Column::preview: return index == previewedTrack ? green : idle;
        case Column::select: return index == selectedTrack ? beatCursorColour : idle;
        case Column::solo: return track.solo ? green : idle;
        // The order decides: a soloed track never looks muted, a muted one is bright red, and dull
        // red marks the remaining tracks while the beat has a solo.
        case Column::mute: return track.solo ? idle : track.muted ? red : beat.hasSolo() ? dullRed : idle;
        case Column::steps: break;
    }

    return idle;
}

void StepGrid::paintSwitches (juce::Graphics& g) const
{
    g.setFont (getFont (Face::roboto, 14.0f));

    for (const auto& column : switchColumns)
    {
        g.setColour (captionColour);
        // Two pixels wider than the square on either side, which keeps the letter centred over it.
        g.drawText (column.caption, column.x - 2, gridTop - 14, rowHeight + 2, 14, juce::Justification::centred, false);

        for (int track = 0; track < beat.numTracks; ++track)
        {
            g.setColour (getSwitchColour (track, column.column));
            g.fillRect (getCellBounds ({ track, column.column }));
        }
    }
}

void StepGrid::paintCursor (juce::Graphics& g) const
{
    const auto x = getCursorX();
    const auto bottom = static_cast<float> (getRowsBottom());

    juce::Path pointer;
    // The tip sits just under the last row, so the pointer needs 7 pixels of room below the grid.
    pointer.addTriangle (x, bottom + 1.0f, x + 3.0f, bottom + 7.0f, x - 3.0f, bottom + 7.0f);

    g.setColour (beatCursorColour);
    g.drawLine (x, gridTop + 0.5f, x, bottom + 0.5f);
    g.fillPath (pointer);
}
} // namespace quarvel
