#include "PluginHost.h"
#include "support/FakePlayHead.h"

#include <juce_audio_formats/juce_audio_formats.h>

#include <thread>

// How QUARVEL follows a host's tempo, heard from outside through the built plug-in.
namespace quarvel
{
namespace
{
constexpr int loopChannel = 0, oneShotChannel = 2;

/** Where the first bar line at or after the play head lies in a block that starts there, if it does. */
std::optional<int> barLineIn (const test::FakePlayHead& head, int numSamples, double sampleRate)
{
    const auto samples =
        (std::ceil (head.beat / head.numerator) * head.numerator - head.beat) * 60.0 / head.bpm * sampleRate;
    return samples < numSamples ? std::optional (juce::roundToInt (samples)) : std::nullopt;
}

juce::File writeWav (const juce::String& name, float value, double seconds, double sampleRate)
{
    const auto file = juce::File::getSpecialLocation (juce::File::userHomeDirectory).getChildFile (name);
    file.getParentDirectory().createDirectory();

    juce::AudioBuffer<float> audio (2, juce::roundToInt (seconds * sampleRate));

    for (int channel = 0; channel < 2; ++channel)
        juce::FloatVectorOperations::fill (audio.getWritePointer (channel), value, audio.getNumSamples());

    juce::WavAudioFormat wav;
    const std::unique_ptr<juce::AudioFormatWriter> writer (
        wav.createWriterFor (new juce::FileOutputStream (file), sampleRate, 2, 24, {}, 0));
    writer->writeFromAudioSampleBuffer (audio, 0, audio.getNumSamples());
    return file;
}

/** One bar at 120 BPM in 4/4, in a group of its own, on the first output. */
juce::String loopBox (int id, const juce::File& file)
{
    return R"({"type": 6, "id": )" + juce::String (id) + R"(, "group": )" + juce::String (id)
           + R"(, "length": 1, "bpm": 120, "obpm": 120, "vol": 100, "out": 0, "filePath": )"
           + juce::JSON::toString (file.getFullPathName()) + "}";
}

/** On the second output. */
juce::String oneShotBox (int id, const juce::File& file)
{
    return R"({"type": 5, "id": )" + juce::String (id) + R"(, "vol": 100, "out": 1, "filePath": )"
           + juce::JSON::toString (file.getFullPathName()) + "}";
}

/** The controller's note for a pad of the first page. */
juce::MidiBuffer press (std::initializer_list<int> pads, int sample = 0)
{
    juce::MidiBuffer midi;

    for (const auto pad : pads)
        midi.addEvent (juce::MidiMessage::noteOn (1, 10 * (8 - pad / 8) + pad % 8 + 1, 1.0f), sample);

    return midi;
}

struct HostTempo : PluginHost
{
    HostTempo()
    {
        // The shortest wait for a tempo to hold keeps the test short.
        const auto config = juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory)
                                .getChildFile ("QUARVEL/config.ini");
        config.create();
        config.replaceWithText ("autoConvertDelay=1");
    }

    std::unique_ptr<juce::AudioPluginInstance> startPlugin (const juce::String& project, bool offline = false)
    {
        head.playing = true;
        auto plugin = createInstance();
        plugin->setNonRealtime (offline);
        plugin->enableAllBuses();
        plugin->setPlayHead (&head);
        restoreProject (*plugin, project);
        plugin->prepareToPlay (sampleRate, blockSize);
        return plugin;
    }

    juce::AudioBuffer<float> play (juce::AudioProcessor& plugin, juce::MidiBuffer midi = {})
    {
        auto audio = runBlock (plugin, std::move (midi));
        head.advance (blockSize, sampleRate);
        return audio;
    }

    test::FakePlayHead head;
};

TEST_F (HostTempo, AHostAtTheDefaultTempoAndMetreIsFollowedFromTheFirstBlock)
{
    head.bpm = 100.0;
    const auto plugin = startPlugin (test::projectWith ({}, { { "bpm", 120.0 }, { "timeSigNumerator", 3 } }));
    play (*plugin);

    EXPECT_TRUE (test::waitUntil (
        [&]
        {
            const auto saved = savedProject (*plugin);
            return saved->getDoubleAttribute ("bpm") == 100.0 && saved->getIntAttribute ("timeSigNumerator") == 4;
        }));
}

TEST_F (HostTempo, AnOfflineRenderRightAfterARestoreHasItsLoopsConvertedAndOnTheHostsBars)
{
    constexpr int bars = 3;
    const auto barLength = juce::roundToInt (4 * 60.0 / 100.0 * sampleRate);
    head.bpm = 100.0;

    const auto loop = writeWav ("loops/bar.wav", 0.25f, 2.0, sampleRate);
    const auto plugin = startPlugin (test::projectWith ({ loopBox (1, loop) }, { { "bpm", 120.0 } }), true);

    // A DAW renders on a thread of its own, while its message thread goes on.
    juce::AudioBuffer<float> rendered (1, bars * barLength);
    std::atomic<bool> finished = false;
    std::thread renderer (
        [&]
        {
            for (int start = 0; start + blockSize <= rendered.getNumSamples(); start += blockSize)
                rendered.copyFrom (0, start, play (*plugin, start == 0 ? press ({ 0 }) : juce::MidiBuffer()),
                                   loopChannel, 0, blockSize);

            finished = true;
        });

    EXPECT_TRUE (test::waitUntil ([&] { return finished.load(); }));
    renderer.join();

    // The stretched loop fills each of the host's bars, from a fade-in of a few samples on the bar line.
    for (int bar = 0; bar + 1 < bars; ++bar)
    {
        const auto* samples = rendered.getReadPointer (0, bar * barLength);
        EXPECT_EQ (samples[0], 0.0f) << bar;
        EXPECT_GT (std::abs (samples[480]), 0.2f) << bar;
        EXPECT_GT (std::abs (samples[barLength - 960]), 0.2f) << bar << ": the loop at its old length would be over";
    }
}

TEST_F (HostTempo, ATempoChangeWhilePlayingSilencesOnlyTheLoopsUntilTheyRejoinOnABarLine)
{
    juce::StringArray boxes;

    for (int id = 1; id <= 8; ++id)
        boxes.add (loopBox (id, writeWav ("loops/" + juce::String (id) + ".wav", 0.1f, 2.0, sampleRate)));

    for (int id = 9; id <= 12; ++id)
        boxes.add (oneShotBox (id, writeWav ("hits/" + juce::String (id) + ".wav", 0.5f, 0.2, sampleRate)));

    const auto plugin = startPlugin (test::projectWith (boxes, { { "bpm", 120.0 } }));

    // Every eighth block presses a one-shot, each in turn, which has to be heard where it was pressed.
    constexpr int pressedAt = 100;
    int blocks = 0, oneShotsPressed = 0, oneShotsHeard = 0;
    const auto playAndPress = [&] (juce::MidiBuffer midi = {})
    {
        const auto pressesOneShot = ++blocks % 8 == 0;

        if (pressesOneShot)
            midi.addEvents (press ({ 8 + oneShotsPressed++ % 4 }, pressedAt), 0, -1, 0);

        auto audio = play (*plugin, midi);
        oneShotsHeard += pressesOneShot && audio.getSample (oneShotChannel, pressedAt + 1) != 0.0f;
        return audio;
    };

    ASSERT_TRUE (test::waitUntil ([&] { return playAndPress().getMagnitude (oneShotChannel, 0, blockSize) > 0; }))
        << "the samples have loaded";
    oneShotsPressed = oneShotsHeard = 0;
    playAndPress (press ({ 0, 1, 2, 3, 4, 5, 6, 7 }));
    ASSERT_TRUE (test::waitUntil ([&] { return playAndPress().getSample (loopChannel, 0) > 0.7f; }));

    head.bpm = 90.0;
    ASSERT_TRUE (test::waitUntil (
        [&]
        {
            playAndPress();
            return savedProject (*plugin)->getDoubleAttribute ("bpm") == 90.0;
        }));

    // A block to take the change and one for the loops to fade out; then they are silent until they rejoin.
    playAndPress();
    playAndPress();
    std::vector<float> afterChange;
    std::vector<int> barLines;
    const auto listen = [&]
    {
        if (const auto barLine = barLineIn (head, blockSize, sampleRate))
            barLines.push_back ((int) afterChange.size() + *barLine);

        const auto audio = playAndPress();
        afterChange.insert (afterChange.end(), audio.getReadPointer (loopChannel),
                            audio.getReadPointer (loopChannel) + blockSize);
    };

    ASSERT_TRUE (test::waitUntil (
        [&]
        {
            listen();
            return afterChange.back() != 0.0f;
        }));

    const auto barLength = juce::roundToInt (4 * 60.0 / 90.0 * sampleRate);

    while ((int) afterChange.size() < barLines.back() + barLength)
        listen();

    const auto rejoined = (int) std::distance (
        afterChange.begin(), std::ranges::find_if (afterChange, [] (float sample) { return sample != 0.0f; }));
    EXPECT_NEAR (rejoined, barLines.back(), 1.0);
    EXPECT_GT (barLines.size(), 1u) << "silent for at least a bar";
    EXPECT_GT (std::abs (afterChange[(size_t) (barLines.back() + barLength - 960)]), 0.7f)
        << "a loop at the old tempo would be over before the bar is";

    EXPECT_GT (oneShotsPressed, 8);
    EXPECT_EQ (oneShotsHeard, oneShotsPressed);
}
} // namespace
} // namespace quarvel
