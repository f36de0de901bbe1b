/*
 * Drives the media explorer through clicks, drags and typed text in a real plug-in window, and
 * checks what the user would see and hear. The fixture writes a small folder of audio files,
 * registers it before the window opens and waits until the library has settled, so that row
 * numbers are fixed when a test begins. Positions are pixel offsets within a component, so a
 * change of layout can break a test. The host is simulated: time moves on when the rig runs a
 * number of samples.
 */
#include "media-explorer/MediaExplorer.h"
#include "media-explorer/MediaFixtures.h"
#include "support/WindowRig.h"
#include "widgets/kx/inputs/TextField.h"

#include <gtest/gtest.h>

namespace quarvel::test
{
namespace
{
/** Decaying tones of rising pitch, one on each beat at 120 BPM. */
void writeHits (const juce::String& path, int numHits)
{
    // Half a second, which is one beat at 120 BPM. Four hits therefore last 2 s, a full bar.
    constexpr int hitLength = (int) defaultRate / 2;
    juce::AudioBuffer<float> audio (2, numHits * hitLength);

    // The pitch triples with each hit: 90, 270, 810 and 2430 Hz. The ramp down to zero lets each
    // tone fade out before the next one starts.
    for (int hit = 0; hit < numHits; ++hit)
        for (int channel = 0; channel < 2; ++channel)
            audio.copyFromWithRamp (channel, hit * hitLength, sine (90.0 * std::pow (3.0, hit), 0.5).getReadPointer (0),
                                    hitLength, 1.0f, 0.0f);

    inHome (path).getParentDirectory().createDirectory();
    writeAudio (inHome (path), audio);
}

/** The plug-in's own window, with the explorer open on a folder that was added in an earlier run. */
class MediaExplorerWindowTest : public testing::Test
{
protected:
    void SetUp() override
    {
        writeHits ("Pack/Drums/A.ogg", 1);
        writeHits ("Pack/b.WAV", 1);
        writeHits ("Pack/Keys_120_Am.wav", 4);
        writeTone ("Pack/long.wav", 40.0);
        writeGarbage ("Pack/odd.wav");
        writeHits ("Pack/Drums/_x.aif", 4);

        // This has to come before the window opens, so that the explorer finds the folder already
        // stored.
        MediaFolders (rig.context).add (inHome ("Pack"));
        rig.openWindow();
        clickTooltip (rig.window(), "Media Explorer");
        // The window grows when the explorer opens, and its components can be clicked only once
        // that has happened.
        ASSERT_TRUE (waitUntil ([&] { return rig.window().getWidth() > 1000; }));

        click (*rig.find<juce::TreeView>(), juce::Point (100, 9));
        ASSERT_TRUE (settle (explorer().getLibrary()));
    }

    MediaExplorer& explorer() { return *rig.find<MediaExplorer>(); }
    MediaExplorerFileList& list() { return *rig.find<MediaExplorerFileList>(); }
    // Rows are 30 pixels high, and 15 more hits the middle: row 2 gives y = 75.
    static juce::Point<int> at (int row, int x = 300) { return { x, row * 30 + 15 }; }

    WindowRig rig;
};

TEST_F (MediaExplorerWindowTest, ListsAFolderAndExplainsAnUnusableFile)
{
    // Files of the sub-folder are mixed in with the others. Letter case does not affect the order,
    // and the leading underscore sends _x.aif to the end.
    EXPECT_EQ (listedNames (explorer().getLibrary()), "A.ogg b.WAV Keys_120_Am.wav long.wav odd.wav _x.aif");

    // Row 3 is long.wav, whose 40 s exceed the limit. The click lands on the info button at the
    // right end of the row.
    click (list(), at (3, list().getWidth() - 14));
    deliverMessages();
    EXPECT_EQ (rig.alertTitle(), "File Info");
    EXPECT_TRUE (rig.alertMessage().contains ("File exceeds the 32-second limit and cannot be loaded."));
    rig.saveSnapshots ("window-explorer-info");
}

TEST_F (MediaExplorerWindowTest, ThreeRowsDraggedToTheGridFillThreeBoxes)
{
    const juce::Point firstPad (45, 160);

    click (list(), at (0));
    click (list(), at (2), juce::ModifierKeys::shiftModifier);
    // The drag starts on row 1, inside the selection that the shift-click extended from row 0 to
    // row 2, so it carries all three. The target is converted because the drag takes positions
    // relative to the list.
    drag (list(), at (1), list().getLocalPoint (&rig.window(), firstPad));

    const auto filesInBoxes = [&]
    {
        juce::StringArray names;

        for (int id = 1; id <= 64; ++id)
            if (rig.context.samples.hasBoxVoice (id))
                names.add (rig.context.fileOf (rig.context.boxes.box (id)).getFileName());

        // Sorting makes the result independent of which box received which file.
        names.sortNatural();
        return names;
    };

    // Waiting for at least three, not exactly three, lets a surplus file show up in the comparison
    // below instead of as a timeout.
    ASSERT_TRUE (waitUntil ([&] { return filesInBoxes().size() >= 3 && ! rig.isSpinnerShown(); }));
    EXPECT_EQ (filesInBoxes().joinIntoString (" "), "A.ogg b.WAV Keys_120_Am.wav");
    rig.saveSnapshots ("window-explorer-dropped");
}

TEST_F (MediaExplorerWindowTest, ALoopJoinsTheHostUntilTheWindowCloses)
{
    rig.playHead.bpm = 100.0;
    rig.settings.set (setting::bpm, 100.0);
    rig.playHead.playing = true;
    rig.run (512);

    click (list(), at (2, 15));
    const auto& preview = explorer().getPreview();
    ASSERT_TRUE (waitUntil ([&] { return preview.getState() == MediaPreview::State::waitingForBeat; }));

    // The timer notices beat 1 a little late; the loop is by then as far along as the host.
    rig.run (30000);
    ASSERT_TRUE (waitUntil ([&] { return preview.isPlaying(); }));
    // Progress runs from 0 to 1 over the four beats of the loop, which began on beat 1. With the
    // host at beat 1.2, it is 0.2 / 4 = 0.05.
    EXPECT_NEAR (preview.getProgress() * 4.0, rig.playHead.beat - 1.0, 0.001);
    EXPECT_GE (rig.run (20000).firstSound(), 0);
    // Four beats at 100 BPM take 4 * 0.6 = 2.4 s, against 2 s in the file.
    EXPECT_NEAR (rig.processor.samplePlayer.getBoxDuration (previewVoiceId), 2.4, 0.0001);
    rig.saveSnapshots ("window-explorer");

    rig.closeWindow();
    // A result of -1 means that no sound was found in the block.
    EXPECT_EQ (rig.run (512).firstSound(), -1);
}
TEST (MediaExplorerWindow, FindsTheSnaresOfTheBuiltInKit)
{
    WindowRig rig;
    MediaFolders (rig.context).add (builtDrumKit());
    rig.openWindow();
    clickTooltip (rig.window(), "Media Explorer");
    ASSERT_TRUE (waitUntil ([&] { return rig.window().getWidth() > 1000; }));
    click (*rig.find<juce::TreeView>(), juce::Point (100, 9));
    auto& explorer = *rig.find<MediaExplorer>();
    ASSERT_TRUE (settle (explorer.getLibrary()));

    replaceText (*findByTooltip<kx::TextField> (rig.window(), "Filter by filename or instrument type"), "snare");
    deliverMessages();

    const auto& rows = rig.find<MediaExplorerFileList>()->getRows();
    juce::StringArray listed;

    for (int row = 0; row < rows.size(); ++row)
        listed.add (rows.at (row)->file.getFileName());

    // The names contain spaces, so a bar separates them.
    EXPECT_EQ (listed.joinIntoString ("|"), "Acoustic Snare.ogg|Electric Snare.ogg");
    rig.saveSnapshots ("window-explorer-snares");
}
} // namespace
} // namespace quarvel::test
