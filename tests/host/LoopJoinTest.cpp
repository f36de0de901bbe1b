#include "PluginHost.h"
#include "support/Deadline.h"
#include "support/FakePlayHead.h"

#include <juce_audio_formats/juce_audio_formats.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <thread>

// Where a loop's passes join, heard through the built plug-in while the host changes its tempo or stops: every pass on
// its line, no hole at a join, and no step that the loop's own audio does not take.
namespace quarvel
{
namespace
{
constexpr int loopChannel = 0;
constexpr float toneLevel = 0.25f, clickLevel = 0.9f, onsetLevel = 0.6f;
constexpr int clickLength = 100, period = 1024, preRoll = 768;
constexpr double cyclesPerBar = 750.0; // 375 Hz at 120 BPM

/** One bar of a loop recorded at `bpm`: a tone in whole cycles, so that its end meets its start, with a click on its
    downbeat that shows where each pass begins. */
juce::File writeLoop (const juce::String& name, double bpm, double rate)
{
    juce::AudioBuffer<float> audio (2, juce::roundToInt (4 * 60.0 / bpm * rate));
    const auto length = audio.getNumSamples();

    for (int i = 0; i < length; ++i)
    {
        const auto tone = toneLevel * std::sin (juce::MathConstants<double>::twoPi * cyclesPerBar * i / length);
        const auto click = i < clickLength ? clickLevel : 0.0f;

        for (int channel = 0; channel < 2; ++channel)
            audio.setSample (channel, i, static_cast<float> (tone + click));
    }

    const auto file = juce::File::getSpecialLocation (juce::File::userHomeDirectory).getChildFile ("loops/" + name);
    file.getParentDirectory().createDirectory();
    juce::WavAudioFormat wav;
    const std::unique_ptr<juce::AudioFormatWriter> writer (
        test::found (wav.createWriterFor (new juce::FileOutputStream (file), rate, 2, 32, {}, 0), "no WAV writer"));
    writer->writeFromAudioSampleBuffer (audio, 0, length);
    return file;
}

/** The largest step from one sample to the next of the tone at 120 BPM. */
float toneStep (double rate)
{
    return static_cast<float> (toneLevel * juce::MathConstants<double>::twoPi * cyclesPerBar / (2.0 * rate));
}

/** How a loop's audio was made: as recorded at 120 BPM, or stretched to it from 150. */
struct Recording
{
    const char* name;
    double tempoRatio;
};

constexpr Recording asRecorded { "as recorded", 1.0 }, stretched { "stretched from 150 BPM", 1.25 };

/** A one-bar loop box in group 1 on the first output, and a stop box of that group beside it. */
juce::String loopProject (const juce::File& file, const Recording& recording)
{
    juce::String loop = R"({"type": 6, "id": 1, "group": 1, "length": 1, "bpm": 120, "vol": 100, "out": 0, )";

    if (recording.tempoRatio != 1.0)
        loop << R"("obpm": )" << 120.0 * recording.tempoRatio << R"(, "tempoRatio": )" << recording.tempoRatio << ", ";

    loop << R"("filePath": )" << juce::JSON::toString (file.getFullPathName()) << "}";
    return test::projectWith ({ loop, R"({"type": 3, "id": 2, "group": 1})" }, { { "bpm", 120.0 } });
}

juce::MidiBuffer press (int pad, int sample)
{
    juce::MidiBuffer midi;
    midi.addEvent (juce::MidiMessage::noteOn (1, 10 * (8 - pad / 8) + pad % 8 + 1, 1.0f), sample);
    return midi;
}

/** A host's tempo: 120 BPM, then from `changeBeat` on another, in a step or in a ramp over two bars, which the host
    reports as Ardour 7 does, at its first tempo until it ends. Its beats are whole ticks of 1920 to the beat. */
struct TempoMap
{
    double toBpm = 120.0;
    double changeBeat = 8.0;
    bool ramps = false;

    static constexpr double fromBpm = 120.0, rampBeats = 8.0;

    double rampEndBeat() const { return changeBeat + (ramps ? rampBeats : 0.0); }
    double slope() const { return (toBpm - fromBpm) / rampBeats; }
    double rampSeconds() const { return ramps ? std::log (toBpm / fromBpm) * 60.0 / slope() : 0.0; }

    double beatAt (double seconds) const
    {
        const auto after = seconds - changeBeat * 60.0 / fromBpm;

        if (after <= 0.0 || toBpm == fromBpm)
            return seconds * fromBpm / 60.0;

        if (ramps && after < rampSeconds())
            return changeBeat + fromBpm / slope() * (std::exp (slope() * after / 60.0) - 1.0);

        return rampEndBeat() + (after - rampSeconds()) * toBpm / 60.0;
    }

    double reportedBpm (double seconds) const { return beatAt (seconds) < rampEndBeat() ? fromBpm : toBpm; }

    double secondsOf (double beat) const
    {
        double low = 0.0, high = 1000.0;

        for (int i = 0; i < 60; ++i)
            (beatAt ((low + high) / 2.0) < beat ? low : high) = (low + high) / 2.0;

        return high;
    }
};

/** How a run ends its loop, if it does: the host stops, or the stop box is pressed, so many samples before a line. */
struct Stop
{
    enum class By
    {
        nothing,
        host,
        stopBox
    };

    By by = By::nothing;
    int samplesBeforeLine = 0;
};

struct TestRun
{
    const char* name;
    TempoMap tempo;
    Stop stop;
};

/** What a run heard, and where its host's bar lines fell. */
struct Heard
{
    std::vector<float> samples;
    std::vector<int> lines;
    int stoppedAt = -1;
    int silentFrom = -1; // where a stopped loop has faded out
};

class LoopJoin : public PluginHost
{
protected:
    LoopJoin()
    {
        const auto config = juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory)
                                .getChildFile ("QUARVEL/config.ini");
        config.create();
        config.replaceWithText ("autoConvertDelay=1");
    }

    /** Plays the loop from the first bar line for `bars` bars of the host's, in blocks of `period` after a first one
        of 256, as Ardour's exports begin, and a block boundary where a host stop falls. Offline on a thread of the
        host's, as a DAW exports, after Ardour's 768 samples of pre-roll, or live on this one, where the conversion to
        a new tempo takes as long as it takes: then the run goes on until the loop has come back and played `bars`
        more. */
    Heard play (double rate, const Recording& recording, const TestRun& run, bool offline, int bars)
    {
        const auto file = writeLoop (juce::String (++filesWritten) + ".wav", 120.0 * recording.tempoRatio, rate);
        auto plugin = test::found (format.createInstanceFromDescription (*descriptions[0], rate, period));
        plugin->setNonRealtime (offline);
        plugin->enableAllBuses();
        plugin->setPlayHead (&head);
        head = {};
        head.playing = true;
        test::restoreProject (*plugin, loopProject (file, recording));
        plugin->prepareToPlay (rate, period);

        const auto lineAt = [&] (int bar) { return juce::roundToInt (run.tempo.secondsOf (4.0 * bar) * rate); };
        const auto stopLine = lineAt (3) - run.stop.samplesBeforeLine;
        const auto stopAt = run.stop.by == Stop::By::nothing ? -1 : stopLine;
        Heard heard;
        heard.stoppedAt = stopAt;

        // A fade of a few thousand samples at most, from the stop, or from the line where the stop box ends the loop.
        if (stopAt >= 0)
            heard.silentFrom = (run.stop.by == Stop::By::host ? stopAt : lineAt (3)) + 3000;

        for (int bar = 0; bar <= bars + 40; ++bar)
            heard.lines.push_back (lineAt (bar));

        // Offline, so many bars; live, until the loop has come back after the change of tempo and played as many, or
        // for a few dozen bars more.
        const auto settledBar = (int) std::ceil (run.tempo.rampEndBeat() / 4.0);
        auto cameBack = offline || stopAt >= 0;
        const auto isDone = [&]
        {
            const auto size = (int) heard.samples.size();

            if (offline || stopAt >= 0 || size < lineAt (bars))
                return size >= lineAt (bars);

            int passesBack = 0;

            for (auto bar = settledBar + 1; lineAt (bar) + clickLength < size; ++bar)
                passesBack += std::abs (heard.samples[(size_t) (lineAt (bar) + clickLength / 2)]) > onsetLevel;

            cameBack = passesBack >= bars - settledBar;
            return cameBack || lineAt ((int) heard.lines.size() - 1) < size + 4 * period;
        };

        const auto playBlock = [&]
        {
            const auto start = (int) heard.samples.size();
            auto length = start == 0 ? 256 : period;

            if (start < stopAt)
                length = std::min (length, stopAt - start);

            head.samples = start;
            head.beat = std::round (run.tempo.beatAt (start / rate) * 1920.0) / 1920.0;
            head.bpm = run.tempo.reportedBpm (start / rate);
            head.playing = ! (run.stop.by == Stop::By::host && stopAt >= 0 && start >= stopAt);

            auto midi = start == 0 ? press (0, 0) : juce::MidiBuffer();

            if (run.stop.by == Stop::By::stopBox && start <= stopAt && stopAt < start + length)
                midi.addEvents (press (1, stopAt - start), 0, -1, 0);

            juce::AudioBuffer<float> audio (plugin->getTotalNumOutputChannels(), length);
            plugin->processBlock (audio, midi);
            heard.samples.insert (heard.samples.end(), audio.getReadPointer (loopChannel),
                                  audio.getReadPointer (loopChannel) + length);
        };

        if (offline)
        {
            std::atomic<bool> finished = false;
            std::thread renderer (
                [&]
                {
                    // Reported at time 0, as JUCE makes a time before the start, and at a beat rounded to ticks.
                    head.beat = std::round (run.tempo.beatAt (-preRoll / rate) * 1920.0) / 1920.0;
                    head.bpm = run.tempo.reportedBpm (0.0);
                    juce::AudioBuffer<float> audio (plugin->getTotalNumOutputChannels(), preRoll);
                    juce::MidiBuffer midi;
                    plugin->processBlock (audio, midi);

                    while (! isDone())
                        playBlock();

                    finished = true;
                });

            EXPECT_TRUE (test::waitUntil ([&] { return finished.load(); }));
            test::joinInTime (renderer, "the export");
        }
        else
        {
            // At most a few times as fast as a live host plays, so that the conversion comes within the bars played.
            constexpr double fasterThanLive = 8.0;
            const auto started = std::chrono::steady_clock::now();
            EXPECT_TRUE (test::waitUntil (
                [&]
                {
                    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - started;

                    if ((double) heard.samples.size() / rate < fasterThanLive * elapsed.count())
                        playBlock();

                    return isDone();
                }));
        }

        plugin->releaseResources();

        // That a live loop comes back at all is HostTempo's to show; here it is every join that is heard.
        if (! cameBack)
            std::fprintf (stderr, "The loop did not come back within %d bars.\n", bars + 40);

        return heard;
    }

    test::FakePlayHead head;
    int filesWritten = 0;
};

/** Checks every line that the heard audio passes, against the loop's own audio around it. */
void checkJoins (const Heard& heard, double rate)
{
    const auto& samples = heard.samples;
    const auto size = (int) samples.size();
    const auto level = [&] (int i) { return std::abs (samples[(size_t) i]); };
    const auto maxStep = 2.0f * toneStep (rate);
    std::vector<bool> isPassStart ((size_t) size, false);
    auto checkedEnd = size;
    auto passBefore = false;

    for (const auto line : heard.lines)
    {
        if (line + 2000 >= size)
        {
            checkedEnd = std::clamp (line - 1, 0, size);
            break;
        }

        // A pass begins here when its click is heard near the line.
        auto onset = -1;

        for (int i = std::max (0, line - 2000); i < std::min (size, line + 2000) && onset < 0; ++i)
            if (level (i) > onsetLevel)
                onset = i;

        const auto passBegan = std::exchange (passBefore, onset >= 0);

        if (onset < 0)
            continue;

        SCOPED_TRACE ("the line at " + std::to_string (line));
        EXPECT_LE (std::abs (onset - line), 1) << "the pass begins at " << onset;

        for (int i = onset; i < std::min (size, line + 2000); ++i)
            isPassStart[(size_t) i] = true;

        // Where one pass follows another, the join has no hole, however early the first one ended.
        if (passBegan && (heard.stoppedAt < 0 || line < heard.stoppedAt))
        {
            int hole = 0, longest = 0;

            for (int i = line - 480; i < line + 480; ++i)
                longest = std::max (longest, hole = level (i) < 1.0e-4f ? hole + 1 : 0);

            EXPECT_LE (longest, 1) << "samples in a row without sound";
        }
    }

    // Outside each pass's first samples, where its click rises and falls, nothing steps further than the tone does.
    // Live, a loop whose sample is loaded after its bar line comes in at once, and is heard from its next line on.
    auto largest = 0.0f;
    auto largestAt = -1;
    const auto firstPass = std::ranges::find (isPassStart, true) - isPassStart.begin();

    for (auto i = std::max<std::ptrdiff_t> (1, firstPass); i < checkedEnd; ++i)
    {
        const auto step = std::abs (samples[(size_t) i] - samples[(size_t) i - 1]);

        if (! isPassStart[(size_t) i] && step > largest)
            std::tie (largest, largestAt) = std::tuple (step, i);
    }

    EXPECT_LE (largest, maxStep) << "a step at " << largestAt << " (the tone's own: " << toneStep (rate) << ")";

    if (heard.silentFrom >= 0)
    {
        auto loudest = 0.0f;

        for (int i = std::min (size, heard.silentFrom); i < size; ++i)
            loudest = std::max (loudest, level (i));

        EXPECT_LT (loudest, 1.0e-4f) << "it sounds on after its stop";
    }
}

/** One rate, live or offline: the tempo table is long, and each of its four parts runs as a test of its own. */
struct JoinPlay
{
    double rate;
    bool offline;
};

class LoopJoinThroughTempo : public LoopJoin, public ::testing::WithParamInterface<JoinPlay>
{
};

TEST_P (LoopJoinThroughTempo, EveryPassJoinsOnItsLineThroughTempoChangesAndStops)
{
    const TestRun tempoRuns[] {
        { "a step from 120 to 90 BPM at bar 4", { .toBpm = 90.0, .changeBeat = 16.0 } },
        { "a step from 120 to 90 BPM at bar 2", { .toBpm = 90.0, .changeBeat = 8.0 } },
        { "a step from 120 to 100 BPM at bar 2", { .toBpm = 100.0, .changeBeat = 8.0 } },
        { "a step from 120 to 140 BPM at bar 2", { .toBpm = 140.0, .changeBeat = 8.0 } },
        { "a ramp from 120 to 90 BPM from bar 2", { .toBpm = 90.0, .changeBeat = 8.0, .ramps = true } },
        { "a ramp from 120 to 140 BPM from bar 2", { .toBpm = 140.0, .changeBeat = 8.0, .ramps = true } },
    };
    const auto [rate, offline] = GetParam();

    for (const auto& recording : { asRecorded, stretched })
        for (const auto& run : tempoRuns)
        {
            SCOPED_TRACE (juce::String (run.name) + ", " + recording.name);
            checkJoins (play (rate, recording, run, offline, 9), rate);
        }
}

INSTANTIATE_TEST_SUITE_P (RatesLiveAndOffline, LoopJoinThroughTempo,
                          ::testing::Values (JoinPlay { 44100.0, true }, JoinPlay { 44100.0, false },
                                             JoinPlay { 48000.0, true }, JoinPlay { 48000.0, false }),
                          [] (const auto& info)
                          {
                              return std::string (info.param.offline ? "Offline" : "Live") + "At"
                                     + std::to_string (juce::roundToInt (info.param.rate));
                          });

TEST_F (LoopJoin, ALoopFadesOutWhereverItsStopFallsFromALine)
{
    for (const auto by : { Stop::By::host, Stop::By::stopBox })
        for (const auto samplesBeforeLine : { 1, 5, 47, 49, 300, 999, 48000 })
            for (const auto& recording : { asRecorded, stretched })
            {
                const TestRun run { "a stop", {}, { by, samplesBeforeLine } };
                SCOPED_TRACE (juce::String (by == Stop::By::host ? "the host stops " : "the stop box is pressed ")
                              + juce::String (samplesBeforeLine) + " samples before a line, " + recording.name);
                checkJoins (play (48000.0, recording, run, true, 5), 48000.0);
            }
}
} // namespace
} // namespace quarvel
