#include "PluginHost.h"
#include "support/Deadline.h"
#include "support/FakePlayHead.h"

#include <juce_audio_formats/juce_audio_formats.h>

#include <functional>
#include <ranges>
#include <span>
#include <thread>

// How QUARVEL follows a host's tempo, heard from outside through the built plug-in.
namespace quarvel
{
namespace
{
constexpr int loopChannel = 0, oneShotChannel = 2, hitChannel = 4;

/** Where the first bar line at or after the play head lies in a block that starts there, if it does. */
std::optional<int> barLineIn (const test::FakePlayHead& head, int numSamples, double sampleRate)
{
    const auto samples =
        (std::ceil (head.beat / head.numerator) * head.numerator - head.beat) * 60.0 / head.bpm * sampleRate;
    return samples < numSamples ? std::optional (juce::roundToInt (samples)) : std::nullopt;
}

juce::File saveWav (const juce::String& name, const juce::AudioBuffer<float>& audio, double sampleRate)
{
    const auto file = juce::File::getSpecialLocation (juce::File::userHomeDirectory).getChildFile (name);
    file.getParentDirectory().createDirectory();

    juce::WavAudioFormat wav;
    const std::unique_ptr<juce::AudioFormatWriter> writer (test::found (
        wav.createWriterFor (new juce::FileOutputStream (file), sampleRate, 2, 24, {}, 0), "no WAV writer"));
    writer->writeFromAudioSampleBuffer (audio, 0, audio.getNumSamples());
    return file;
}

/** At one level, or with `secondHalf` at another from halfway, which shows where in its audio a loop plays. */
juce::File writeWav (const juce::String& name, float value, double seconds, double sampleRate,
                     std::optional<float> secondHalf = {})
{
    juce::AudioBuffer<float> audio (2, juce::roundToInt (seconds * sampleRate));

    const auto half = audio.getNumSamples() / 2;

    for (int channel = 0; channel < 2; ++channel)
    {
        juce::FloatVectorOperations::fill (audio.getWritePointer (channel), value, half);
        juce::FloatVectorOperations::fill (audio.getWritePointer (channel, half), secondHalf.value_or (value),
                                           audio.getNumSamples() - half);
    }

    return saveWav (name, audio, sampleRate);
}

/** A sine at half of full scale, which a transposition leaves as loud. */
juce::File writeTone (const juce::String& name, double seconds, double sampleRate)
{
    juce::AudioBuffer<float> audio (2, juce::roundToInt (seconds * sampleRate));

    for (int i = 0; i < audio.getNumSamples(); ++i)
        for (int channel = 0; channel < 2; ++channel)
            audio.setSample (channel, i,
                             0.5f * std::sin (juce::MathConstants<float>::twoPi * 440.0f * (float) (i / sampleRate)));

    return saveWav (name, audio, sampleRate);
}

/** A drum-like hit on the first sample, a burst of noise that dies away within a few milliseconds, then silence. */
juce::File writeHit (const juce::String& name, double seconds, double sampleRate)
{
    juce::AudioBuffer<float> audio (2, juce::roundToInt (seconds * sampleRate));
    audio.clear();
    juce::Random random (7);
    const auto decay = 0.006 * sampleRate;

    for (int i = 0; i < juce::roundToInt (0.05 * sampleRate); ++i)
    {
        const auto sample = 0.8f * (2.0f * random.nextFloat() - 1.0f) * (float) std::exp (-i / decay);
        audio.setSample (0, i, sample);
        audio.setSample (1, i, sample);
    }

    return saveWav (name, audio, sampleRate);
}

/** One bar at 120 BPM in 4/4, in a group of its own, on the first output. */
juce::String loopBox (int id, const juce::File& file)
{
    return R"({"type": 6, "id": )" + juce::String (id) + R"(, "group": )" + juce::String (id)
           + R"(, "length": 1, "bpm": 120, "obpm": 120, "vol": 100, "out": 0, "filePath": )"
           + juce::JSON::toString (file.getFullPathName()) + "}";
}

/** A project whose arrangement plays the loop box from its first bar for so many bars. */
juce::String arrangementOf (const juce::String& loop, int bars)
{
    const auto project = juce::parseXML (test::projectWith ({ loop }, { { "bpm", 120.0 }, { "timelineActive", 1 } }));
    juce::StringArray timeline;

    for (int bar = 0; bar <= bars; ++bar)
        timeline.add (R"({"l": [)" + juce::String (bar == 0 ? 1 : bar == bars ? -1 : 0) + "]}");

    project->setAttribute ("data", project->getStringAttribute ("data").dropLastCharacters (1) + R"(, "timeline": [)"
                                       + timeline.joinIntoString (", ") + "]}");
    return project->toString();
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
        test::restoreProject (*plugin, project);
        plugin->prepareToPlay (sampleRate, blockSize);
        return plugin;
    }

    juce::AudioBuffer<float> play (juce::AudioProcessor& plugin, juce::MidiBuffer midi = {})
    {
        auto audio = runBlock (plugin, std::move (midi));
        head.advance (blockSize, sampleRate);
        return audio;
    }

    /** Renders the first output as a DAW does: on a thread of its own, while its message thread goes on, or with
        `hostRunsItsLoop` false, waits for it without running the loop. What a block is given comes from
        `beforeBlock`, which may also change the host's tempo there. */
    std::vector<float> renderOffline (juce::AudioProcessor& plugin, int numSamples,
                                      const std::function<juce::MidiBuffer (int start)>& beforeBlock,
                                      bool hostRunsItsLoop = true)
    {
        std::vector<float> rendered;
        std::atomic<bool> finished = false;
        std::thread renderer (
            [&]
            {
                while ((int) rendered.size() + blockSize <= numSamples)
                {
                    const auto audio = play (plugin, beforeBlock ((int) rendered.size()));
                    rendered.insert (rendered.end(), audio.getReadPointer (loopChannel),
                                     audio.getReadPointer (loopChannel) + blockSize);
                }

                finished = true;
            });

        if (hostRunsItsLoop)
            EXPECT_TRUE (test::waitUntil ([&] { return finished.load(); }));

        test::joinInTime (renderer, "the render");
        return rendered;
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

    const auto rendered = renderOffline (*plugin, bars * barLength,
                                         [] (int start) { return start == 0 ? press ({ 0 }) : juce::MidiBuffer(); });

    // The stretched loop fills each of the host's bars, from the bar line on.
    for (int bar = 0; bar + 1 < bars; ++bar)
    {
        const auto* samples = rendered.data() + bar * barLength;
        EXPECT_GT (std::abs (samples[0]), 0.2f) << bar;
        EXPECT_GT (std::abs (samples[barLength - 960]), 0.2f) << bar << ": the loop at its old length would be over";
    }
}

TEST_F (HostTempo, AnExportFromAHostThatRunsNoMessageLoopPlaysTheRestoredProject)
{
    // A host that hands the plug-in its run loop, as Ardour 8 does to every instance and any host to a window, becomes
    // its message thread. This one restores and prepares there, then renders a bar with its loop converted to the
    // host's tempo, without ever running the loop: a headless export.
    head.bpm = 100.0;
    head.playing = true;
    const auto loop = writeWav ("loops/bar.wav", 0.25f, 2.0, sampleRate);
    const auto plugin = createInstance();
    plugin->setNonRealtime (true);
    plugin->enableAllBuses();
    plugin->setPlayHead (&head);
    const auto window = openWindow (*plugin);

    test::restoreProject (*plugin, test::projectWith ({ loopBox (1, loop) }, { { "bpm", 120.0 } }));
    plugin->prepareToPlay (sampleRate, blockSize);

    const auto barLength = juce::roundToInt (4 * 60.0 / 100.0 * sampleRate);
    const auto rendered = renderOffline (
        *plugin, barLength, [] (int start) { return start == 0 ? press ({ 0 }) : juce::MidiBuffer(); }, false);

    EXPECT_GT (std::abs (rendered[480]), 0.2f) << "the loop plays from the first bar line";
    EXPECT_GT (std::abs (rendered[(size_t) barLength - 960]), 0.2f) << "at the host's tempo";

    // Once the host runs its loop again, the plug-in answers there.
    EXPECT_TRUE (test::waitUntil ([&] { return savedProject (*plugin)->getDoubleAttribute ("bpm") == 100.0; }));
}

TEST_F (HostTempo, AnOfflineRenderGoesOnWithItsLoopsAtTheNewTempoFromTheBlockOfAChange)
{
    struct Change
    {
        int at;
        bool inSecondHalf; // of the loop's audio, where the change finds it
    };

    // Halfway through the second bar, and a block into the third, as a host may report a change on a bar line. That
    // bar ends at the new tempo, and one more follows at it.
    const auto slowBar = juce::roundToInt (4 * 60.0 / 90.0 * sampleRate);
    const auto loop = writeWav ("loops/bar.wav", 0.25f, 2.0, sampleRate, 0.5f);

    for (const auto change :
         { Change { 3 * (int) sampleRate, true }, Change { 4 * (int) sampleRate + blockSize, false } })
    {
        SCOPED_TRACE (change.at);
        head = {};
        std::vector<int> barLines;
        const auto plugin = startPlugin (test::projectWith ({ loopBox (1, loop) }, { { "bpm", 120.0 } }), true);

        const auto rendered = renderOffline (*plugin, change.at + 2 * slowBar,
                                             [&] (int start)
                                             {
                                                 if (start >= change.at)
                                                     head.bpm = 90.0;

                                                 if (const auto barLine = barLineIn (head, blockSize, sampleRate))
                                                     barLines.push_back (start + *barLine);

                                                 return start == 0 ? press ({ 0 }) : juce::MidiBuffer();
                                             });

        const auto firstSound = std::ranges::find_if (rendered, [] (float sample) { return sample != 0.0f; });
        ASSERT_NE (firstSound, rendered.end());
        EXPECT_LT (std::distance (rendered.begin(), firstSound), blockSize);

        size_t longestGap = 0;

        for (auto sample = firstSound; sample != rendered.end();)
        {
            const auto gapEnd = std::find_if (sample, rendered.end(), [] (float value) { return value != 0.0f; });
            longestGap = std::max (longestGap, (size_t) std::distance (sample, gapEnd));
            sample = std::find (gapEnd, rendered.end(), 0.0f);
        }

        EXPECT_LT (longestGap, (size_t) blockSize);

        const auto slowBarLine = *std::ranges::find_if (barLines, [&] (int barLine) { return barLine > change.at; });
        ASSERT_LT (slowBarLine + slowBar, (int) rendered.size());
        const auto level = [&] (int sample) { return std::abs (rendered[(size_t) sample]); };
        const auto isInSecondHalf = [&] (int sample) { return level (sample) > 0.4f; };

        // The loop goes on as far into its audio as the transport is into the bar, and starts again on the bar line.
        EXPECT_EQ (isInSecondHalf (change.at + 2 * blockSize), change.inSecondHalf)
            << "the position in the bar is kept";
        EXPECT_TRUE (isInSecondHalf (slowBarLine - 960)) << "the bar of the change plays to its end";
        EXPECT_FALSE (isInSecondHalf (slowBarLine + 960));
        EXPECT_GT (level (slowBarLine + 960), 0.2f);
        EXPECT_TRUE (isInSecondHalf (slowBarLine + slowBar - 960))
            << "a loop at the old tempo would be over before the bar is";
    }
}

TEST_F (HostTempo, AnOfflineRenderThroughARampHasItsLoopsSilentAsLiveAndConvertsThemWhereItEnds)
{
    struct Ramp
    {
        double bpmPerBlock;
        int conversionsPerLoop; // A whole new tempo in the ramp's first block could have been a step.
    };

    // From a second in, a new tempo in each block, as hosts report a ramp, up to 140.
    constexpr int rampStart = 48000;
    constexpr double lastBpm = 140.0;
    const auto beatAtLastTempo = juce::roundToInt (60.0 / lastBpm * sampleRate);
    const juce::StringArray loops { loopBox (1, writeWav ("loops/1.wav", 0.25f, 2.0, sampleRate)),
                                    loopBox (2, writeWav ("loops/2.wav", 0.25f, 2.0, sampleRate)) };
    const auto cache =
        juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory).getChildFile ("QUARVEL/cache");

    for (const auto ramp : { Ramp { 1.0, 2 }, Ramp { 0.5, 1 } })
    {
        SCOPED_TRACE (ramp.bpmPerBlock);
        head = {};
        cache.deleteRecursively();
        const auto plugin = startPlugin (test::projectWith (loops, { { "bpm", 120.0 } }), true);
        const auto rampEnd = rampStart + juce::roundToInt ((lastBpm - 120.0) / ramp.bpmPerBlock) * blockSize;

        const auto rendered = renderOffline (
            *plugin, rampEnd + 3 * beatAtLastTempo,
            [&] (int start)
            {
                if (start >= rampStart)
                    head.bpm = std::min (lastBpm, 120.0 + ramp.bpmPerBlock * (1 + (start - rampStart) / blockSize));

                return start == 0 ? press ({ 0, 1 }) : juce::MidiBuffer();
            });

        const auto peak = [&] (int from, int to)
        {
            const auto range = std::span (rendered).subspan ((size_t) from, (size_t) (to - from));
            return std::ranges::max (range | std::views::transform ([] (float sample) { return std::abs (sample); }));
        };

        // Silent from the second block of the ramp until the tempo has held for a beat, and then at once at the end.
        EXPECT_GT (peak (rampStart - 960, rampStart), 0.4f);
        EXPECT_EQ (peak (rampStart + 2 * blockSize + 960, rampEnd + beatAtLastTempo - blockSize), 0.0f);
        EXPECT_GT (peak (rampEnd + beatAtLastTempo + 2 * blockSize, (int) rendered.size()), 0.4f);

        EXPECT_EQ (cache.getNumberOfChildFiles (juce::File::findFiles), 2 * ramp.conversionsPerLoop);
        EXPECT_EQ (savedProject (*plugin)->getDoubleAttribute ("bpm"), lastBpm);
    }
}

/** A host's tempo from the second bar line on (beat 8): the same, a step, or a ramp over two bars that it reports as
    Ardour 7 does, at its first tempo until it ends. Ardour's beats are whole ticks of 1920 to the beat. */
struct TempoMap
{
    double toBpm;
    bool ramps;

    static constexpr double fromBpm = 120.0, changeBeat = 8.0, rampBeats = 8.0;

    double rampSlope() const { return (toBpm - fromBpm) / rampBeats; } // BPM per beat
    double rampSeconds() const { return std::log (toBpm / fromBpm) * 60.0 / rampSlope(); }

    double beatAt (double seconds) const
    {
        const auto changeSeconds = changeBeat * 60.0 / fromBpm;
        const auto after = seconds - changeSeconds;

        if (after <= 0.0)
            return seconds * fromBpm / 60.0;

        if (! ramps)
            return changeBeat + after * toBpm / 60.0;

        if (after < rampSeconds())
            return changeBeat + fromBpm / rampSlope() * (std::exp (rampSlope() * after / 60.0) - 1.0);

        return changeBeat + rampBeats + (after - rampSeconds()) * toBpm / 60.0;
    }

    double reportedBpm (double seconds) const
    {
        const auto beat = beatAt (seconds);
        return beat < changeBeat || (ramps && beat < changeBeat + rampBeats) ? fromBpm : toBpm;
    }

    double secondsOf (double beat) const
    {
        double low = 0.0, high = 1000.0;

        for (int i = 0; i < 60; ++i)
            (beatAt ((low + high) / 2.0) < beat ? low : high) = (low + high) / 2.0;

        return high;
    }
};

TEST_F (HostTempo, ALoopJoinsItsPassesOnEachBarLineAfterATempoStepAndARamp)
{
    struct Case
    {
        const char* name;
        TempoMap tempo;
        bool isHit;
    };

    // A sustained tone shows every hole, and where each pass begins against the bar line. A drum hit on the downbeat
    // shows where its attack lands, and any of it smeared ahead of the line.
    const auto tone = writeTone ("loops/tone.wav", 2.0, sampleRate);
    const auto hit = writeHit ("loops/hit.wav", 2.0, sampleRate);
    const auto rampEndBeat = TempoMap::changeBeat + TempoMap::rampBeats;
    const auto millisecond = juce::roundToInt (0.001 * sampleRate);

    for (const auto& [name, tempo, isHit] :
         { Case { "unconverted", { 120.0, false }, false }, Case { "to 100", { 100.0, false }, false },
           Case { "to 90", { 90.0, false }, false }, Case { "ramp to 90", { 90.0, true }, false },
           Case { "hit, unconverted", { 120.0, false }, true }, Case { "hit to 100", { 100.0, false }, true },
           Case { "hit to 90", { 90.0, false }, true }, Case { "hit, ramp to 90", { 90.0, true }, true } })
    {
        SCOPED_TRACE (name);
        head = {};
        const auto plugin =
            startPlugin (test::projectWith ({ loopBox (1, isHit ? hit : tone) }, { { "bpm", 120.0 } }), true);
        const auto sampleOf = [&] (double beat) { return juce::roundToInt (tempo.secondsOf (beat) * sampleRate); };

        const auto rendered = renderOffline (*plugin, sampleOf (rampEndBeat + 16.0),
                                             [&] (int start)
                                             {
                                                 const auto seconds = start / sampleRate;
                                                 head.beat = std::round (tempo.beatAt (seconds) * 1920.0) / 1920.0;
                                                 head.bpm = tempo.reportedBpm (seconds);
                                                 return start == 0 ? press ({ 0 }) : juce::MidiBuffer();
                                             });

        const auto isSilent = [&] (int sample) { return std::abs (rendered[(size_t) sample]) < 1.0e-4f; };
        const auto peak = [&] (int from, int to)
        {
            const auto range = std::span (rendered).subspan ((size_t) from, (size_t) (to - from));
            return std::ranges::max (range | std::views::transform ([] (float sample) { return std::abs (sample); }));
        };

        for (double beat = 4.0; beat < rampEndBeat + 16.0; beat += 4.0)
        {
            if (tempo.ramps && beat > TempoMap::changeBeat && beat <= rampEndBeat)
                continue; // silent, as below

            const auto line = sampleOf (beat);

            if (isHit)
            {
                // Half of the hit's level within a millisecond of the line, and nothing 40 dB below it earlier.
                const auto level = peak (line - 20 * millisecond, line + 20 * millisecond);
                auto half = line - 20 * millisecond;

                while (std::abs (rendered[(size_t) half]) < level / 2.0f)
                    ++half;

                EXPECT_GT (level, 0.4f) << "at beat " << beat;
                EXPECT_LE (std::abs (half - line), millisecond) << "at beat " << beat;
                EXPECT_LT (peak (line - 20 * millisecond, line - millisecond), level / 100.0f) << "at beat " << beat;
                continue;
            }

            int hole = 0, longestHole = 0;

            for (int sample = line - 480; sample < line + 480; ++sample)
                longestHole = std::max (longestHole, hole = isSilent (sample) ? hole + 1 : 0);

            auto sound = line;

            while (sound < line + 480 && std::abs (rendered[(size_t) sound]) < 0.01f)
                ++sound;

            EXPECT_LE (longestHole, 1) << "at beat " << beat;
            EXPECT_LE (sound - line, millisecond) << "at beat " << beat;
        }

        if (tempo.ramps)
        {
            // Silent once the host's beats have left the loop's tempo, within a beat, until the ramp has ended.
            const auto range = std::span (rendered).subspan ((size_t) sampleOf (TempoMap::changeBeat + 1.0),
                                                             (size_t) (sampleOf (rampEndBeat) - sampleOf (9.0)));
            EXPECT_TRUE (std::ranges::all_of (range, [] (float sample) { return sample == 0.0f; }));
        }
    }
}

TEST_F (HostTempo, AnExportThatBeginsWithARoundedPreRollBlockHasEveryPassOfAnArrangedLoopOnItsBarLine)
{
    // Ardour's exports begin with a block of pre-roll that ends where the file begins, reported at time 0, as JUCE
    // makes a time before the start, and at a beat rounded to ticks of 1920, then the rest of the period at 0. Its
    // exports without a window take 768 samples of pre-roll, those from its window 1008, and Lua's none. Every beat
    // after is rounded as well.
    constexpr int period = 1024, bars = 3;
    const auto barSamples = juce::roundToInt (4 * 60.0 / 120.0 * sampleRate);
    const auto halves = writeWav ("loops/halves.wav", 0.25f, 2.0, sampleRate, 0.5f);

    for (const auto preRoll : { 0, 768, 1008 })
    {
        SCOPED_TRACE (preRoll);
        head = {};
        const auto plugin = startPlugin (arrangementOf (loopBox (1, halves), bars), true);
        plugin->prepareToPlay (sampleRate, period);

        std::vector<float> exported;
        std::atomic<bool> finished = false;
        std::thread renderer (
            [&]
            {
                for (juce::int64 start = -preRoll; start < bars * barSamples;)
                {
                    const auto length = start < 0 ? preRoll : start == 0 ? period - preRoll : period;
                    head.samples = std::max<juce::int64> (0, start);
                    head.beat = std::round (start * head.bpm / 60.0 / sampleRate * 1920.0) / 1920.0;

                    juce::AudioBuffer<float> audio (plugin->getTotalNumOutputChannels(), length);
                    juce::MidiBuffer midi;
                    plugin->processBlock (audio, midi);

                    if (start >= 0)
                        exported.insert (exported.end(), audio.getReadPointer (loopChannel),
                                         audio.getReadPointer (loopChannel) + length);

                    start += length;
                }

                finished = true;
            });

        EXPECT_TRUE (test::waitUntil ([&] { return finished.load(); }));
        test::joinInTime (renderer, "the export");

        // Each pass steps from its first half to its second halfway through its bar.
        for (int bar = 0; bar < bars; ++bar)
        {
            const auto start = bar * barSamples;
            const auto middle = (std::abs (exported[(size_t) (start + barSamples / 4)])
                                 + std::abs (exported[(size_t) (start + barSamples * 3 / 4)]))
                                / 2.0f;
            auto step = start + barSamples / 4;

            while (step < start + barSamples && std::abs (exported[(size_t) step]) < middle)
                ++step;

            EXPECT_EQ (step - start, barSamples / 2) << "in bar " << bar + 1;
        }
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
    const auto rejoined = (int) std::distance (
        afterChange.begin(), std::ranges::find_if (afterChange, [] (float sample) { return sample != 0.0f; }));

    while ((int) afterChange.size() < rejoined + barLength)
        listen();

    // However long the conversion took, the loops are silent until it has ended and come back on a bar line.
    ASSERT_FALSE (barLines.empty());
    const auto rejoinedOn =
        *std::ranges::min_element (barLines, {}, [rejoined] (int barLine) { return std::abs (barLine - rejoined); });
    EXPECT_NEAR (rejoined, rejoinedOn, 1.0);
    EXPECT_GT (rejoined, 0) << "held while converting";
    EXPECT_GT (std::abs (afterChange[(size_t) (rejoinedOn + barLength - 960)]), 0.7f)
        << "a loop at the old tempo would be over before the bar is";

    EXPECT_GT (oneShotsPressed, 8);
    EXPECT_EQ (oneShotsHeard, oneShotsPressed);
}

TEST_F (HostTempo, ALoopWhoseSampleIsLoadedAfterItsBarLineComesInAtOnce)
{
    // The loop's transposition takes seconds, while a host that runs faster than real time passes its bar line at
    // once. The one-shot's transposition is twice as long, and converted beside the loop's, so it sounds only after
    // the loop has its sample, even on a machine busy with other work; the hit on its own shows when the project is
    // there.
    const auto longFile = writeTone ("loops/long.wav", 15.0, sampleRate);
    const auto longerFile = writeTone ("hits/longer.wav", 30.0, sampleRate);
    const auto hit = writeWav ("hits/hit.wav", 0.5f, 0.2, sampleRate);
    const auto loop = loopBox (1, longFile).replace ("{", R"({"transpose": 2, )");
    const auto twin = oneShotBox (2, longerFile).replace ("{", R"({"transpose": 2, )");
    const auto alone = oneShotBox (3, hit).replace (R"("out": 1)", R"("out": 2)");
    const auto plugin = startPlugin (test::projectWith ({ loop, twin, alone }, { { "bpm", 120.0 } }));

    head.playing = false;
    ASSERT_TRUE (
        test::waitUntil ([&] { return play (*plugin, press ({ 2 })).getMagnitude (hitChannel, 0, blockSize) > 0; }));

    head = {};
    head.playing = true;
    const auto barLength = juce::roundToInt (4 * 60.0 / head.bpm * sampleRate);
    const auto pressedAt = barLength / 4;
    std::vector<float> loopOutput, twinOutput;

    ASSERT_TRUE (test::waitUntil (
        [&]
        {
            // The one-shot is pressed in every block, so that it sounds from the first that has its sample.
            const auto start = (int) loopOutput.size();
            auto midi = press ({ 1 });

            if (start <= pressedAt && pressedAt < start + blockSize)
                midi.addEvents (press ({ 0 }, pressedAt - start), 0, -1, 0);

            const auto audio = play (*plugin, midi);
            loopOutput.insert (loopOutput.end(), audio.getReadPointer (loopChannel),
                               audio.getReadPointer (loopChannel) + blockSize);
            twinOutput.insert (twinOutput.end(), audio.getReadPointer (oneShotChannel),
                               audio.getReadPointer (oneShotChannel) + blockSize);
            const auto twinSounded = std::ranges::find_if (twinOutput, [] (float sample) { return sample != 0.0f; });
            return std::distance (twinSounded, twinOutput.end()) > barLength;
        }));

    const auto firstSound = [] (const std::vector<float>& samples) {
        return (int) std::distance (samples.begin(),
                                    std::ranges::find_if (samples, [] (float s) { return s != 0.0f; }));
    };

    EXPECT_GE (firstSound (loopOutput), barLength) << "not before its bar line";
    // On its bar line, should it have been loaded by then, give or take the tone's first samples near zero.
    const auto slack = juce::roundToInt (0.01 * sampleRate);
    EXPECT_LE (firstSound (loopOutput), std::max (barLength + slack, firstSound (twinOutput)))
        << "the loop waited for the next bar line, although its sample was there";
}
} // namespace
} // namespace quarvel
