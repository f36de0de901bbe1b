/*
 * Puts whole instances under load, first to show that processBlock() does not touch the heap and
 * then to show that two of them keep playing while another thread changes them. BusyInstance
 * supplies the load: prepareBlock() makes up a block of random input and transport moves, and
 * processBlock() plays it. The first test calls both on one thread and counts allocations around
 * processBlock() alone. The second gives either instance its own audio thread and applies a list
 * of edits from the test's thread, waiting after each edit until both threads have finished
 * another block.
 */
#include "support/AllocationCounter.h"
#include "support/Deadline.h"
#include "support/EngineRig.h"

#include <gtest/gtest.h>

#include <thread>

namespace quarvel::test
{
namespace
{
/** An instance with a box of every kind and a short, cycling arrangement, whose player never lets go of the pads. */
struct BusyInstance : EngineRig
{
    // Must match the boxes that the constructor fills, since random presses and clicks are drawn
    // from pads 0 to 7.
    static constexpr int numBoxesInUse = 8;
    static constexpr int blockSize = 512;

    BusyInstance()
    {
        const auto path = writeAudio (home().getChildFile ("tone.wav"), sine (440.0, 0.2)).getFullPathName();
        // JSON::toString quotes and escapes the path, so a backslash in it cannot break the box's
        // JSON.
        const auto file = R"("filePath": )" + juce::JSON::toString (path);

        addSample (1, sine (440.0, 0.2), file + R"(, "choke": [2])");
        addSample (2, sine (440.0, 0.2), file + R"(, "off": true, "out": 5)");
        addLoop (3, sine (440.0, 0.2), file);
        addLoop (4, sine (440.0, 0.2), file + R"(, "group": 2, "bpm": 150)");
        setBox (5, R"({"type": 2, "group": 3, "data": {"s": 16, "g": [{"n": 36, "e": 20, "d": [100, 134, 100]}]}})");
        setBox (6, R"({"type": 1, "no": 49, "group": 1})");
        setBox (7, R"({"type": 7, "bpm": 140})");
        setBox (8, R"({"type": 3, "group": 0})");
        setTimeline (R"([{"l": [3, 0, 0, 3], "s": [{"i": 1, "s": 0.3}]}, {"s": [{"i": 2}]}, {}])");
        settings.set (setting::timelineLoop, true);
        // Bars of a single beat bring a bar line about every 47 blocks at 120 BPM, so loops and
        // the timeline change over often.
        settings.set (setting::timeSigNumerator, 1);

        // The engine writes its output into this buffer, and growing it inside processBlock()
        // would count as an allocation.
        hostMidi.ensureSize (2048);
    }

    /** Fills the host's buffers for the next block, and now and then starts, stops or moves its transport. */
    void prepareBlock()
    {
        hostMidi.clear();

        // A velocity of 0 or 100 makes about half of these messages releases.
        if (random.nextInt (8) == 0)
            hostMidi.addEvents (
                midi ({ press (random.nextInt (numBoxesInUse), random.nextInt (blockSize), random.nextInt (2) * 100) }),
                0, -1, 0);

        // A stop button, the second page's button and then the first page's, so later presses
        // reach the boxes in use again.
        if (random.nextInt (200) == 0)
            hostMidi.addEvents (midi ({ control (91), control (79, 1), control (89, 2) }), 0, -1, 0);

        // The transport flips about once in 500 blocks. The beat advances by one block whether or
        // not the host plays, and at times jumps back to 0.5, between two bar lines.
        playHead.playing ^= random.nextInt (500) == 0;
        playHead.beat =
            random.nextInt (300) == 0 ? 0.5 : playHead.beat + static_cast<double> (blockSize) / samplesPerBeat;
    }

    void processBlock() { processor.processBlock (hostAudio, hostMidi); }

    juce::AudioBuffer<float> hostAudio { 2 * numOutputPairs, blockSize };
    juce::MidiBuffer hostMidi;
    // The fixed seed gives the same sequence in every run, so a failing block number can be
    // reproduced.
    juce::Random random { 1 };
};

TEST (RealTime, TheAudioCallbackNeitherAllocatesNorFrees)
{
    const auto probe = countAllocations ([] { juce::MidiBuffer().ensureSize (100); });

    if (! probe)
        GTEST_SKIP() << "allocations cannot be counted here";

    // One buffer is allocated and freed here, so a count of at least 2 proves that frees are
    // counted as well.
    ASSERT_GE (*probe, 2);

    BusyInstance instance;
    auto numMessages = 0;
    auto peak = 0.0f;

    for (int block = 0; block < 4000; ++block)
    {
        // These edits allocate on purpose and stay outside the counted call. The new voice
        // replaces one that may be sounding, so the callback also has to let go of the old sample
        // without freeing it.
        if (block % 1000 == 0)
        {
            instance.context.launchpadEvents.publish ({ LaunchpadEvent::reinitialise });
            instance.context.boxes.setProperty (5, boxKey::color, block / 1000);
            instance.context.samples.setBoxVoice (3, slotOf (sine (220.0, 0.2)));

            // A static that the audio thread made on first use would then allocate too.
            fillExitHandlers();
        }

        // From then on the host hands over more than it announced, and each block is played in pieces.
        if (block == 2000)
            instance.prepare (defaultRate, BusyInstance::blockSize / 3);

        instance.prepareBlock();
        // Preparing the input is left out of the count, because only the callback is bound to this
        // rule.
        ASSERT_EQ (countAllocations ([&] { instance.processBlock(); }), 0) << "in block " << block;

        numMessages += instance.hostMidi.getNumEvents();
        peak = std::max (peak, instance.hostAudio.getMagnitude (0, BusyInstance::blockSize));
    }

    // Without these two checks an engine that did nothing would pass.
    EXPECT_GT (numMessages, 1000);
    EXPECT_GT (peak, 0.1f);
}

TEST (EngineThreads, TwoInstancesPlayWhileTheyAreEditedRestoredAndClicked)
{
    // Declared before the threads, together with the counters, so that the threads are destroyed
    // first and do not outlive what they refer to.
    std::array<BusyInstance, 2> instances;
    const auto state = instances[0].saveState();
    std::array<std::atomic<int>, 2> numBlocks {};
    std::vector<JoinedThread> audioThreads;

    for (size_t i = 0; i < instances.size(); ++i)
        audioThreads.emplace_back (
            [&instance = instances[i], &count = numBlocks[i]] (std::stop_token stop)
            {
                for (; ! stop.stop_requested(); ++count)
                {
                    instance.prepareBlock();
                    instance.processBlock();
                    std::this_thread::yield();
                }
            });

    const std::function<void (BusyInstance&, int)> actions[] {
        // The edits reach the instance through its boxes, samples, settings and player, while
        // published player and note events are shared and can reach both instances. The last edit
        // restores the state saved at the start.
        [] (auto& i, int round) { i.click (round % BusyInstance::numBoxesInUse); },
        [] (auto& i, int round) { i.context.boxes.setProperty (3, boxKey::group, 1 + round % numGroups); },
        [] (auto& i, int) { i.context.samples.setBoxVoice (3, slotOf (sine (220.0, 0.05))); },
        [] (auto& i, int round) { i.settings.set (setting::timelineActive, round % 3 != 0); },
        [] (auto& i, int) { i.processor.loopPlayer.rejoinTimeline(); },
        [] (auto& i, int) { i.processor.loopPlayer.playInGroup (4, 1, 2, true); },
        [] (auto& i, int) { i.processor.loopPlayer.stopBox (3); },
        [] (auto& i, int) { i.processor.controllerPanel.allSoundsOff(); },
        [] (auto& i, int) { i.context.launchpadEvents.publish ({ LaunchpadEvent::reinitialise }); },
        [] (auto&, int round) { publishPlayerEvent ({ round % 4 < 2 ? PlayerEvent::Start : PlayerEvent::Stop }); },
        [] (auto&, int round) {
            publishNoteEvent ({ 0, round % 2 == 0, 36, 100, 1 });
        },
        [&] (auto& i, int) { i.restoreState (state); },
    };

    for (int round = 0; round < 24; ++round)
    {
        for (const auto& action : actions)
        {
            // Even and odd rounds take turns between the instances, and halving the round gives
            // both the same series of arguments from 0 to 11.
            action (instances[static_cast<size_t> (round % 2)], round / 2);

            // The counts are taken when the lambda is made, after the edit, so both threads must
            // finish a block from then on.
            const auto bothMovedOn = [&, first = numBlocks[0].load(), second = numBlocks[1].load()]
            { return numBlocks[0] > first && numBlocks[1] > second; };

            ASSERT_TRUE (waitUntil (bothMovedOn)) << "an audio thread is stuck";
        }

        // Instances also come and go while the others play.
        if (round % 8 == 0)
            EngineRig().click (0);
    }
}
} // namespace
} // namespace quarvel::test
