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
    ASSERT_TRUE (waitUntil ([&] { return loaded.context.samples.hasBoxVoice (1); }));

    const auto sent = hexOf (loaded.run (512).midi);
    EXPECT_EQ (std::ranges::count (sent, "f0 00 20 29 02 0c 0e 01 f7"), 3);
    EXPECT_THAT (sent, testing::Contains ("90 51 15"));

    const auto output = loaded.run (samplesPerBeat, midi ({ press (0) }));
    EXPECT_EQ (hexOf (output.midi), sent) << "the lights once more, for a host that faded its track in";
    EXPECT_NEAR (output.audio.getSample (4, 5000), 0.4f, 1.0e-4f);
    EXPECT_NEAR (output.audio.getSample (5, 5000), 0.2f, 1.0e-4f);
}

TEST_F (AudioCallback, EverySampleKeepsItsPitchAtANewRate)
{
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
    EXPECT_FALSE (processor.loopPlayer.getGroup (1).current.isActive());
}

TEST_F (AudioCallback, PublishesTheHostsPositionOnlyWhenItMoves)
{
    std::vector<double> beats;
    const auto listener =
        subscribePositionInfo ([&] (const HostPosition& position) { beats.push_back (position.ppqPosition); });
    blockSizes = { samplesPerBeat };
    playHead.beat = 8.0;

    playHead.hasPosition = false;
    run (samplesPerBar);
    EXPECT_FALSE (processor.hostTransport.hostInfoChanged);

    playHead.hasPosition = true;
    run (samplesPerBar);
    playHead.playing = true;
    run (2 * samplesPerBeat);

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
} // namespace
} // namespace quarvel::test
