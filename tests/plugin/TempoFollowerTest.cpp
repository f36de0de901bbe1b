#include "support/EngineRig.h"

#include <gtest/gtest.h>

namespace quarvel
{
namespace
{
/** A project with one loop at the host's 120 BPM. The test moves the clock, far ahead of the real one. */
struct HostTempo : testing::Test, test::EngineRig
{
    HostTempo()
    {
        const auto file = test::writeAudio (test::home().getChildFile ("loop.wav"), test::sine (440.0, 0.5));
        setBox (1, R"({"type": 6, "obpm": 120, "bpm": 120, "filePath": ")" + file.getFullPathName() + "\"}");
        tick();
        tick (5000);
    }

    void tick (double elapsedMs = 30)
    {
        run (64);
        processor.tempoFollower.update (nowMs += elapsedMs);
    }

    void changeTempo (double bpm)
    {
        playHead.bpm = bpm;
        tick();
    }

    bool isPending() const { return processor.tempoConversionPending; }
    bool isConverting() const { return processor.tempoFollower.isConverting(); }
    bool isIdle() const { return ! isPending() && ! isConverting() && ! context.engineBusy; }

    double nowMs = 1e12;
};

TEST_F (HostTempo, TakesTheHostsFirstReportAndEachAfterARestoreWhateverTheProjectHolds)
{
    const auto restore = [&]
    {
        ASSERT_TRUE (processor.loadProjectState (R"(<saveData bpm="120" timeSigNumerator="3"/>)"));
        ASSERT_TRUE (test::waitUntil ([&] { return settings.get (setting::timeSigNumerator) == 3; }));
    };

    const auto tempoAndMetre = [&]
    { return std::pair (settings.get (setting::bpm), settings.get (setting::timeSigNumerator)); };

    playHead.bpm = 100.0;
    playHead.numerator = 4;
    restore();
    tick();
    EXPECT_EQ (tempoAndMetre(), std::pair (100.0, 4));

    settings.set (setting::bpm, 110.0);
    tick();
    EXPECT_EQ (settings.get (setting::bpm), 110.0) << "the host has not changed its own";

    restore();
    tick();
    EXPECT_EQ (tempoAndMetre(), std::pair (100.0, 4));
}

TEST_F (HostTempo, ConvertsOnceTheTransportHasStoodStillLongEnough)
{
    auto stops = 0;
    const auto subscription = subscribePlayerEvent ([&] (auto& event) { stops += event.type == PlayerEvent::Stop; });

    playHead.playing = true;
    playHead.numerator = 3;
    tick();
    changeTempo (96.7);
    tick (60000);
    EXPECT_EQ (settings.get (setting::bpm), 96.7);
    EXPECT_EQ (settings.get (setting::timeSigNumerator), 3);

    playHead.playing = false;
    tick();
    tick (4999);
    EXPECT_TRUE (isPending());

    stops = 0;
    tick (1);
    EXPECT_TRUE (isConverting() && context.engineBusy && ! isPending());
    EXPECT_EQ (stops, 1);

    ASSERT_TRUE (test::waitUntil ([&] { return isIdle(); }));
    EXPECT_EQ (context.boxes.box (1).bpm (0), 96);
    EXPECT_EQ (context.samples.getBoxSlot (1)->length, 30000);
}

TEST_F (HostTempo, StartingTheTransportConvertsAsSoonAsTheLoaderIsFree)
{
    changeTempo (100.0);
    processor.sampleLoader.requestClearCache();
    playHead.playing = true;
    tick();
    EXPECT_TRUE (isPending() && ! context.engineBusy);

    processor.sampleLoader.stopJob();
    tick();
    EXPECT_TRUE (isConverting());
}

TEST_F (HostTempo, NeverLeavesTheOutputSilent)
{
    changeTempo (250.0);
    EXPECT_TRUE (isIdle()) << "a tempo out of range";

    changeTempo (110.0);
    tick (5000);
    ASSERT_TRUE (isConverting());
    processor.hideSpinner();
    EXPECT_TRUE (isIdle()) << "a job that was stopped";

    changeTempo (90.0);
    ASSERT_TRUE (isPending());
    settings.set (setting::autoConvertTempo, false);
    tick();
    EXPECT_TRUE (isIdle()) << "conversion switched off";

    changeTempo (80.0);
    EXPECT_TRUE (isIdle() && settings.get (setting::bpm) == 80.0);
}

TEST_F (HostTempo, PlaysOnThroughAChangeThatNoLoopNeedsConvertingFor)
{
    addSample (2, test::constant (0.5f, 1.0));
    const auto isHeard = [&] { return run (512, test::midi ({ test::press (1) })).firstSound() == 0; };
    playHead.playing = true;
    tick();

    for (const auto& [bpm, heard] : { std::pair { 120.5, true }, { 130.0, false }, { 119.9999, true } })
    {
        changeTempo (bpm);
        EXPECT_EQ (isHeard(), heard) << bpm;
    }

    setBox (1, "{}");
    changeTempo (90.0);
    EXPECT_TRUE (isHeard());
    EXPECT_FALSE (processor.loopPlayer.hasHostTempoMismatch());
}

TEST_F (HostTempo, AChangeDuringAConversionBringsAnother)
{
    changeTempo (100.0);
    playHead.playing = true;
    tick();
    ASSERT_TRUE (isConverting());
    changeTempo (80.0);

    ASSERT_TRUE (test::waitUntil ([&] { return isIdle(); })) << "without waiting for the host to stop";
    EXPECT_EQ (context.boxes.box (1).bpm (0), 80);

    tick();
    EXPECT_EQ (processor.loopPlayer.getCurrentBpm(), 80);
}

TEST_F (HostTempo, WaitsForARenderAndLeavesItsFlagAlone)
{
    changeTempo (100.0);
    context.engineBusy = true;
    tick (5000);
    EXPECT_TRUE (isPending() && ! isConverting());

    changeTempo (120.5);
    tick (5000);
    EXPECT_TRUE (! isPending() && context.engineBusy);
}
} // namespace
} // namespace quarvel
