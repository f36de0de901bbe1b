#include "PluginHost.h"
#include "support/Deadline.h"
#include "support/FakePlayHead.h"

#include <gmock/gmock.h>
#include <juce_audio_formats/juce_audio_formats.h>

#include <atomic>
#include <numeric>
#include <ranges>
#include <span>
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

/** Where the arranged one-shot lies in each bar, as a part of it: a quarter, or three tenths in odd bars. */
double shiftIn (int bar)
{
    return bar % 2 == 0 ? 0.25 : 0.3;
}

/** A one-bar loop at 120 BPM arranged from the first bar for so many, and a one-shot on the second output arranged
    into each of them. */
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
        timeline.add (R"({"l": [)"
                      + juce::String (bar == 0      ? 1
                                      : bar == bars ? -1
                                                    : 0)
                      + "]" + (bar < bars ? R"(, "s": [{"i": 2, "s": )" + juce::String (shiftIn (bar)) + "}]" : "")
                      + "}");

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

/** How many samples after `line` the hit near it begins, by the first sample that reaches half of its peak. A hit
    that is missing is the most negative number. */
int onsetFrom (const std::vector<float>& samples, int line)
{
    const auto near = std::span (samples).subspan ((size_t) std::max (0, line - 8), 72);
    const auto peak = std::ranges::max (near | std::views::transform ([] (float sample) { return std::abs (sample); }));
    const auto onset = std::ranges::find_if (near, [peak] (float sample) { return std::abs (sample) >= peak / 2.0f; });

    if (peak == 0.0f)
        return std::numeric_limits<int>::min();

    return std::max (0, line - 8) + (int) std::distance (near.begin(), onset) - line;
}

/** What the loop's and the one-shot's outputs played. */
struct Rendered
{
    std::vector<float> loop, oneShot;
};

/** How a host renders: at its rate, in periods, the first of them after blocks of pre-roll. */
struct Export
{
    double rate;
    int period = 512;
    std::vector<int> preRoll {};
};

struct HostRate : PluginHost
{
    /** With the one-shot's sample loaded, which a stopped transport shows; the loop waits for the first block that
        plays, as an export's does. */
    std::unique_ptr<juce::AudioPluginInstance> startPlugin (const juce::String& project, const Export& how)
    {
        head = {};
        auto plugin = createInstance();
        plugin->setNonRealtime (true);
        plugin->enableAllBuses();
        plugin->setPlayHead (&head);
        test::restoreProject (*plugin, project);
        plugin->prepareToPlay (how.rate, how.period);

        EXPECT_TRUE (test::waitUntil (
            [&] { return runBlock (*plugin, press (oneShotPad)).getMagnitude (oneShotChannel, 0, blockSize) > 0; }));

        while (runBlock (*plugin).getMagnitude (oneShotChannel, 0, blockSize) > 0)
            ;

        return plugin;
    }

    /** Renders `bars` bars on a thread of its own, as a DAW exports. A block of pre-roll is reported at time 0, as
        JUCE makes a time before the start, and at its beat rounded to ticks of 1920, as Ardour's are; what follows
        it fills the period. After pre-roll every beat is rounded so, as in Ardour's exports. The MIDI for a block
        that starts at a sample comes from `midiAt`. */
    Rendered render (juce::AudioProcessor& plugin, const Export& how,
                     const std::function<juce::MidiBuffer (int start, int length)>& midiAt = {})
    {
        const auto preRoll = std::accumulate (how.preRoll.begin(), how.preRoll.end(), 0);
        const auto end = bars * juce::roundToInt (barSeconds * how.rate);
        Rendered rendered;
        std::atomic<bool> finished = false;
        head.playing = true;

        std::thread renderer (
            [&]
            {
                auto piece = how.preRoll.begin();

                for (int start = -preRoll; start < end;)
                {
                    const auto length = piece != how.preRoll.end()                ? *piece++
                                        : start == 0 && preRoll % how.period != 0 ? how.period - preRoll % how.period
                                                                                  : how.period;
                    head.samples = std::max (0, start);
                    head.beat = start < 0 || ! how.preRoll.empty()
                                    ? std::round (start * head.bpm / 60.0 / how.rate * 1920.0) / 1920.0
                                    : start * head.bpm / 60.0 / how.rate;

                    juce::AudioBuffer<float> audio (plugin.getTotalNumOutputChannels(), length);
                    auto midi = midiAt ? midiAt (start, length) : juce::MidiBuffer();
                    plugin.processBlock (audio, midi);

                    if (start >= 0)
                        for (auto [output, channel] :
                             { std::pair (&rendered.loop, loopChannel), std::pair (&rendered.oneShot, oneShotChannel) })
                            output->insert (output->end(), audio.getReadPointer (channel),
                                            audio.getReadPointer (channel) + length);

                    start += length;
                }

                finished = true;
            });

        EXPECT_TRUE (test::waitUntil ([&] { return finished.load(); }));
        test::joinInTime (renderer, "the render");
        return rendered;
    }

    /** By how many samples each hit comes after its line: every pass, then every arranged one-shot, then the one-shot
        on each of `notes`. */
    static std::vector<int> lateness (const Rendered& rendered, double rate, const std::vector<int>& notes = {})
    {
        const auto barLength = juce::roundToInt (barSeconds * rate);
        std::vector<std::pair<const std::vector<float>*, int>> hits;

        for (int bar = 0; bar < bars; ++bar)
            hits.emplace_back (&rendered.loop, bar * barLength);

        for (int bar = 0; bar < bars; ++bar)
            hits.emplace_back (&rendered.oneShot, bar * barLength + juce::roundToInt (shiftIn (bar) * barLength));

        for (const auto note : notes)
            hits.emplace_back (&rendered.oneShot, note);

        std::vector<int> late;

        for (const auto& [output, line] : hits)
        {
            late.push_back (onsetFrom (*output, line));
        }

        return late;
    }

    test::FakePlayHead head;
};

TEST_F (HostRate, EveryHitAndEveryPassLandsOnItsSampleAtEveryRateOfTheHostAndOfTheFile)
{
    for (const auto fileRate : { 44100.0, 48000.0, 96000.0 })
    {
        const auto name = juce::String (juce::roundToInt (fileRate));
        const auto project = projectOf (writeHit ("loops/" + name + ".wav", barSeconds, fileRate),
                                        writeHit ("hits/" + name + ".wav", 0.1, fileRate));

        for (const auto hostRate : { 22050.0, 44100.0, 48000.0, 88200.0, 96000.0, 192000.0 })
        {
            SCOPED_TRACE (testing::Message() << "a file at " << fileRate << " Hz in a host at " << hostRate << " Hz");
            const Export how { .rate = hostRate };
            const auto plugin = startPlugin (project, how);

            // Presses at several places in their blocks, each in the middle of a bar.
            const auto barLength = juce::roundToInt (barSeconds * hostRate);
            const std::vector<int> notes { barLength / 2 + 1, barLength * 3 / 2 + 257, barLength * 5 / 2 + 511 };

            const auto rendered = render (*plugin, how,
                                          [&] (int start, int length)
                                          {
                                              for (const auto note : notes)
                                                  if (start <= note && note < start + length)
                                                      return press (oneShotPad, note - start);

                                              return juce::MidiBuffer();
                                          });

            EXPECT_THAT (lateness (rendered, hostRate, notes), testing::Each (0));
        }
    }
}

TEST_F (HostRate, AnExportWhosePreRollComesInRoundedBlocksPlaysEveryHitOnItsLine)
{
    // Ardour 7.3's exports take 768 samples of pre-roll, or 1008, and now and then 1,776 in two blocks, the first a
    // whole period: a beat rounded twice, which leaves the first bar line a few samples off the end of the second.
    // Once in a while the pre-roll is one whole period, and the first block begins on the first bar line.
    const auto project =
        projectOf (writeHit ("loops/hit.wav", barSeconds, 48000.0), writeHit ("hits/hit.wav", 0.1, 48000.0));

    for (const auto rate : { 44100.0, 48000.0 })
        for (const auto& preRoll :
             std::vector<std::vector<int>> { {}, { 768 }, { 1008 }, { 1024 }, { 1024, 752 }, { 1024, 1008 } })
        {
            SCOPED_TRACE (testing::Message() << rate << " Hz, pre-roll " << testing::PrintToString (preRoll));
            const Export how { .rate = rate, .period = 1024, .preRoll = preRoll };
            const auto plugin = startPlugin (project, how);
            EXPECT_THAT (lateness (render (*plugin, how), rate), testing::Each (0));
        }
}
} // namespace
} // namespace quarvel
