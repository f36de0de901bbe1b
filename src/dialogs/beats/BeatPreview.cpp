/*
 * Draws a beat as a grid with a row per track and a column per step, then the row lines and the
 * playhead over it. The setters only store or decode what they get; paint() does the drawing, and
 * leaves the component empty while the beat has no tracks.
 */
#include "dialogs/beats/BeatPreview.h"

#include "widgets/BeatColours.h"

namespace quarvel
{
namespace
{
const juce::Colour backgroundColour { 0x11000000 }, gridLineColour { 0xFF424D53 };
}

void BeatPreview::setBeat (const juce::var& beat)
{
    decodeTracks (beat);
    repaint();
}

void BeatPreview::setNoteMap (const NoteTable& map)
{
    noteMap = map;
    repaint();
}

void BeatPreview::setPlayhead (std::optional<double> position)
{
    // std::exchange returns the old position, so an unchanged one costs no repaint.
    if (std::exchange (playhead, position) != position)
        repaint();
}

void BeatPreview::paint (juce::Graphics& g)
{
    const auto& beat = getDecoded();

    if (beat.numTracks == 0)
        return;

    const auto size = getLocalBounds().toFloat();
    // One pixel is kept back so that the closing row line, at maxTracks * rowHeight, still falls
    // inside. With a width of 185 and 16 steps, stepWidth is 184 / 16 = 11.5 and a cell is 10.5
    // wide.
    const auto stepWidth = (size.getWidth() - 1.0f) / static_cast<float> (beat.steps);
    const auto rowHeight = (size.getHeight() - 1.0f) / BeatData::maxTracks;

    g.fillAll (backgroundColour);
    juce::Rectangle cell (0.0f, 1.0f, stepWidth - 1.0f, rowHeight - 1.0f);

    for (const auto& track : beat.tracks())
    {
        const auto colour = beatTrackColour (beat, track, noteMap[static_cast<size_t> (track.note)]);

        for (int step = 0; step < beat.steps; ++step)
        {
            g.setColour (colour.withAlpha (stepOpacity (track, step)));
            g.fillRect (cell.withX (static_cast<float> (step) * stepWidth + 0.5f));
        }

        cell.translate (0.0f, rowHeight);
    }

    g.setColour (gridLineColour);

    for (int row = 0; row <= BeatData::maxTracks; ++row)
        g.fillRect (size.withY (static_cast<float> (row) * rowHeight).withHeight (1.0f));

    if (playhead)
    {
        g.setColour (beatCursorColour);
        g.fillRect (size.withX (static_cast<float> (*playhead) * stepWidth).withWidth (1.0f));
    }
}
} // namespace quarvel
