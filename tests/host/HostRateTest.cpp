#include "PluginHost.h"
#include "support/Deadline.h"
#include "support/FakePlayHead.h"

#include <gmock/gmock.h>
#include <juce_audio_formats/juce_audio_formats.h>

#include <atomic>
#include <thread>

// Where a pad's hit and a loop's passes land at each of a host's rates, whatever the rate of their files, heard from
// outside through the built plug-in.
namespace quarvel
{
namespace
{
constexpr int loopChannel = 0, oneShotChannel = 2;
constexpr int loopPad = 0, oneShotPad = 1, bars = 3;
constexpr double barSeconds = 2.0; // at 120 BPM in 4/4
constexpr float hitPeak = 0.9f;

/** A hit on the first sample that dies away within a few milliseconds, then silence. */
juce::File writeHit (const juce::String& name, double seconds, double sampleRate)
{
    juce::AudioBuffer<float> audio (2, juce::roundToInt (seconds * sampleRate));
    audio.clear();
    const auto decay = 0.002 * sampleRate;
    audio.setSample (0, 0, hitPeak);

    for (int i = 1; i < juce::roundToInt (0.03 * sampleRate); ++i)
        audio.setSample (0, i, 0.3f * (float) std::exp (-i / decay));

    audio.copyFrom (1, 0, audio, 0, 0, audio.getNumSamples());

    const auto file = juce::File::getSpecialLocation (juce::File::userHomeDirectory).getChildFile (name);
    file.getParentDirectory().createDirectory();
    juce::WavAudioFormat wav;
    const std::unique_ptr<juce::AudioFormatWriter> writer (test::found (
        wav.createWriterFor (new juce::FileOutputStream (file), sampleRate, 2, 32, {}, 0), "no WAV writer"));
    writer->writeFromAudioSampleBuffer (audio, 0, audio.getNumSamples());
    return file;
}

/** A one-bar loop at 120 BPM, arranged from the first bar for so many, and a one-shot on the second output. */
juce::String projectOf (const juce::File& loop, const juce::File& oneShot)
{
    const auto path = [] (const juce::File& file) { return juce::JSON::toString (file.getFullPathName()); };
    const auto project = juce::parseXML (test::projectWith (
        { R"({"type": 6, "id": 1, "group": 1, "length": 1, "bpm": 120, "obpm": 120, "vol": 100, "out": 0, "filePath": )"
              + path (loop) + "}",
          R"({"type": 5, "id": 2, "vol": 100, "out": 1, "filePath": )" + path (oneShot) + "}" },
        { { "bpm", 120.0 }, { "timelineActive", 1 } }));
    juce::StringArray timeline;

    for (int bar = 0; bar <= bars; ++bar)
        timeline.add (R"({"l": [)" + juce::String (bar == 0 ? 1 : bar == bars ? -1 : 0) + "]}");

    project->setAttribute ("data", project->getStringAttribute ("data").dropLastCharacters (1) + R"(, "timeline": [)"
                                       + timeline.joinIntoString (", ") + "]}");
    return project->toString();
}

juce::MidiBuffer press (int pad, int sample = 0)
{
    juce::MidiBuffer midi;
    midi.addEvent (juce::MidiMessage::noteOn (1, 10 * (8 - pad / 8) + pad % 8 + 1, 1.0f), sample);
    return midi;
}

/** The first sample from `from` on that reaches half of the hit's level, or -1. */
int onsetAfter (const std::vector<float>& samples, int from, float level)
{
    for (auto i = (size_t) std::max (0, from); i < samples.size(); ++i)
        if (std::abs (samples[i]) >= level / 2.0f)
            return (int) i;

    return -1;
}

struct HostRate : PluginHost
{
    test::FakePlayHead head;
};

TEST_F (HostRate, EveryHitAndEveryPassLandsOnItsSampleAtEveryRateOfTheHostAndOfTheFile)
{
    for (const auto fileRate : { 44100.0, 48000.0, 96000.0 })
    {
        const auto name = juce::String (juce::roundToInt (fileRate));
        const auto loop = writeHit ("loops/" + name + ".wav", barSeconds, fileRate);
        const auto oneShot = writeHit ("hits/" + name + ".wav", 0.1, fileRate);

        for (const auto hostRate : { 22050.0, 44100.0, 48000.0, 88200.0, 96000.0, 192000.0 })
        {
            SCOPED_TRACE (testing::Message() << "a file at " << fileRate << " Hz in a host at " << hostRate << " Hz");
            head = {};
            auto plugin = createInstance();
            plugin->setNonRealtime (true);
            plugin->enableAllBuses();
            plugin->setPlayHead (&head);
            test::restoreProject (*plugin, projectOf (loop, oneShot));
            plugin->prepareToPlay (hostRate, blockSize);

            // While the transport stands, the one-shot sounds once its sample is there; the loop waits for the first
            // block that plays.
            ASSERT_TRUE (test::waitUntil (
                [&] { return runBlock (*plugin, press (oneShotPad)).getMagnitude (oneShotChannel, 0, blockSize) > 0; }));

            while (runBlock (*plugin).getMagnitude (oneShotChannel, 0, blockSize) > 0)
                ;

            // Presses at several places in their blocks, each in the middle of a bar.
            const auto barLength = juce::roundToInt (barSeconds * hostRate);
            const std::vector<int> notes { barLength / 2 + 1, barLength * 3 / 2 + 257, barLength * 5 / 2 + 511 };
            std::vector<float> loopOut, oneShotOut;
            std::atomic<bool> finished = false;
            head.playing = true;

            std::thread renderer (
                [&]
                {
                    for (int start = 0; start < bars * barLength; start += blockSize)
                    {
                        juce::MidiBuffer midi;

                        for (const auto note : notes)
                            if (start <= note && note < start + blockSize)
                                midi = press (oneShotPad, note - start);

                        const auto audio = runBlock (*plugin, midi);
                        head.advance (blockSize, hostRate);
                        loopOut.insert (loopOut.end(), audio.getReadPointer (loopChannel),
                                        audio.getReadPointer (loopChannel) + blockSize);
                        oneShotOut.insert (oneShotOut.end(), audio.getReadPointer (oneShotChannel),
                                           audio.getReadPointer (oneShotChannel) + blockSize);
                    }

                    finished = true;
                });

            EXPECT_TRUE (test::waitUntil ([&] { return finished.load(); }));
            test::joinInTime (renderer, "the render");

            // Nothing sounds ahead of its sample, and the hit's full level is reached on it: the loop's passes, then
            // the one-shot's hits, each by how many samples it is late.
            std::vector<int> lateBy;
            std::vector<float> levels;

            for (const auto& [output, starts] : { std::pair (&loopOut, std::vector { 0, barLength, 2 * barLength }),
                                                  std::pair (&oneShotOut, notes) })
                for (const auto start : starts)
                {
                    lateBy.push_back (onsetAfter (*output, start - 4, hitPeak) - start);
                    levels.push_back (std::abs ((*output)[(size_t) start]));
                }

            EXPECT_THAT (lateBy, testing::Each (0));
            EXPECT_THAT (levels, testing::Each (testing::FloatNear (hitPeak, 1.0e-4f)));
        }
    }
}
} // namespace
} // namespace quarvel
