/*
 * Takes one song from dropped sound files to a rendered file. The stages are free functions that
 * share a Musician and build on each other: sounds are loaded, edited, played from the pads and
 * arranged, then the project is saved, opened in a second instance and rendered. Since each sound
 * has its own frequency, barsOf can name what plays in each bar, and the live and the rendered
 * arrangement are held against the same list. A failed ASSERT leaves only the function it is in,
 * so the stages are called through ASSERT_NO_FATAL_FAILURE.
 */
#include "box-editors/audio/AudioEditorRig.h"
#include "box-editors/beat/BeatBoxEditor.h"
#include "editor/OrvAudioProcessorEditor.h"
#include "editor/grid/GridGeometry.h"
#include "plugin/project/ProjectFileHandler.h"
#include "support/BeatViews.h"
#include "support/EngineRig.h"
#include "timeline/TimelineEditor.h"

#include <complex>

namespace quarvel::test
{
namespace
{
using testing::ElementsAre;

// Every sound is a tone of its own, so the audio tells which of them play.
constexpr double bassHz = 220.0, keysHz = 660.0, blipHz = 1500.0;
// Pads count from 0 and box ids from 1, so pad 2 holds box 3.
constexpr int bassPad = 0, keysPad = 1, blipPad = 2, beatPad = 8;
constexpr int kickNote = 36, beatChannel = 4;

/** The amplitude of one frequency over a tenth of a second. */
double levelOf (const juce::AudioBuffer<float>& audio, double hz, int start)
{
    // In a tenth of a second 220, 660 and 3000 Hz make 22, 66 and 300 whole turns, so none of the
    // tones leaks into the measurement of another.
    constexpr int length = 4800;
    std::complex<double> sum;

    for (int i = 0; i < length; ++i)
        sum += std::polar (1.0, juce::MathConstants<double>::twoPi * hz * i / defaultRate)
               * static_cast<double> (audio.getSample (0, start + i));

    // A sine of amplitude A adds up to A * length / 2, which this scales back to A.
    return 2.0 * std::abs (sum) / length;
}

/** What sounds early in each bar. The blip counts only an octave up, as it was edited. */
std::vector<std::string> barsOf (const juce::AudioBuffer<float>& audio, int numBars)
{
    const std::pair<const char*, double> tones[] { { "bass ", bassHz }, { "keys ", keysHz }, { "blip ", 2 * blipHz } };
    std::vector<std::string> bars (static_cast<size_t> (numBars));

    // Measures from a quarter of a beat after the bar line. Names are added in the order of the
    // table, so two sounds together always read "bass keys ", never the reverse.
    for (int bar = 0; bar < numBars; ++bar)
        for (const auto& [name, hz] : tones)
            if (levelOf (audio, hz, bar * samplesPerBar + samplesPerBeat / 4) > 0.1)
                bars[static_cast<size_t> (bar)] += name;

    return bars;
}

/** One sitting at a new instance, in a host that stands still at 120 BPM. Everything is done through the window. */
struct Musician : AudioEditorRig
{
    // The editor is closed so that clicks on pads play them. The host's tempo reaches the settings
    // after a block has been processed, hence the run before the wait.
    Musician()
    {
        send (ModalTypes::CloseBoxEditor);
        run (512);
        EXPECT_TRUE (waitUntil ([this] { return settings.get (setting::bpm) == 120.0; }));
    }

    LaunchpadEditor& pads() { return *find<LaunchpadEditor>(); }
    void clickPad (int pad) { click (pads(), grid::padBounds (pad).getCentre()); }

    void clickTool (const juce::String& tooltip)
    {
        // Some buttons are disabled for a while, such as the mode button while the player runs,
        // and a click would then be lost.
        ASSERT_TRUE (waitUntil ([&] { return findByTooltip (window(), tooltip)->isEnabled(); })) << tooltip;
        clickTooltip (window(), tooltip);
        deliverMessages();
    }

    void dropOnPad (const juce::File& file, int pad)
    {
        // The drop enters at the window's peer, as one from the desktop does, so the pad's centre
        // is converted to window coordinates.
        const auto position = window().getLocalPoint (&pads(), grid::padBounds (pad).getCentre());
        ASSERT_TRUE (found (window().getPeer(), "the window is not on the desktop")
                         ->handleDragDrop ({ { file.getFullPathName() }, {}, position }));
        deliverMessages();
        waitForLoader();
    }

    // Needs the box editor to be open; otherwise the click plays the pad and the wait fails.
    void editPad (int pad)
    {
        clickPad (pad);
        ASSERT_TRUE (waitUntil ([&] { return frame().getSelectedBoxId() == pad + 1; }));
    }

    /** A box arrives as a clip of one bar, which is then pulled longer by its lower edge. */
    void arrange (int pad, int bar, int lane, int numBars = 1)
    {
        auto& table = *find<TimelineDnD>();
        const auto x = canvas::laneX (lane) + canvas::cellSize / 2;
        const auto at = [&] (int row, int y) { return juce::Point (x, table.getViewport().barY (row) + y); };

        // Both ends of a drag are given relative to the component it starts on, so the point on
        // the canvas is converted to the pads' coordinates.
        drag (pads(), grid::padBounds (pad).getCentre(), pads().getLocalPoint (&table, at (bar, canvas::cellSize / 2)));

        // Grabs the clip two pixels above its lower edge. For bar 0 and two bars the drag ends at
        // the same height in bar 1.
        if (numBars > 1)
            drag (table, at (bar, canvas::cellSize - 2), at (bar + numBars - 1, canvas::cellSize - 2));
    }

    /** Runs a File command, with this file as the answer to the system's dialog. */
    void fileCommand (const juce::String& item, const juce::File& answer)
    {
        auto& handler = dynamic_cast<OrvAudioProcessorEditor&> (window()).getProjectFileHandler();
        // Has to be in place before the menu item is chosen, because the command asks for its file
        // through it.
        handler.chooseFile = [answer] (const FileRequest&, FileChosen onChosen) { onChosen (answer); };

        chooseMenuItem ("File", item);
        ASSERT_TRUE (waitUntil ([&] { return ! handler.commands.isLoading(); }));
    }
};

void dropSounds (Musician& musician)
{
    const auto folder = home().getChildFile ("Sounds");
    ASSERT_TRUE (folder.createDirectory());

    // Two bars and one bar, each recorded at another tempo than the host's.
    writeAudio (folder.getChildFile ("Bass Loop 100 BPM.wav"), sine (bassHz, 4.8));
    writeAudio (folder.getChildFile ("Keys Loop 150 BPM.aiff"), sine (keysHz, 1.6));
    // The files in the folder fill pads from this one on, which puts the bass on pad 0 and the
    // keys on pad 1.
    musician.dropOnPad (folder, bassPad);
    musician.dropOnPad (writeAudio (home().getChildFile ("Blip.wav"), sine (blipHz, 0.5, 44100.0), 44100.0), blipPad);

    ASSERT_THAT ((std::array { musician.box (1).kind(), musician.box (2).kind(), musician.box (3).kind() }),
                 ElementsAre (BoxKind::loop, BoxKind::loop, BoxKind::sample));
    // Tempos come from the file names: 4.8 s at 100 BPM are 8 beats, which take 4 s at 120. The
    // keys' 1.6 s at 150 BPM are 4 beats, or 2 s.
    EXPECT_NEAR (musician.secondsOf (bassPad + 1), 4.0, 0.01);
    EXPECT_NEAR (musician.secondsOf (keysPad + 1), 2.0, 0.01);
}

void raiseTheBlipAndProgramABeat (Musician& musician)
{
    musician.clickTool ("Edit box");
    ASSERT_NO_FATAL_FAILURE (musician.editPad (blipPad));
    musician.flip ("Pitch");
    // Twelve semitones double 1500 Hz to the 3000 Hz that barsOf listens for.
    musician.turn ("Pitch", 12);
    clickText (musician.editor(), "Apply");
    musician.waitForLoader();

    ASSERT_NO_FATAL_FAILURE (musician.editPad (beatPad));
    clickText (musician.window(), "Beat");
    ASSERT_TRUE (waitUntil ([&] { return musician.find<StepGrid>() != nullptr; }));

    auto& steps = *musician.find<StepGrid>();

    for (const auto step : { 0, 4, 10 })
        click (steps, steps.getCellBounds ({ 0, StepGrid::Column::steps, step }).getCentre().toInt());

    // The same button closes the editor again, so that the next stages play the pads they click.
    musician.clickTool ("Edit box");
}

void expectTheBeatToPlay (Musician& musician)
{
    musician.clickPad (beatPad);
    const auto bar = musician.run (samplesPerBar);

    EXPECT_THAT (notesOn (bar, beatChannel), ElementsAre (kickNote, kickNote, kickNote));
    EXPECT_GT (bar.audio.getMagnitude (0, 0, samplesPerBeat), 0.1f);
}

void stopEverything (Musician& musician)
{
    ASSERT_TRUE (waitUntil ([&] { return findByTooltip (musician.window(), "Stop player") != nullptr; }));
    musician.clickTool ("Stop player");
    // Sounds may fade out during the first half of the bar; the second half has to be silent.
    EXPECT_EQ (musician.run (samplesPerBar).firstSound (samplesPerBar / 2), -1);
}

void playPads (Musician& musician)
{
    // The first loop starts the clock. The next waits for the bar line, while a sample does not.
    musician.clickPad (bassPad);
    musician.run (samplesPerBeat);
    musician.clickPad (keysPad);
    musician.clickPad (blipPad);
    // These two bars start one beat after the clock. The first reading falls in beat two, where
    // the keys are still waiting; the second falls in the clock's next bar, after the keys have
    // entered and the half-second blip has ended.
    EXPECT_THAT (barsOf (musician.run (2 * samplesPerBar).audio, 2), ElementsAre ("bass blip ", "bass keys "));
    stopEverything (musician);

    expectTheBeatToPlay (musician);
    stopEverything (musician);
}

// Follows from the clips below: bass in bars 0 and 1, keys in 1 and 3, the blip in 3, and nothing
// in bar 2.
const std::vector<std::string> arrangedBars { "bass ", "bass keys ", "", "keys blip " };

void arrangeFourBars (Musician& musician)
{
    musician.clickTool ("Switch to arrangement mode");
    musician.arrange (bassPad, 0, 0, 2);
    musician.arrange (keysPad, 1, 1);
    musician.arrange (keysPad, 3, 1);
    // Loop lanes come first, so this index is the first lane after them, where the sample goes.
    musician.arrange (blipPad, 3, numLoopLanes);

    musician.clickTool ("Start");
    EXPECT_EQ (barsOf (musician.run (4 * samplesPerBar).audio, 4), arrangedBars);
    musician.clickTool ("Stop");
}

void renderAndListen (Musician& musician)
{
    const auto file = home().getChildFile ("Song.wav");
    musician.fileCommand ("Render Audio", file);
    clickText (musician.window(), "Render");
    // The file can exist before it is complete, so the spinner has to be gone too.
    ASSERT_TRUE (waitUntil ([&] { return file.existsAsFile() && ! musician.isSpinnerShown(); }));

    const Output song { readAudio (file) };
    // Stops here if the song is too short, since levelOf would read past the end of the buffer.
    ASSERT_GE (song.audio.getNumSamples(), 4 * samplesPerBar);
    EXPECT_EQ (barsOf (song.audio, 4), arrangedBars);
    // The search starts one beat into the empty bar, past what may ring on from the bass and keys,
    // and must first hit the start of bar 3.
    EXPECT_NEAR (song.firstSound (2 * samplesPerBar + samplesPerBeat), 3 * samplesPerBar, 2);
    EXPECT_EQ (song.firstSound (4 * samplesPerBar + samplesPerBeat), -1);
}
} // namespace

TEST (Journey, FromAnEmptyHomeToARenderedSong)
{
    const auto project = home().getChildFile ("Song.qvx");

    {
        // Lives in a block of its own so that this instance is gone before the cache is deleted.
        Musician musician;

        for (const auto step : { dropSounds, raiseTheBlipAndProgramABeat, playPads, arrangeFourBars })
            ASSERT_NO_FATAL_FAILURE (step (musician));

        musician.fileCommand ("Save", project);
        ASSERT_TRUE (project.existsAsFile()) << musician.alertMessage();
    }

    // The project and the sounds must be enough: no converted audio is left to fall back on.
    ASSERT_TRUE (home().getChildFile (".config/QUARVEL/cache").deleteRecursively());

    Musician musician;
    musician.fileCommand ("Open Project", project);
    // The command returns with this question still open; loading goes on after OK.
    EXPECT_EQ (musician.alertMessage(), "Are you sure you want to discard your changes?");
    clickText (musician.window(), "OK");
    ASSERT_NO_FATAL_FAILURE (musician.waitForLoader());
    ASSERT_NO_FATAL_FAILURE (renderAndListen (musician));

    musician.clickTool ("Switch to arrangement mode");
    expectTheBeatToPlay (musician);
    // No message may have been left open by the loading, rendering or playing above.
    EXPECT_EQ (musician.alertTitle(), "");
}
} // namespace quarvel::test
