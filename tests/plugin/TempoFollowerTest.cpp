/*
 * Checks how a project follows its host's tempo: a new tempo goes into the settings on the next
 * tick, and the loops are converted to it once it has held for 5000 ms, or sooner when the
 * transport starts. The fixture is an engine as well as a test, so a test sets the play head,
 * ticks, and reads the pending and converting states. The clock is made up, which makes the delay
 * exact, but a conversion takes real time and has to be waited for.
 */
#include "support/Deadline.h"
#include "support/EngineRig.h"

#include <gtest/gtest.h>

#include <thread>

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
        // The block goes first, as it is what shows the processor the play head; the update then
        // acts on what the block found.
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
        // The host never reports a 3 here, so seeing it means that the restored state has arrived
        // and no tick has replaced it yet.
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

    // The host still says 100, as before the restore, so only a follower that forgets the last
    // report takes it again over the project's 120.
    restore();
    tick();
    EXPECT_EQ (tempoAndMetre(), std::pair (100.0, 4));
}

TEST_F (HostTempo, ConvertsOnceANewTempoHasHeldForTheDelayWhetherOrNotTheHostPlays)
{
    auto stops = 0;
    const auto subscription = subscribePlayerEvent ([&] (auto& event) { stops += event.type == PlayerEvent::Stop; });

    // The loop is 24000 samples at 120 BPM. A tempo is cut to a whole number for it, so 96.7 gives
    // 24000 * 120 / 96 = 30000, and 80 gives 36000.
    for (const auto& [playing, bpm, length] : { std::tuple { false, 96.7, 30000 }, { true, 80.0, 36000 } })
    {
        SCOPED_TRACE (playing);
        playHead.playing = playing;
        tick();

        // A ramp: each step starts the wait again.
        changeTempo (100.0);
        tick (3000);
        changeTempo (bpm);
        // By now 8029 ms have passed since the step to 100 but only 4999 since the last one, so
        // still pending means that the wait began again.
        tick (4999);
        EXPECT_TRUE (isPending());

        tick (1);
        EXPECT_TRUE (isConverting() && ! isPending());
        ASSERT_TRUE (test::waitUntil ([&] { return isIdle(); }));
        EXPECT_EQ (context.boxes.box (1).bpm (0), (int) bpm);
        EXPECT_EQ (test::boxSlot (context, 1)->length, length);
        EXPECT_EQ (processor.loopPlayer.isHostPlaying(), playing);
    }

    EXPECT_EQ (stops, 0);
}

TEST_F (HostTempo, StartingTheTransportConvertsAsSoonAsTheLoaderIsFree)
{
    // The ticks here add up to 90 ms, far less than the delay, so only the start of the transport
    // can bring the conversion.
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

    changeTempo (90.0);
    ASSERT_TRUE (isPending());
    settings.set (setting::autoConvertTempo, false);
    tick();
    EXPECT_TRUE (isIdle()) << "conversion switched off";

    changeTempo (80.0);
    EXPECT_TRUE (isIdle() && settings.get (setting::bpm) == 80.0);
}

TEST_F (HostTempo, AStoppedConversionComesBackUntilTheLoopsAreAtTheProjectsTempo)
{
    changeTempo (110.0);
    tick (5000);
    ASSERT_TRUE (isConverting());

    // As switching to the instrument panel does.
    processor.sampleLoader.stopJob();
    // Idle alone could also mean that the conversion was given up, so the loop's tempo and length
    // are checked afterwards.
    ASSERT_TRUE (test::waitUntil (
        [&]
        {
            tick();
            return isIdle();
        }));

    EXPECT_EQ (context.boxes.box (1).bpm (0), 110);
    EXPECT_EQ (test::boxSlot (context, 1)->length, 26181);
}

TEST_F (HostTempo, OnlyTheLoopsToConvertAreSilentAndTheyRejoinOnABarLineAtTheNewTempo)
{
    constexpr int loopChannel = 2, barsToListen = 3;
    const auto loopFile = test::writeAudio (test::home().getChildFile ("bar.wav"), test::constant (0.25f, 2.0));
    setBox (3, R"({"type": 6, "obpm": 120, "bpm": 120, "group": 2, "length": 1, "vol": 100, "out": 1, "filePath": ")"
                   + loopFile.getFullPathName() + "\"}");
    addSample (2, test::constant (0.5f, 1.0));
    settings.set (setting::latencyCom, true);
    ASSERT_TRUE (test::waitUntil ([&] { return processor.sampleLoader.loadFileIntoBox (3); }));

    const auto oneShotIsHeard = [&] { return run (512, test::midi ({ test::press (1) })).firstSound() == 0; };
    const auto listen = [&] (double bpm) { return run ((int) (barsToListen * 4 * 60.0 / bpm * test::defaultRate)); };

    playHead.playing = true;
    tick();
    run (512, test::midi ({ test::press (2) }));
    EXPECT_GT (listen (120.0).firstSound (0, loopChannel), 0);

    changeTempo (90.0);
    const auto held = listen (90.0);
    // Three bars at 90 BPM last 8 seconds, so this listens from one second in, and -1 means that
    // nothing was heard from there on.
    EXPECT_EQ (held.firstSound (held.audio.getNumSamples() / 8, loopChannel), -1) << "after a fade";
    EXPECT_TRUE (oneShotIsHeard());

    tick (5000);
    ASSERT_TRUE (isConverting());
    EXPECT_TRUE (oneShotIsHeard());
    ASSERT_TRUE (test::waitUntil ([&] { return isIdle(); }));

    // The loop played on in time while it was silent, so it comes back on the first bar line, part of the way in.
    const auto beat = playHead.beat;
    // From beat 17.5 the next bar line is beat 20, and the 2.5 beats between them at 90 BPM are
    // 80000 samples at 48 kHz.
    const auto barLine = std::ceil (beat / 4.0) * 4.0;
    const auto expectedSample = (barLine - beat) * 60.0 / 90.0 * test::defaultRate;
    const auto rejoined = listen (90.0);
    EXPECT_NEAR (rejoined.firstSound (0, loopChannel), expectedSample, 1.0);
    EXPECT_EQ (context.boxes.box (3).bpm (0), 90);
    EXPECT_EQ (processor.loopPlayer.getCurrentBpm(), 90);
}

TEST_F (HostTempo, AnOfflineBlockWaitsOnItsThreadsForTheConversionAndARealtimeOneNever)
{
    processor.setNonRealtime (true);
    playHead.playing = true;
    playHead.bpm = 100.0;

    // A host renders on a thread of its own; the message thread takes the tempo and converts meanwhile.
    std::atomic<bool> rendered = false;
    std::thread renderer (
        [&]
        {
            run (512);
            rendered = true;
        });

    // An EXPECT, so that a timeout still gets to the join: returning with the thread joinable
    // would end the whole process.
    EXPECT_TRUE (test::waitUntil ([&] { return rendered.load(); }));
    test::joinInTime (renderer, "the render");
    EXPECT_EQ (context.boxes.box (1).bpm (0), 100);
    EXPECT_TRUE (isIdle());

    processor.setNonRealtime (false);
    playHead.bpm = 90.0;
    // Played on the message thread itself, which could not convert anything while this block
    // waited for it.
    run (512);
    EXPECT_EQ (context.boxes.box (1).bpm (0), 100);
}

TEST_F (HostTempo, AChangeDuringAConversionBringsAnother)
{
    changeTempo (100.0);
    playHead.playing = true;
    tick();
    ASSERT_TRUE (isConverting()) << "at once, as the transport starts";
    changeTempo (80.0);
    ASSERT_TRUE (test::waitUntil ([&] { return ! isConverting(); }));
    EXPECT_TRUE (isPending()) << "a change while the host plays waits for the delay, as a ramp must";

    // The transport is already running, so this time it is the delay that lets the conversion
    // begin.
    tick (5000);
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

    // Cut to 120, this is the tempo the loop already has, so nothing is left to convert and the
    // wait ends, while the busy flag that the test set stays set.
    changeTempo (120.5);
    tick (5000);
    EXPECT_TRUE (! isPending() && context.engineBusy);
}
} // namespace
} // namespace quarvel
