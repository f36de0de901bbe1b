/*
 * Checks how boxes are drawn, in two ways. The first test paints single boxes into an image and
 * compares one pixel at the edge with the colour that their state calls for. The other fills a
 * page with boxes of many kinds, brings it into the states of playing, selecting and dragging, and
 * saves snapshots of them without comparing a pixel.
 */
#include "GridFixture.h"

#include "themes/ThemeRegistry.h"

namespace quarvel::test
{
namespace
{
using GridLook = GridFixture;

// Paints one cell into a cleared image of JUCE's software type, so that its pixels can be read
// back without a window.
juce::Image paint (const BoxPaintArgs& args)
{
    juce::Image image (juce::Image::ARGB, grid::cellSize, grid::cellSize, true, juce::SoftwareImageType());
    juce::Graphics g (image);
    paintBox (g, args);
    return image;
}
} // namespace

TEST (BoxPainters, ColoursTellWhatABoxIsDoing)
{
    const auto& theme = kx::activeTheme();
    const BoxView beat { .kind = BoxKind::beat, .color = 6 }, loop { .kind = BoxKind::loop, .color = 6 },
        stop { .kind = BoxKind::stop };
    const BoxView broken { .kind = BoxKind::sample, .color = 6, .error = true };

    // Where states meet, one wins: flashing hides the selection, and the selection goes over held.
    // A waiting box flashes by swapping its own colour, 6 here, for colour 0.
    const std::tuple<const char*, BoxPaintArgs, juce::Colour> cases[] {
        { "a program", { .box = { .kind = BoxKind::program, .color = 6 } }, theme.boxColour (6) },
        { "a waiting beat", { .box = beat, .flashing = true }, theme.boxColour (0) },
        { "a waiting loop hides its outline",
          { .box = loop, .selected = true, .flashing = true },
          theme.boxColour (0) },
        { "selected over held", { .box = loop, .selected = true, .held = true }, juce::Colour (0xFFFFA500) },
        { "held without an output",
          { .box = loop, .held = true, .outputAvailable = false },
          juce::Colour (0xFFFF4444) },
        { "an error", { .box = broken }, kx::themeColour (kx::ColourRole::boxError) },
        { "an ending group, off", { .box = stop, .groupState = GroupState::ending }, juce::Colour (0xFF891E28) },
        { "an ending group, on",
          { .box = stop, .flashing = true, .groupState = GroupState::ending },
          juce::Colour (0xFFF44C2F) },
    };

    // The pixel lies at the left edge, about halfway down the cell. Comparing strings makes a
    // failure print readable colours.
    for (const auto& [name, args, colour] : cases)
        EXPECT_EQ (paint (args).getPixelAt (1, 30).toString(), colour.toString()) << name;
}

TEST_F (GridLook, APageOfEveryKindPaintsInBothThemes)
{
    const char* const hits[] { "Kick", "Snare", "Clap", "Closed Hat", "Open Hat", "Crash", "Tom", "Cowbell" };
    const char* const loops[] { "Drums", "Bass", "Piano", "Guitar", "Strings", "Vocal", "Synth", "Trumpet" };
    juce::StringArray paths;

    for (const juce::String name : hits)
        paths.add (writeAudio (folder.getChildFile (name + ".wav"), sine (440.0, 0.9)).getFullPathName());

    for (const juce::String name : loops)
        paths.add (writeAudio (folder.getChildFile (name + " Loop 120 BPM.wav"), sine (220.0, 4.0)).getFullPathName());

    // The 16 files fill the two top rows: hits on pads 0 to 7, and loops of 4 seconds, or 2 bars,
    // on pads 8 to 15.
    launchpad.filesDropped (paths, centre (0).x, centre (0).y);
    ASSERT_TRUE (waitForSpinnerToEnd());

    for (int column = 0; column < gridSize; ++column)
    {
        // Starts with a comma, as it is spliced into a record just before the closing brace.
        // Groups run from 1 to 8 and colours over the odd numbers from 1 to 15.
        const auto keys =
            R"(, "group": )" + juce::String (column + 1) + R"(, "color": )" + juce::String (2 * column + 1);
        const auto isOdd = juce::String (column % 2);

        setBox (25 + column, R"({"type": 2, "name": "Groove", "loop": )" + isOdd + keys + "}");
        setBox (33 + column,
                R"({"type": 1, "name": "Low Tom", "no": 48, "iconNo": 60, "iconPresent": )" + isOdd + keys + "}");
        setBox (57 + column, R"({"type": 3)" + keys + "}");
    }

    setBox (49, R"({"type": 7, "bpm": 128})");
    setBox (50, R"({"type": 5, "name": "Missing", "error": true})");
    setBox (51, R"({"type": 6, "name": "A rather long name", "bpm": 90, "color": 10, "warning": true})");

    // Pad 9 holds a loop and pad 1 a hit of 0.9 seconds, which is still sounding after one beat of
    // half a second.
    click (launchpad, centre (9));
    click (launchpad, centre (1));
    run (samplesPerBeat);
    moveMouse (launchpad, centre (9));
    ASSERT_TRUE (waitUntil ([&] { return shown (9)->pulsing && shown (1)->progress; }));
    saveSnapshots ("grid-playing");

    send (ModalTypes::OpenPageEditor);
    select (32, 50);
    saveSnapshots ("grid-selecting");

    // The snapshot has to be taken before the mouse is released, while the drag is still under
    // way.
    pressMouse (launchpad, centre (32));
    dragMouseTo (launchpad, centre (36).translated (12, 14));
    saveSnapshots ("grid-dragging");
    releaseMouse();
}
} // namespace quarvel::test
