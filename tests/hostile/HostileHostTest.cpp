/*
 * Treats the plug-in processor as an unruly host might: it saves and restores on a second thread,
 * changes rates, block sizes and buses between blocks, plays before preparing and destroys
 * instances with work pending. In the threaded tests, runBeside gives the host calls a thread
 * while the test's own thread keeps the message loop going, or a Playback renders blocks beside
 * the test. Output has to stay finite throughout. The threaded tests end by measuring the pitch of
 * box 1, which shows that the project still sounds right after the disturbance.
 */
#include "core/project/ProjectState.h"
#include "hostile/SoundProject.h"
#include "hostile/Tour.h"
#include "media-explorer/MediaExplorer.h"
#include "support/Deadline.h"
#include "support/EngineRig.h"

#include <gtest/gtest.h>

#include <thread>

namespace quarvel::test
{
namespace
{
juce::MidiBuffer everyPad()
{
    return midi ({ press (0), press (1), press (2), press (3), press (4), press (5), press (6), press (7) });
}

/** Plays an instance on an audio thread of its own for as long as it lives. */
class Playback
{
public:
    // The thread keeps a reference to `rig`, so the rig has to outlive the Playback.
    explicit Playback (Rig& rig)
        : thread (
            [this, &rig] (std::stop_token stop)
            {
                for (; ! stop.stop_requested(); ++numBlocks)
                {
                    // The first block and every sixteenth after it press all eight pads, so at 256
                    // samples a block new notes start every 4096 samples.
                    expectFinite (rig.run (256, numBlocks % 16 == 0 ? everyPad() : juce::MidiBuffer()).audio);
                    std::this_thread::yield();
                }
            })
    {
    }

    [[nodiscard]] bool goesOn() const
    {
        // The count is taken once, when the wait begins. A block that was already under way may be
        // the one that raises it.
        return waitUntil ([this, before = numBlocks.load()] { return numBlocks > before; });
    }

private:
    // Declared before the thread because the thread counts in it from its first block. Members are
    // destroyed in reverse, so the counter also outlasts the thread.
    std::atomic<int> numBlocks { 0 };
    JoinedThread thread;
};

/** Runs `host` on a thread of its own, and the message loop with `meanwhile` until it has finished. */
void runBeside (const std::function<void()>& host, const std::function<void()>& meanwhile)
{
    std::atomic<bool> finished { false };

    const JoinedThread thread (
        [&]
        {
            host();
            // A failed ASSERT inside `host` returns from `host` alone, so the flag is still set
            // and the wait can end.
            finished = true;
        });

    EXPECT_TRUE (waitUntil (
        [&]
        {
            // Runs before the flag is read, so `meanwhile` gets a turn even if `host` finishes at
            // once.
            meanwhile();
            return finished.load();
        }));
}

std::string replaced (const std::string& text, const juce::String& from, const juce::String& to)
{
    // Without this check, a text that no longer contains `from` would come back unchanged, and a
    // test could compare two equal states without noticing.
    EXPECT_TRUE (juce::String (text).contains (from));
    return juce::String (text).replace (from, to).toStdString();
}

/** The pitch at which box 1 sounds once everything else has stopped. */
double pitchOfTone (Rig& rig)
{
    // Read from the processor because a test may have left it at another rate than it began with.
    const auto rate = rig.processor.getSampleRate();
    rig.playHead.playing = false;
    rig.settings.set (setting::timelineActive, false);
    // Lets the processor meet the stopped play head and timeline in a block before the loops and
    // remaining sounds are stopped. The 2048 samples after that give tails time to fade, so that
    // only the new press is measured.
    rig.run (512);
    rig.processor.loopPlayer.stop();
    rig.processor.controllerPanel.allSoundsOff();
    rig.run (2048);

    return frequencyOf (rig.run (static_cast<int> (rate * 0.4), midi ({ press (0) })).audio, rate);
}

TEST (HostileHostThreads, SavesAndRestoresOnItsOwnThreadWhileTheWindowIsOpenAndTheMusicPlays)
{
    const auto first = SoundProject().text();
    // The states differ in a box name and in a setting. A save that mixed the two would fail one
    // of the checks below, whichever half was stale.
    const std::string states[] { first, replaced (replaced (first, "Tone", "Other"), "fade=\"3\"", "fade=\"7\"") };

    WindowRig rig (tourRate);
    std::atomic<int> turns { 0 };

    const auto host = [&]
    {
        for (int round = 0; round < 20; ++round)
        {
            // Even rounds restore the state with "Tone" and fade 3, odd rounds the one with
            // "Other" and fade 7.
            restore (rig, states[round % 2]);

            // Saves land before, during and after the message thread's taking the state in.
            for (const auto until = turns + round % 3;;)
            {
                const auto saved = ProjectState::fromText (rig.saveState().toString());
                ASSERT_TRUE (saved);
                EXPECT_EQ (boxIn (saved->launchpadData, 1)[boxKey::name].toString(), round % 2 == 0 ? "Tone" : "Other");
                EXPECT_EQ (static_cast<int> (saved->get (setting::fade)), round % 2 == 0 ? 3 : 7);

                // When `round % 3` is 0 this leaves after a single save. When it is 2, saves go on
                // until the message thread has taken two more turns.
                if (turns >= until)
                    break;
            }
        }
    };

    {
        const Playback playback (rig);
        // The message thread edits the same boxes that the host is saving and restoring. It
        // changes only the colour of box 5, so the checks on box 1 hold, and `turns` tells the
        // host how far the message loop has come.
        runBeside (host, [&] { rig.context.boxes.setProperty (5, boxKey::color, ++turns % 16); });
        EXPECT_TRUE (playback.goesOn());
    }

    // The last restore may still wait for the message thread. Round 19 left the "Other" state,
    // which differs from the first only by the two replacements, so the same pitch is expected.
    deliverMessages();
    waitForSamples (rig);
    EXPECT_NEAR (pitchOfTone (rig), SoundProject::toneFrequency, 6.0);
}

TEST (HostileHostThreads, ChangesTheRateAndBlockSizeWhileSamplesLoad)
{
    // Six rates and five block sizes share no common factor, so 30 rounds meet each pair once.
    // Round 7, for example, takes 8000 Hz with blocks of 33.
    constexpr double rates[] { 44100.0, 8000.0, 96000.0, 11025.0, 22050.5, 48000.0 };
    constexpr int blockSizes[] { 1, 4096, 33, 512, 2 };

    const auto state = SoundProject().text();
    Rig rig;
    rig.settings.set (setting::autoConvertTempo, false);
    std::atomic<int> loads { 0 };

    const auto host = [&]
    {
        rig.playHead.playing = true;

        // Thirty rounds may pass before the samples have loaded often enough, so the rounds go on
        // until `loads` reaches 4.
        for (size_t round = 0; round < 30 || loads < 4; ++round)
        {
            if (round % 3 == 0)
                rig.processor.releaseResources();

            // Blocks may be empty, and larger than was announced.
            rig.prepare (rates[round % std::size (rates)], blockSizes[round % std::size (blockSizes)]);
            rig.blockSizes.insert (rig.blockSizes.end(), { 0, 700 });
            expectFinite (rig.run (1500, everyPad()).audio);
        }
    };

    runBeside (host,
               [&]
               {
                   // Counts 1, 2 and 3 each start another restore. A count of 4 means that the
                   // third is no longer loading, which lets the host finish.
                   if (! rig.processor.startup.isProjectLoading() && ++loads < 4)
                   {
                       rig.context.samples.clear();
                       restore (rig, state);
                   }
               });

    waitForSamples (rig);
    EXPECT_NEAR (pitchOfTone (rig), SoundProject::toneFrequency, 6.0);

    // A sample may have begun to load at any of the rates above, but has to end up at the one
    // prepared last.
    for (const auto& slot : rig.context.samples.getSlots())
        EXPECT_EQ (slot->sampleRate, rig.processor.getSampleRate());
}

TEST (HostileHost, GivesAnyBusesAndFewerChannelsThanItAgreedTo)
{
    using Channels = juce::AudioChannelSet;
    const Channels pairOrOff[] { Channels::disabled(), Channels::stereo() };
    const Channels others[] { Channels::mono(), Channels::create5point1() };

    Rig rig (tourRate);
    restore (rig, SoundProject().text());
    waitForSamples (rig);
    // The fixed seed gives the same layouts in every run.
    Mutator mutator (1);

    for (int round = 0; round < 40; ++round)
    {
        auto layout = rig.processor.getBusesLayout();

        for (auto& bus : layout.outputBuses)
            bus = mutator.oneOf (pairOrOff);

        // In one round of three, a random pair gets a layout that has to be refused, unless the
        // next step puts stereo back on the main pair.
        if (mutator.oneIn (3))
            layout.outputBuses.set (static_cast<int> (mutator.below (numOutputPairs)), mutator.oneOf (others));

        // A layout whose main output is off is refused too. Forcing stereo in three rounds of four
        // leaves enough layouts that are accepted.
        if (! mutator.oneIn (4))
            layout.outputBuses.set (0, Channels::stereo());

        const auto isOffered = [] (const Channels& bus) { return bus == Channels::stereo() || bus.isDisabled(); };
        // The answer has to be exact both ways: true for a stereo main output with every other
        // pair stereo or off, false as soon as one pair is mono or 5.1.
        EXPECT_EQ (rig.processor.setBusesLayout (layout), layout.getMainOutputChannelSet() == Channels::stereo()
                                                              && std::ranges::all_of (layout.outputBuses, isOffered));

        // In about one round of four, blocks arrive after the layout call without a new prepare.
        if (! mutator.oneIn (4))
            rig.prepare (tourRate, 512);

        const auto output = rig.run (1024, everyPad());
        expectFinite (output.audio);
        // Some sound is expected in each round, so a refused layout may not silence the instance.
        EXPECT_GE (output.firstSound(), 0);

        // Rounds cycle through 0, 1, 2 and 3 channels, whatever the layout says. The result is not
        // looked at: the call only has to return.
        juce::AudioBuffer<float> narrow (round % 4, 512);
        auto presses = everyPad();
        rig.processor.processBlock (narrow, presses);
    }
}

TEST (HostileHost, PlaysAnInstanceThatIsNotPrepared)
{
    const auto state = SoundProject().text();
    const auto processor = std::make_unique<OrvAudioProcessor>();
    processor->setStateInformation (state.data(), static_cast<int> (state.size()));

    // The steps run in order on one processor, so each block meets what the steps before it left:
    // no prepare at all, a rate of zero, a real rate with a block size of zero, and released
    // resources.
    const std::function<void()> steps[] {
        [] {},
        [&] { processor->prepareToPlay (0.0, 0); },
        [&] { processor->prepareToPlay (tourRate, 0); },
        [&] { processor->releaseResources(); },
    };

    for (const auto& step : steps)
    {
        step();
        juce::AudioBuffer<float> audio (2 * numOutputPairs, 512);
        auto presses = everyPad();
        processor->processBlock (audio, presses);
        expectFinite (audio);
    }
}

TEST (HostileHostThreads, DestroysInstancesWhileTheyLoadConvertAndScan)
{
    const auto state = SoundProject().text();
    const auto media = home().getChildFile ("Media");
    const auto tone = bytesOf (home().getChildFile ("tone.wav"));

    // Puts ten copies in each of six folders, so that 7.wav lands in folder 1. This gives a scan
    // several folders to go through.
    for (int i = 0; i < 60; ++i)
        writeBytes (media.getChildFile (juce::String (i % 6)).getChildFile (juce::String (i) + ".wav"), tone);

    const std::function<void (WindowRig&, int)> jobs[] {
        [&] (auto& rig, int) { restore (rig, state); },
        [&] (auto& rig, int)
        { rig.processor.sampleLoader.requestOpenDirectory (1, BoxKind::loop, media, [] (auto) {}); },
        [&] (auto& rig, int round)
        {
            restore (rig, state);
            // Waits for the load first, so that what the instance's end interrupts is the tempo
            // request. The tempo follows the round: 62 in round 2 and 66 in round 6.
            waitForSamples (rig);
            rig.processor.sampleLoader.requestUpdateBpm ({ 1, 2, 3 }, 60 + round);
        },
        [&] (WindowRig& rig, int)
        {
            rig.send (ModalTypes::OpenMediaExplorer);
            rig.find<MediaExplorer>()->addFolder (media);
        },
    };

    Rig survivor (tourRate);
    restore (survivor, state);
    waitForSamples (survivor);

    {
        // The survivor plays on while the others come and go, so harm done through anything they
        // share would show in its sound.
        const Playback playback (survivor);
        std::array<std::unique_ptr<WindowRig>, 2> instances;

        // An instance goes either at once, or after another has come and its own job has had time to get somewhere.
        for (int round = 0; round < 8; ++round)
        {
            auto& instance = instances[static_cast<size_t> (round % 2)];
            // Emptied first, because the assignment alone would build the new instance before
            // destroying the old one.
            instance.reset();
            instance = std::make_unique<WindowRig> (tourRate);
            jobs[round % 4](*instance, round);

            // Rounds 0 to 3 end each of the four jobs at once. Rounds 4 to 7 repeat them but leave
            // the instance until its slot is needed two rounds later, or until the scope ends.
            if (round < 4)
                instance.reset();

            EXPECT_TRUE (playback.goesOn());
        }
    }

    deliverMessages();
    EXPECT_NEAR (pitchOfTone (survivor), SoundProject::toneFrequency, 6.0);
}
} // namespace
} // namespace quarvel::test
