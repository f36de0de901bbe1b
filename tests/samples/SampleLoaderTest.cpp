/*
 * Drives the loader through its fixture: tests fill boxes with settings and files, request a job,
 * let it finish and then compare the box records with the audio slots they got. Work is requested
 * first and takes effect on delivery, so several tests look at the state in between, or change a
 * box, stop or destroy the loader at that point. Record and audio have to agree whatever happens,
 * and boxes with equal audio share one slot.
 */
#include "LoaderFixture.h"

namespace quarvel
{
namespace
{
using Loading = test::LoaderFixture;
using testing::ElementsAre;

TEST_F (Loading, BadFilesMarkTheirBoxesAndTheRestLoad)
{
    context.rebaseBoxPaths (test::home(), true);
    const auto good = writeTone ("kit/good.wav");
    const auto missing = test::home().getChildFile ("missing.wav"), corrupt = test::home().getChildFile ("corrupt.ogg");
    corrupt.replaceWithText ("OggS, but no more than that");

    setBox (1, BoxKind::sample, missing);
    // The record starts with an old error mark, which a successful load has to remove. Volume 80
    // gives a left gain of 0.8, and pan -50 halves the right one to 0.4.
    setBox (2, BoxKind::sample, good, R"({"vol": 80, "pan": -50, "out": 3, "error": true})");
    setBox (66, BoxKind::loop, corrupt);
    // The stretcher works at no rate that low. Settings beyond reach are converted at the nearest end instead.
    const auto lowRate =
        test::writeAudio (test::home().getChildFile ("low.wav"), test::sine (200.0, 0.5, 2000.0), 2000.0);
    setBox (67, BoxKind::loop, lowRate, R"({"tempoRatio": 2})");
    setBox (68, BoxKind::loop, good, R"({"tempoRatio": -1, "transpose": 1e999, "stretch": 1e-30})");
    setBox (512, BoxKind::loop, writeTone ("long.wav", 33.0));
    loadAll();

    for (const auto id : { 1, 66, 67 })
        EXPECT_TRUE (box (id).hasError() && slot (id) == nullptr) << id;

    EXPECT_FALSE (box (68).hasError());
    EXPECT_NE (slot (68), nullptr);

    const auto mix = context.samples.getBoxVoice (2).mix;
    EXPECT_FALSE (box (2).has (boxKey::error));
    EXPECT_EQ (std::tuple (mix.leftGain, mix.rightGain, mix.outputPair), std::tuple (0.8f, 0.4f, 3));
    EXPECT_EQ (slot (512)->seconds, 33.0);
    // A page holds 64 boxes, so box 66 is reported as page 2, box 2. Errors come in the order of
    // the boxes, one line each, and boxes that loaded add none.
    EXPECT_EQ (loader.takeLoadErrors(),
               "Page: 1, box: 1: Cannot open " + missing.getFullPathName() + " (No such file or directory)\n"
                   + "Page: 2, box: 2: Not audio in a format that QUARVEL reads: " + corrupt.getFullPathName() + "\n"
                   + "Page: 2, box: 3: Cannot be converted as the box asks: " + lowRate.getFullPathName() + "\n");
}

TEST_F (Loading, AFailedReloadKeepsOnlyTheBoxsOwnAudio)
{
    const auto file = writeTone ("a.wav");
    setBox (1, BoxKind::sample, file);
    setBox (2, BoxKind::sample, file);
    loadAll();

    // Both boxes fail now. Box 1 still names the file its audio came from and may go on playing
    // it, while box 2 names another file, so its old audio would be the wrong sound.
    file.deleteFile();
    setBox (2, BoxKind::sample, test::home().getChildFile ("other.wav"));
    loadAll();

    EXPECT_TRUE (box (1).hasError() && box (2).hasError());
    EXPECT_NE (slot (1), nullptr);
    EXPECT_EQ (slot (2), nullptr);
}

TEST_F (Loading, BoxesShareAudioUntilTheLastLetsGo)
{
    const auto file = writeTone ("a.wav");

    // Boxes 1 to 7 want identical audio and share a slot. The low-pass makes the audio of box 8
    // different, hence two slots in all.
    for (int id = 1; id <= 8; ++id)
        setBox (id, BoxKind::loop, file, id == 8 ? R"({"lpf": 500})" : "{}");

    loadAll();
    EXPECT_EQ (context.samples.getSlots().size(), 2u);

    // A weak pointer lets the test see the slot go without keeping it alive itself.
    const std::weak_ptr<const SampleSlot> filtered = SampleSlotPtr (slot (8));
    // Without its filter, box 8 wants what box 1 already has. It has to take over that very slot
    // and release the filtered one.
    context.boxes.setProperty (8, boxKey::lpf, {});
    tools.reloadBoxes ({ 8 });
    finishJobs();

    EXPECT_EQ (slot (8), slot (1));
    EXPECT_TRUE (filtered.expired());
}

TEST_F (Loading, ANewTempoIsWrittenTogetherWithItsAudio)
{
    setBox (1, BoxKind::loop, writeTone ("a.wav", 1.0), R"({"obpm": 120, "bpm": 120})");
    loadAll();

    ASSERT_TRUE (loader.requestUpdateBpm ({ 1 }, 96));
    // The record keeps the old tempo until the audio is ready, so that the two never disagree.
    EXPECT_EQ (box (1).bpm (0), 120);
    finishJobs();
    // From 120 to 96 BPM the ratio is 120 / 96 = 1.25, and one second of audio becomes 1.25
    // seconds.
    EXPECT_EQ (std::tuple (box (1).bpm (0), box (1).tempoRatio(), slot (1)->seconds), std::tuple (96, 1.25, 1.25));

    ASSERT_TRUE (loader.requestUpdateBpm ({ 1 }, 120));
    finishJobs();
    // Back at the original tempo the ratio would be 1, which is stored as no ratio at all.
    EXPECT_FALSE (box (1).has (boxKey::tempoRatio));
    EXPECT_EQ (slot (1)->seconds, 1.0);
    EXPECT_FALSE (loader.requestUpdateBpm ({}, 100));
}

TEST_F (Loading, ABoxChangedDuringItsLoadIsLeftAlone)
{
    setBox (1, BoxKind::loop, writeTone ("a.wav"), R"({"obpm": 120})");
    ASSERT_TRUE (loader.requestUpdateBpm ({ 1 }, 100));

    // The box gets a new record while the job for the old one is under way. The result no longer
    // fits, so neither tempo nor audio may reach the box.
    context.boxes.setBox (1, Box::makeRecord (BoxKind::note));
    const auto note = jsonOf (1);
    finishJobs();

    EXPECT_EQ (jsonOf (1), note);
    EXPECT_EQ (slot (1), nullptr);
}

TEST_F (Loading, UndoBringsALoopBackAsItWas)
{
    setBox (1, BoxKind::loop, writeTone ("a.wav", 1.0), R"({"tempoRatio": 0.5, "vol": 50, "out": 2})");
    loadAll();
    const auto before = context.boxes.copyData();

    // One change empties the box, the other keeps the file but asks for another length. Undo has
    // to cope with a missing voice as well as with a wrong one.
    for (const auto& change : { Box::makeRecord(), parseJson (jsonOf (1).replace ("0.5", "1.5")) })
    {
        context.boxes.setBox (1, change);
        loader.reloadMissingVoices();
        EXPECT_TRUE (slot (1) == nullptr || slot (1)->seconds == 1.5);

        // A clone goes in because the snapshot is needed again in the second round. The voice is
        // read right after the reload, with no wait for a job.
        context.boxes.replace (before.clone());
        loader.reloadMissingVoices();

        const auto voice = context.samples.getBoxVoice (1);
        EXPECT_EQ (std::tuple (voice.slot->seconds, voice.mix.leftGain, voice.mix.outputPair),
                   std::tuple (0.5, 0.5f, 2));
    }
}

TEST_F (Loading, SamplesArriveAtTheRateOfTheMoment)
{
    SampleLoader unprepared (context);
    setBox (1, BoxKind::sample, writeTone ("a.wav"));

    // The request is accepted before any rate is known, but it has to wait, since the audio is
    // converted to that rate.
    ASSERT_TRUE (unprepared.requestLoadAllSamples());
    test::deliverMessages();
    EXPECT_EQ (slot (1), nullptr);

    unprepared.prepare (2 * rate);
    ASSERT_TRUE (test::waitUntil ([&] { return ! unprepared.isBusy(); }));
    // The file lasts 0.125 seconds, which is 12000 samples at the doubled rate. The fixture's
    // loader runs at the plain rate and has to convert the same slot to 6000.
    EXPECT_EQ (slot (1)->length, 12000);

    ASSERT_TRUE (loader.setVoice (2, slot (1)));
    EXPECT_EQ (slot (2)->length, 6000);
}

TEST_F (Loading, AStopEndsOnlyTheJobItStopped)
{
    setBox (1, BoxKind::loop, writeTone ("long.wav", 30.0), R"({"obpm": 120, "bpm": 120})");
    const auto before = jsonOf (1);
    std::vector<bool> endings;

    // At a third of the tempo, 30 seconds become 90, which keeps the worker converting long enough
    // to be stopped halfway.
    ASSERT_TRUE (loader.requestUpdateBpm ({ 1 }, 40, [&] (bool completed) { endings.push_back (completed); }));
    EXPECT_FALSE (loader.requestClearCache());
    ASSERT_TRUE (test::waitUntil ([&] { return loader.getProgressTitle() == "Converting sample"; }));
    EXPECT_EQ (loader.getProgressFile(), "long.wav");
    loader.stopJob();

    // The callback has run by the time stopJob returns, as no messages are delivered in between.
    EXPECT_THAT (endings, ElementsAre (false));
    EXPECT_FALSE (loader.isBusy());
    EXPECT_EQ (loader.getProgressTitle() + loader.takeLoadErrors(), "");
    EXPECT_EQ (jsonOf (1), before);
    // The stop must not linger: the next load on the same loader has to succeed.
    EXPECT_TRUE (loader.loadFileIntoBox (1));
}

TEST_F (Loading, WaitingRequestsTakeTurnsAndOutliveTheirOwnerSilently)
{
    setBox (1, BoxKind::loop, writeTone ("a.wav"), R"({"obpm": 120})");
    std::vector<int> tempos;
    const auto noteTempo = [&] { tempos.push_back (box (1).bpm (0)); };

    tools.updateBpm ({ 1 }, 100, noteTempo);
    // There is nothing to convert for an empty list, yet its callback waits its turn and so sees
    // the tempo that the first request left.
    tools.updateBpm ({}, 100, noteTempo);
    tools.updateBpm ({ 1 }, 110, noteTempo);
    // This SampleTools is gone at the end of the statement. Its request is still carried out,
    // hence the final 130, but its callback is not called.
    SampleTools (loader).updateBpm ({ 1 }, 130, noteTempo);
    finishJobs();

    EXPECT_THAT (tempos, ElementsAre (100, 100, 110));
    EXPECT_EQ (box (1).bpm (0), 130);
}

TEST_F (Loading, NothingIsDeliveredOnceAbandonedOrDestroyed)
{
    const juce::Array files { writeTone ("a.wav") };
    // Waits without running the message loop, so the worker gets past opening while its result
    // stays undelivered.
    const auto waitForWorker = [] (SampleLoader& target)
    { ASSERT_TRUE (test::waitOffTheLoop ([&] { return target.getProgressTitle() != "Opening sample"; })); };

    loader.requestOpenFiles (1, BoxKind::sample, files, {});
    auto waiterWasTold = false;
    // This callback must not run when the jobs are abandoned, whereas the one passed to reloadBox
    // has to, so that its caller is not left waiting.
    loader.whenIdle ([] { FAIL(); });
    tools.reloadBox (2, false, [&] { waiterWasTold = true; });
    waitForWorker (loader);
    loader.abandonJobs();
    EXPECT_TRUE (waiterWasTold && ! loader.isBusy());

    {
        SampleLoader shortLived (context);
        shortLived.requestOpenFiles (1, BoxKind::sample, files, [] (const OpenedFiles&) { FAIL(); });
        waitForWorker (shortLived);
    }

    // Anything still queued for the abandoned job or the destroyed loader would run here and fail
    // the test or fill the box.
    test::deliverMessages();
    EXPECT_TRUE (box (1).isEmpty());
}
} // namespace
} // namespace quarvel
