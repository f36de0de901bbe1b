/*
 * Plays blocks of audio and MIDI through the engine as a host would and checks what comes out. A
 * test fills the boxes of its rig, sets the play head, calls run with presses and reads the
 * returned audio and MIDI. State carries over between runs, the play head's beat included, so a
 * later run goes on where the one before ended.
 */
#include "support/EngineRig.h"

#include <gmock/gmock.h>

namespace quarvel::test
{
namespace
{
using testing::ElementsAre;

struct AudioCallback : testing::Test, EngineRig
{
};

TEST_F (AudioCallback, ALoadedProjectLightsTheControllerAndPlays)
{
    const auto file = writeAudio (home().getChildFile ("hit.wav"), constant (0.5f, 1.0));
    setBox (1, R"({"type": 5, "id": 1, "color": 6, "vol": 80, "pan": -50, "out": 2, "filePath": )"
                   + juce::JSON::toString (file.getFullPathName()) + "}");

    Rig loaded;
    loaded.restoreState (saveState());
    // The restored box can get its voice after restoreState returns, and a press before that would
    // find nothing to play.
    ASSERT_TRUE (waitUntil ([&] { return loaded.context.samples.hasBoxVoice (1); }));

    const auto sent = hexOf (loaded.run (512).midi);
    EXPECT_EQ (std::ranges::count (sent, "f0 00 20 29 02 0c 0e 01 f7"), 3);
    EXPECT_THAT (sent, testing::Contains ("90 51 15"));

    const auto output = loaded.run (samplesPerBeat, midi ({ press (0) }));
    EXPECT_EQ (hexOf (output.midi), sent) << "the lights once more, for a host that faded its track in";
    // A level of 0.5 at a volume of 80 gives 0.4 on the left, and the pan of -50 halves the right
    // to 0.2. Outputs are stereo pairs counted from zero, so out 2 is channels 4 and 5.
    EXPECT_NEAR (output.audio.getSample (4, 5000), 0.4f, 1.0e-4f);
    EXPECT_NEAR (output.audio.getSample (5, 5000), 0.2f, 1.0e-4f);
}

TEST_F (AudioCallback, EverySampleKeepsItsPitchAtANewRate)
{
    // Both voices are in place before the rate changes. The second is made at 48000, and played
    // sample for sample at 44100 it would sound at 440 * 44100 / 48000 = 404.25 Hz.
    context.samples.setBoxVoice (1, slotOf (sine (440.0, 0.5, 44100.0), 44100.0));
    context.samples.setBoxVoice (2, slotOf (sine (440.0, 0.5)));
    prepare (44100.0, 256);

    for (const auto id : { 1, 2 })
    {
        processor.samplePlayer.play (id, maxVelocity);
        EXPECT_NEAR (frequencyOf (run (23'000).audio, 44100.0), 440.0, 1.0) << id;
    }
}

TEST_F (AudioCallback, IsSilentAndLeavesTheMidiAloneWhileARenderHasTheEngine)
{
    addSample (1, constant (0.5f, 1.0));
    playHead.playing = true;

    context.engineBusy = true;
    const auto output = run (512, midi ({ press (0) }));
    context.engineBusy = false;

    EXPECT_EQ (output.firstSound(), -1);
    EXPECT_THAT (hexOf (output.midi), ElementsAre ("90 51 7f"));
    EXPECT_EQ (run (512, midi ({ press (0) })).firstSound(), 0);
}

TEST_F (AudioCallback, LeavesNoNoteHangingWhenThePadsStopPlaying)
{
    // The first two last until they are lifted. The third acts at once and ignores its argument,
    // so lifting it runs it a second time.
    const std::function<void (bool)> interruptions[] {
        [&] (bool on) { context.engineBusy = on; },
        [&] (bool on) { settings.set (setting::panelType, on ? panel::instrument : panel::controller); },
        [&] (bool) { processor.controllerPanel.allSoundsOff(); },
    };

    setBox (1, R"({"type": 1, "no": 49, "group": 1})");
    playHead.playing = true;

    for (const auto& interrupt : interruptions)
    {
        processor.beats.noteRouter.playNote (1, 36, 100);
        run (512, midi ({ press (0) }));

        interrupt (true);
        // Note 49 of the box is 0x31 and the routed note 36 is 0x24; 83 is a note-off on the
        // fourth channel. Only these two may appear, in either order.
        EXPECT_THAT (hexOf (run (1024).midi), testing::UnorderedElementsAre ("83 31 00", "83 24 00"));
        interrupt (false);
    }
}

TEST_F (AudioCallback, TheLoopsOfOneProjectDoNotPlayOnInTheNext)
{
    addLoop (1, constant (0.5f, 2.0));
    playHead.playing = true;
    run (512, midi ({ press (0) }));

    restoreState (saveState());
    // The restored state is the rig's own, and the loop still has to be gone as soon as
    // restoreState returns.
    EXPECT_FALSE (processor.loopPlayer.getGroup (1).current.isActive());
}

TEST_F (AudioCallback, PublishesTheHostsPositionOnlyWhenItMoves)
{
    std::vector<double> beats;
    const auto listener =
        subscribePositionInfo ([&] (const HostPosition& position) { beats.push_back (position.ppqPosition); });
    prepare (defaultRate, samplesPerBeat);
    playHead.beat = 8.0;

    playHead.hasPosition = false;
    run (samplesPerBar);
    EXPECT_FALSE (processor.hostTransport.hostInfoChanged);

    playHead.hasPosition = true;
    run (samplesPerBar);
    playHead.playing = true;
    run (2 * samplesPerBeat);

    // Four blocks of a beat each, at rest, publish 8.0 once. The start of playback publishes 8.0
    // again, because the playing state has changed, and the next block 9.0.
    EXPECT_THAT (beats, ElementsAre (8.0, 8.0, testing::DoubleEq (9.0)));
    EXPECT_EQ (processor.hostTransport.hostBpm, 120.0);
    EXPECT_TRUE (processor.hostTransport.hostIsPlaying);
}

TEST_F (AudioCallback, SurvivesAHostThatReportsNonsense)
{
    addLoop (1, constant (0.5f, 2.0));
    playHead.playing = true;

    for (const auto value : { std::nan (""), 1.0e300, -1.0e300, 0.0 })
    {
        playHead.beat = playHead.bpm = value;
        EXPECT_LE (run (2000, midi ({ press (0) })).audio.getMagnitude (0, 2000), 1.0f);
    }
}

// Some hosts hand over more than they announced. Pieces of the announced length hear their part of the MIDI and the
// host's position as it stands where they begin, and each is a block to whatever counts in blocks: a host that moves
// back by more than the announced length, and by less than the block before, has jumped.
TEST_F (AudioCallback, PlaysBlocksLongerThanAnnouncedAsThePiecesThatItCouldHaveBeenSent)
{
    constexpr int announced = 1024, total = 24 * announced;

    // After the longest block, where the blocks of both runs meet; while the loop plays.
    constexpr int jumpAt = 2048 + 4096;
    // At 24000 samples per beat this is 2400 samples: over the announced 1024 and under the 4096
    // of the block before.
    constexpr double jumpBeats = -0.1;

    const auto play = [] (std::vector<int> lengths)
    {
        EngineRig rig (defaultRate, announced);
        rig.blockSizes = std::move (lengths);
        rig.addSample (1, sine (440.0, 0.3), R"("out": 1)");
        rig.addLoop (2, sine (220.0, 2.0));
        rig.setBox (3, R"({"type": 1, "no": 49, "group": 2})");
        rig.playHead.playing = true;
        // The bar line at beat 4 comes 2400 samples in, inside the block of 4096, so a long block
        // has to find it in a later piece.
        rig.playHead.beat = 3.9;

        const auto presses = midi ({ press (0, 10), press (1, 1030), press (2, 3000), press (0, 6143), press (0, 6144),
                                     press (0, 8000), press (0, 11000), press (2, 20000) });
        auto played = rig.run (jumpAt, presses);
        rig.playHead.beat += jumpBeats;

        juce::MidiBuffer later;
        // Copies the presses from jumpAt on, timed from the start of the second run: the one at
        // 6144 moves to 0.
        later.addEvents (presses, jumpAt, -1, -jumpAt);
        const auto rest = rig.run (total - jumpAt, later);

        Output whole { { played.audio.getNumChannels(), total }, played.midi };

        for (int channel = 0; channel < whole.audio.getNumChannels(); ++channel)
        {
            whole.audio.copyFrom (channel, 0, played.audio, channel, 0, jumpAt);
            whole.audio.copyFrom (channel, jumpAt, rest.audio, channel, 0, total - jumpAt);
        }

        whole.midi.addEvents (rest.midi, 0, -1, jumpAt);
        return whole;
    };

    const auto expected = play ({ announced });
    const auto heard = play ({ 2048, 4096, 1500, announced, 2548 });

    // The loop is on channel 0 and the sample on channel 2. Two silent runs would also be equal,
    // so both must be heard first.
    for (const auto channel : { 0, 2 })
        ASSERT_GT (expected.audio.getMagnitude (channel, 0, total), 0.1f) << channel;

    for (int channel = 0; channel < expected.audio.getNumChannels(); ++channel)
        for (int i = 0; i < total; ++i)
            if (heard.audio.getSample (channel, i) != expected.audio.getSample (channel, i))
                FAIL() << "at sample " << i << " of channel " << channel;

    // A beat's first notes go out at the start of the block that holds its press, so from the odd block on, where the
    // pieces no longer fall on the same samples as the blocks, they may come earlier or later.
    const auto notes = [] (const juce::MidiBuffer& buffer)
    {
        constexpr int oddBlock = 2048 + 4096;
        std::vector<std::pair<int, std::string>> found;

        for (const auto message : buffer)
            if (message.getMessage().isNoteOnOrOff() && message.samplePosition < oddBlock)
                found.emplace_back (message.samplePosition, juce::String::toHexString (message.data, 3).toStdString());

        return found;
    };

    EXPECT_EQ (notes (heard.midi), notes (expected.midi));
}
} // namespace
} // namespace quarvel::test
