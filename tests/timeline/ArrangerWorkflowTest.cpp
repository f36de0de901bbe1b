/*
 * Edits an arrangement with the mouse and the toolbar, and after each step checks that live
 * playback and the offline render give the same bars. Audio is reduced to a string with one sign
 * for each bar, which makes a whole arrangement easy to compare. A carry from the grid leaves the
 * mouse button down, so that a test can look or scroll before it lets go.
 */
#include "ArrangerFixture.h"
#include "editor/grid/GridGeometry.h"
#include "editor/grid/LaunchpadEditor.h"
#include "plugin/project/ArrangementRenderer.h"

namespace quarvel::test
{
namespace
{
struct ArrangerWorkflow : Arranger
{
    static constexpr int barsHeard = 8;

    /** One sign for each bar: "b" while the bass alone sounds, "." for silence. */
    static std::string barsOf (const juce::AudioBuffer<float>& audio)
    {
        std::string signs;

        for (int bar = 0; bar < barsHeard; ++bar)
        {
            // Reads the middle of the bar, away from the places where clips start and end. Another
            // level, such as 0.125 from the keys, gives a question mark.
            const auto level = audio.getSample (0, bar * samplesPerBar + samplesPerBar / 2);
            signs += std::abs (level - bassLevel) < 0.001f ? 'b' : level == 0.0f ? '.' : '?';
        }

        return signs;
    }

    void expectToPlayAndRender (const std::string& bars)
    {
        clickTooltip (editor, "Start");
        EXPECT_EQ (barsOf (rig.run (barsHeard * samplesPerBar).audio), bars);
        clickTooltip (editor, "Stop");
        EXPECT_EQ (barsOf (renderArrangement (rig.processor).value().buffer), bars);
    }

    void carryFromGrid (int boxId, juce::Point<int> pointOnTable)
    {
        pressMouse (pads, grid::padBounds (padOfBox (boxId)).getCentre());
        // The drag still belongs to the pads where the press was, so the point is converted to
        // their coordinates.
        dragMouseTo (pads, pads.getLocalPoint (&table, pointOnTable));
    }

    LaunchpadEditor& pads = *rig.find<LaunchpadEditor>();
};

TEST_F (ArrangerWorkflow, EveryStateOfALoopFromTheGridIsWhatPlaysAndRenders)
{
    carryFromGrid (bass, at (4, 0));
    rig.saveSnapshots ("arranger-from-grid");
    releaseMouse();
    // The id starts the loop, and -1 marks the first bar in which it no longer sounds.
    EXPECT_EQ (lane (0), (Lane { 0, 0, 0, 0, bass, -1, 0, 0 }));
    expectToPlayAndRender ("....b...");

    // Low in the cell the drag takes the clip's end and lengthens it, while the next one, from the
    // middle, moves both bars.
    drag (table, at (4, 0, 28), at (5, 0, 28));
    expectToPlayAndRender ("....bb..");

    drag (table, at (4, 0), at (1, 2));
    expectToPlayAndRender (".bb.....");

    click (table, at (1, 2));
    rig.saveSnapshots ("arranger-selected");
    clickTooltip (editor, "Copy");
    click (table, at (6, 0));
    clickTooltip (editor, "Paste");
    expectToPlayAndRender (".bb...bb");

    // Bar 2 is the second bar of the loop that starts at 1, and Delete still removes the whole
    // loop.
    click (table, at (2, 2));
    clickTooltip (editor, "Delete");
    expectToPlayAndRender ("......bb");

    clickTooltip (editor, "Undo");
    expectToPlayAndRender (".bb...bb");
}

TEST_F (ArrangerWorkflow, TheWheelOverTheGridScrollsOnlyWhileABoxIsCarried)
{
    setLength (64);
    turnWheel (pads, -0.25f);
    EXPECT_EQ (table.getViewport().firstBar(), 0);

    carryFromGrid (bass, at (0, 0));
    // The pointer stays where bar 0 was, but the view moves on by four bars, so the drop lands on
    // bar 4.
    turnWheel (pads, -0.25f, pads.getLocalPoint (&table, at (0, 0)), juce::ModifierKeys::leftButtonModifier);
    releaseMouse();
    EXPECT_EQ (lane (0), (Lane { 0, 0, 0, 0, bass, -1, 0, 0 }));
}

TEST_F (ArrangerWorkflow, WithTheDragToggleOffTheGridPlaysInstead)
{
    clickTooltip (editor, "Drag clips from grid");
    carryFromGrid (bass, at (0, 0));
    releaseMouse();

    EXPECT_EQ (numClips(), 0u);
    EXPECT_TRUE (rig.processor.loopPlayer.isPlaying());
}
} // namespace
} // namespace quarvel::test
