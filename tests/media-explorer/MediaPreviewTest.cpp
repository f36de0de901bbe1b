/*
 * Tests the sound of a previewed file by running the processor and looking for where its output
 * starts. One-shots play once and at once, while loops repeat, either at their own tempo or
 * stretched to a playing host. A stretch is finished in the background, so a loop goes from
 * stretching to waiting for the beat to playing, and tests wait for a state before they run
 * further samples. The signals have edges at known places, from which the expected positions
 * follow.
 */
#include "media-explorer/preview/MediaPreview.h"
#include "media-explorer/MediaFixtures.h"
#include "media-explorer/analysis/MediaFileAnalyser.h"
#include "support/Rig.h"

#include <gtest/gtest.h>

namespace quarvel::test
{
namespace
{
using State = MediaPreview::State;
// One second counted in samples.
constexpr int second = (int) defaultRate;

class MediaPreviewTest : public testing::Test
{
protected:
    static MediaFile parsed (const juce::File& file)
    {
        return { file, MediaFileAnalyser (100).analyse (file).value() };
    }

    // A constant level makes the effect of the volume readable from a single sample.
    static MediaFile oneShot() { return parsed (writeAudio (inHome ("Kick.wav"), constant (0.25f, 0.5))); }

    /** One bar at 120 BPM that sounds only during its second beat. */
    static MediaFile loop()
    {
        auto audio = sine (1000.0, 2.0);
        audio.clear (0, second / 2);
        audio.clear (second, second);
        return parsed (writeAudio (inHome ("Loop_120_bpm.wav"), audio));
    }

    void startHost (double bpm)
    {
        rig.settings.set (setting::bpm, bpm);
        rig.playHead.bpm = bpm;
        rig.playHead.playing = true;
        // Moves the host a tenth of a second past its start, which later positions have to take
        // into account.
        rig.run (second / 10);
    }

    bool reaches (State state)
    {
        return waitUntil ([&] { return preview.getState() == state; });
    }

    Rig rig;
    MediaPreview preview { rig.processor };
};

TEST_F (MediaPreviewTest, AOneShotPlaysOnceAtThePreviewVolumeAndCanBePlayedAgain)
{
    startHost (100.0);
    preview.setVolume (200);
    preview.toggle (oneShot());

    const auto output = rig.run (second);
    // A volume of 200 doubles the level of 0.25 to 0.5.
    EXPECT_NEAR (output.audio.getSample (0, 100), 0.5f, 0.001f);
    EXPECT_EQ (output.firstSound (second / 2), -1);

    ASSERT_TRUE (reaches (State::idle));
    EXPECT_FALSE (rig.context.samples.hasBoxVoice (previewVoiceId));

    preview.toggleCurrent();
    EXPECT_EQ (rig.run (100).firstSound(), 0);
    preview.toggleCurrent();
    EXPECT_EQ (rig.run (100).firstSound(), -1);
}

TEST_F (MediaPreviewTest, WithoutATransportALoopRepeatsAtOnceAtItsOwnTempoAndSeeks)
{
    preview.toggle (loop());
    // The search starts at 1 s, after the tone of the first pass. The second pass starts at 2 s
    // and sounds 0.5 s into it, hence 2.5 s.
    EXPECT_NEAR (rig.run (3 * second).firstSound (second), 2.5 * second, 2);

    preview.seek (0.2f);
    EXPECT_NEAR (preview.getProgress(), 0.2f, 0.0001f);
    // A fifth of 2 s is 0.4 s, so the tone at 0.5 s is 0.1 s away.
    EXPECT_NEAR (rig.run (second).firstSound(), 0.1 * second, 2);
}

TEST_F (MediaPreviewTest, UnderAPlayingHostALoopIsStretchedAndFallsOnTheBeat)
{
    constexpr double beat = 0.6 * second;

    startHost (100.0);
    preview.toggle (loop());
    EXPECT_EQ (preview.getState(), State::stretching);
    ASSERT_TRUE (reaches (State::waitingForBeat));

    // The timer gets its turn 25 ms after beat 1.
    EXPECT_EQ (rig.run (second / 2 + second / 40).firstSound(), -1);
    ASSERT_TRUE (reaches (State::playing));
    EXPECT_NEAR (preview.getProgress() * 4 * beat, second / 40, 1.0);

    // Seeking has no effect while the loop follows the host. Had it jumped to the middle, the tone
    // would be 1.8 s away instead of 0.575 s.
    preview.seek (0.5f);
    const auto output = rig.run (6 * second);

    // The stretcher smears an edge, so look for where the tone has reached half its level.
    const auto toneFrom = [&] (int start)
    {
        const auto* samples = output.audio.getReadPointer (0);
        return (double) (std::find_if (samples + start, samples + 6 * second, [] (float s) { return s > 0.25f; })
                         - samples);
    };

    EXPECT_NEAR (toneFrom (0), beat - second / 40, 0.015 * second);
    // The tone returns once per pass of 2.4 s. Both searches start in the silence between two
    // tones, so each finds the beginning of one.
    EXPECT_NEAR (toneFrom (2 * second) - toneFrom (0), 2.4 * second, 1.0);
    EXPECT_NEAR (toneFrom (5 * second) - toneFrom (0), 4.8 * second, 1.0);
}

TEST_F (MediaPreviewTest, AStretchThatIsGivenUpNeverSounds)
{
    startHost (100.0);
    const auto stretched = loop(), other = oneShot();

    preview.toggle (stretched);
    // Replaces the loop while it is still being stretched. The late result must not take over the
    // voice, whose length has to remain that of the one-shot.
    preview.toggle (other);
    deliverMessages();
    EXPECT_TRUE (preview.holds (other.file));
    EXPECT_EQ (rig.processor.samplePlayer.getBoxSampleLength (previewVoiceId), second / 2);

    preview.stop();
    // This preview is destroyed at the end of the statement, with its stretch still in hand.
    MediaPreview (rig.processor).toggle (stretched);
    deliverMessages();
    EXPECT_FALSE (rig.context.samples.hasBoxVoice (previewVoiceId));
}

TEST_F (MediaPreviewTest, UnparsedFilesPlayOnceUnlessUnusable)
{
    preview.toggle ({ writeTone ("long.wav", 40.0), {} });
    preview.toggle ({ writeGarbage ("broken.wav"), {} });
    EXPECT_FALSE (preview.getCurrent().has_value());

    startHost (100.0);
    // Without parsed data the file is not known to be a loop, so it plays at once despite the
    // running host and does not repeat.
    preview.toggle ({ loop().file, {} });
    EXPECT_TRUE (preview.isPlaying());
    EXPECT_EQ (rig.run (3 * second).firstSound (second), -1);
}
} // namespace
} // namespace quarvel::test
