/*
 * Drives the beat engine block by block on a simulated clock and checks the exact samples at which
 * notes start and end, and how loud the audio gets. A test presses beats or publishes player
 * events, then calls `run`, which cuts the time into spans for `runSpan`; that hands each span to
 * the engine and collects the result in `ons`, `offs` and `peak`. `now` and the two lists carry on
 * from one `run` to the next, so expected times are totals since the start of the test.
 */
#include "engine/beats/BeatEngine.h"

#include "core/Context.h"
#include "engine/MusicalSpan.h"
#include "engine/beats/BeatLibrary.h"
#include "engine/loops/LoopClock.h"

#include <gmock/gmock.h>

namespace quarvel
{
namespace
{
using testing::ElementsAre;
using testing::Pair;
using Phase = BeatPlayerProcessor::Phase;

// A beat is 24000 samples here, so a step is a quarter of a beat and a bar of 96000 samples holds
// four beats. After `setBpm` these are plain sample counts.
constexpr int step = 6000, bar = 16 * step; // at 48 kHz and 120 BPM

/** The beat engine on a clock of the test's own. Sample times count from the first call of `run`. */
struct BeatEngineTest : testing::Test
{
    BeatEngineTest()
    {
        beats.prepareToPlay (48000.0);
        clock.setSampleRate (48000.0);
    }

    void press (const char* json, int pad = 0, bool loops = true)
    {
        beats.player.queueBeat (BeatData::fromVar (parseJson (json)), { .group = 1, .page = 0, .pad = pad }, loops);
    }

    void jumpTo (double beat)
    {
        clock.locate (beat);
        jumped = true;
    }

    void run (int numSamples)
    {
        for (const auto end = now + numSamples; now < end;)
        {
            if (running && clock.isOnBarLine())
                clock.passBarLine();

            // Block sizes alternate between 200 and 512 samples, so strokes fall at varying
            // offsets within a block. While the clock runs, a span also ends at the next bar line
            // and so never reaches across one. While it is stopped, `end` sets no limit of its
            // own, as it is never below `end - now`.
            const auto size = std::min ({ (++blocks % 2 == 0 ? 512 : 200), end - now,
                                          running ? clock.samplesUntil (clock.getNextBarBeat()) : end });
            runSpan (size);
            clock.advance (running ? size : 0);
            now += size;
        }
    }

    void runSpan (int size)
    {
        juce::AudioBuffer<float> audio (2, size);
        juce::MidiBuffer midi;
        audio.clear();
        // The exchange reports a jump to one span only; the spans after it run on from the new
        // position.
        beats.processBlock ({ .numSamples = size,
                              .running = running,
                              .jumped = std::exchange (jumped, false),
                              .startBeat = clock.getPosition(),
                              .beatsPerSample = clock.getBeatsPerSample(),
                              .nextBarBeat = clock.getNextBarBeat() },
                            audio, midi);

        peak = std::max (peak, audio.getMagnitude (1, 0, size));

        // Whatever is not a note-on lands in `offs`. Event positions count from the start of the
        // span, so `now` must not have moved on yet.
        for (const auto event : midi)
            (event.getMessage().isNoteOn() ? ons : offs)
                .emplace_back (now + event.samplePosition, event.getMessage().getNoteNumber());
    }

    Phase phase (int track) const { return beats.player.getTrackStatus (track).phase; }

    Context context;
    BeatEngine beats { context };
    LoopClock clock;
    bool running = true, jumped = false;
    int now = 0, blocks = 0;
    float peak = 0.0f;
    std::vector<std::pair<int, int>> ons, offs; // sample and note
};

TEST_F (BeatEngineTest, AGroupChangesBeatOnTheBarLineAndStopsOnEitherTrack)
{
    press (R"({"s": 8, "g": [{"n": 36, "d": [100]}]})");
    run (step);
    // Both presses fall in the first bar and share the group of the sounding beat. The later one
    // takes the waiting place, so note 37 never sounds and 38 enters at `bar`.
    press (R"({"s": 8, "g": [{"n": 37, "d": [100]}]})", 1);
    press (R"({"s": 8, "g": [{"n": 38, "d": [100]}]})", 2);
    EXPECT_EQ (phase (0), Phase::stopping);
    EXPECT_EQ (phase (1), Phase::waiting);

    run (bar);
    EXPECT_EQ (phase (0), Phase::idle);
    EXPECT_EQ (phase (1), Phase::playing);

    // Published one step into the second bar. The beat plays that bar out, with strokes at `bar`
    // and `bar * 3 / 2`, and none follows from `2 * bar` on.
    publishPlayerEvent ({ PlayerEvent::LoopQueued, 1 });
    run (2 * bar);
    EXPECT_EQ (phase (1), Phase::idle);
    EXPECT_THAT (ons, ElementsAre (Pair (0, 36), Pair (bar / 2, 36), Pair (bar, 38), Pair (bar * 3 / 2, 38)));
    EXPECT_THAT (offs, testing::Contains (Pair (bar + step / 4, 38)));
}

TEST_F (BeatEngineTest, AnnouncesEachChangeOnce)
{
    // Declared before the listener, whose callback writes to it by reference, so it is destroyed
    // after the listener.
    std::vector<std::pair<int, int>> events;
    const auto listener = subscribePlayerEvent ([&] (const PlayerEvent& e) { events.emplace_back (e.type, e.pad); });

    press ("{}", 5);
    press ("{}", 6);
    run (step);
    beats.player.stop (1, 9);
    beats.player.stop (0);
    beats.player.stop (2, 9);

    EXPECT_THAT (events, ElementsAre (Pair (1, 0), Pair (2, 0), Pair (6, 5), Pair (12, 0), Pair (7, 5), Pair (6, 6),
                                      Pair (12, 0), Pair (8, 9)));
}

TEST_F (BeatEngineTest, APressStartsAClockThatMissedTheLastStart)
{
    // This start passes before the listener below exists, and the blocks that follow are stopped
    // ones. The press must therefore announce a start again, or `running` would stay false and no
    // stroke would come.
    publishPlayerEvent ({ PlayerEvent::Start });
    running = false;
    run (step);

    const auto listener =
        subscribePlayerEvent ([&] (const PlayerEvent& e) { running |= e.type == PlayerEvent::Start; });
    press (R"({"g": [{"d": [100]}]})");
    run (step);
    EXPECT_THAT (ons, ElementsAre (Pair (step, 36)));
}

TEST_F (BeatEngineTest, ABeatThatDoesNotLoopPlaysEveryStepOnce)
{
    press (R"({"s": 3, "q": 32, "g": [{"d": [100, 130, 100]}]})", 0, false);
    run (bar);

    // The three-step pattern is over long before the bar ends. If it looped, `run (bar)` would
    // collect many more strokes than these two.
    EXPECT_THAT (ons, ElementsAre (Pair (0, 36), Pair (step, 36)));
    EXPECT_EQ (phase (0), Phase::idle);
}

TEST_F (BeatEngineTest, AFirstHitThatSwingsAheadOfTheStartIsNotLost)
{
    press (R"({"s": 2, "w": 50, "g": [{"d": [100, 128, 100]}]})");
    run (2 * step);

    // The swing moves the strokes by a quarter step in turn: -0.25, 1.25 and 1.75. The first would
    // lie before the start and is played at 0; the others come at samples 7500 and 10500.
    EXPECT_THAT (ons, ElementsAre (Pair (0, 36), Pair (step * 5 / 4, 36), Pair (step * 7 / 4, 36)));
}

TEST_F (BeatEngineTest, KeepsToTheBarsWhenTheHostJumps)
{
    jumpTo (17.0);
    press (R"({"s": 16, "g": [{"d": [100]}]})");
    run (bar);
    jumpTo (2.0);
    run (bar);

    // From beat 17 the next bar line is beat 20, three beats or 72000 samples away. The second
    // jump comes at sample 96000 and lands on beat 2, so beat 4 follows 48000 samples later, at
    // 144000.
    EXPECT_THAT (ons, ElementsAre (Pair (bar * 3 / 4, 36), Pair (bar * 3 / 2, 36)));
}

TEST_F (BeatEngineTest, StoppingLeavesNoNoteHangingAndNoBeatBehind)
{
    press (R"({"s": 1, "g": [{"d": [100]}]})");
    run (100);
    publishPlayerEvent ({ PlayerEvent::Stop });
    running = false;
    run (step);
    publishPlayerEvent ({ PlayerEvent::Start });
    running = true;
    run (2 * bar);

    EXPECT_THAT (ons, ElementsAre (Pair (0, 36)));
    // The note-off is due at sample 1500, long after the transport stopped at 100, and still has
    // to arrive while the clock stands still.
    EXPECT_THAT (offs, ElementsAre (Pair (step / 4, 36)));
}

TEST_F (BeatEngineTest, ThePreviewLoopsTheMappedPatternWithoutTheTransport)
{
    NoteMaps maps { .translationOn = true };
    maps.groupMap[36] = 38;
    maps.translationMap[38] = 40;

    running = false;
    beats.noteRouter.setNoteMaps (maps);
    beats.noteRouter.loadBeat (parseJson (R"({"s": 3, "q": 8, "g": [{"d": [100, 130, 100]}]})"));
    beats.noteRouter.start (240);
    run (3 * step + 600);
    // A pattern step lasts 6000 samples here, so the three-step loop restarts at 18000, and 600
    // samples later the position is 0.1 steps.
    EXPECT_NEAR (beats.noteRouter.getPosition(), 0.1, 1.0e-6);

    beats.noteRouter.stop();
    run (bar);
    // The two maps apply in turn, 36 to 38 and then 38 to 40. The last note began at 18000 and
    // would end at 19500, but `stop` cuts it at 18600.
    EXPECT_THAT (ons, ElementsAre (Pair (0, 40), Pair (2 * step, 40), Pair (3 * step, 40)));
    EXPECT_THAT (offs, ElementsAre (Pair (step / 4, 40), Pair (step * 9 / 4, 40), Pair (3 * step + 600, 40)));
}

TEST_F (BeatEngineTest, NoPresetClipsAtFullVolume)
{
    const BeatLibrary library (context.settings);
    clock.setBpm (185); // Where the strokes of the densest preset pile up highest.

    for (const auto& preset : library.getDefaultBeats())
    {
        // Each preset is measured alone: the sound before it is cut, the clock returns to a bar
        // line so that the beat enters at once, and `peak` is reset after reading. At 185 BPM, `2
        // * bar` samples cover slightly more than three bars.
        beats.silence();
        jumpTo (0.0);
        beats.player.queueBeat (BeatData::fromVar (BeatLibrary::decodeTracks (preset)), {}, true);
        run (2 * bar);
        EXPECT_LT (std::exchange (peak, 0.0f), 1.0f) << BeatLibrary::nameOf (preset);
    }
}

TEST_F (BeatEngineTest, DrumsFollowTheMasterVolumeAndCanBeCutOff)
{
    const auto strikeAt = [this] (int volume)
    {
        context.settings.set (setting::sampleOverallVol, volume);
        beats.noteRouter.playNote (1, 49, 100);
        run (2000);
        beats.silence();
        return std::exchange (peak, 0.0f);
    };

    const auto full = strikeAt (100);
    EXPECT_GT (full, 0.1f);
    EXPECT_FLOAT_EQ (strikeAt (50), full / 2);

    // `strikeAt` has already reset `peak`, so any sound left over after `silence` would show up
    // here.
    run (2000);
    EXPECT_EQ (peak, 0.0f);
    EXPECT_EQ (offs.size(), ons.size());
}
} // namespace
} // namespace quarvel
