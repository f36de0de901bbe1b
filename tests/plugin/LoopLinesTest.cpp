#include "ProjectRig.h"

#include <gmock/gmock.h>

#include <functional>

// Every way a loop starts, repeats, ends or is handed over, heard as it leaves the processor: each downbeat on its bar
// line, no hole where passes join, and nothing of a pass that nobody asked for.
namespace quarvel::test
{
namespace
{
constexpr int bar = samplesPerBar;
constexpr float burstLevel = 0.8f, toneLevel = 0.05f;

/** A loop's audio: a sharp burst of 240 samples on its downbeat, over a quiet tone that runs through every join. */
juce::AudioBuffer<float> burstAndTone (int numSamples)
{
    juce::AudioBuffer<float> audio (2, numSamples);
    constexpr double twoPi = juce::MathConstants<double>::twoPi;

    for (int i = 0; i < numSamples; ++i)
    {
        // Whole cycles of the tone fill the audio, so that a pass's end meets its start.
        const auto tone = toneLevel * std::sin (twoPi * 480.0 * i / numSamples);
        const auto burst = i < 240 ? burstLevel * std::cos (twoPi * 2000.0 * i / defaultRate) : 0.0;

        for (int channel = 0; channel < 2; ++channel)
            audio.setSample (channel, i, static_cast<float> (tone + burst));
    }

    return audio;
}

/** A hit of 100 samples over a loud tone, in whole cycles: a downbeat that rises far less over what ends before it
    than a drum over silence. */
juce::AudioBuffer<float> hitOverTone (int numSamples)
{
    juce::AudioBuffer<float> audio (2, numSamples);

    for (int i = 0; i < numSamples; ++i)
        for (int channel = 0; channel < 2; ++channel)
            audio.setSample (
                channel, i,
                static_cast<float> (0.25 * std::sin (juce::MathConstants<double>::twoPi * 750.0 * i / numSamples)
                                    + (i < 100 ? 0.9 : 0.0)));

    return audio;
}

/** How a loop is made: as it is, or converted from another tempo or pitch. */
struct Conversion
{
    const char* name;
    double tempoRatio = 1.0;
    int transpose = 0;
};

constexpr Conversion asRecorded { "as recorded" }, converted { "at a tempo ratio of 1.25", 1.25 };

struct LoopRig : ProjectRig
{
    LoopRig() { blockSizes = { 512, 1023, 64 }; }

    /** A loop box in group 1, from a file of `barsOfAudio` bars after conversion. */
    void addLoop (int id, const Conversion& conversion, double barsOfAudio = 1.0, int lengthBars = 1, int bpm = 120,
                  const std::function<juce::AudioBuffer<float> (int)>& makeAudio = burstAndTone)
    {
        const auto barSamples = 4 * 60 * defaultRate / bpm;
        const auto fileSamples = juce::roundToInt (barsOfAudio * barSamples / conversion.tempoRatio);

        // Each file new, so that no conversion of another comes back from the cache.
        static int filesWritten = 0;
        const auto file =
            writeAudio (inHome ("loops/" + juce::String (++filesWritten) + ".wav"), makeAudio (fileSamples));
        juce::String keys =
            R"("type": 6, "group": 1, "bpm": )" + juce::String (bpm) + R"(, "length": )" + juce::String (lengthBars);

        if (conversion.tempoRatio != 1.0)
            keys << R"(, "obpm": )" << bpm * conversion.tempoRatio << R"(, "tempoRatio": )" << conversion.tempoRatio;

        if (conversion.transpose != 0)
            keys << R"(, "transpose": )" << conversion.transpose;

        loadBox (id, file, keys);
        audio = boxSlot (context, id)->buffer;
    }

    /** Plays on, appending to what has been heard. */
    void play (int numSamples, const juce::MidiBuffer& midiIn = {})
    {
        const auto output = run (numSamples, midiIn);
        heard.insert (heard.end(), output.audio.getReadPointer (0), output.audio.getReadPointer (0) + numSamples);
    }

    void playUntil (int sample, const juce::MidiBuffer& midiIn = {}) { play (sample - (int) heard.size(), midiIn); }

    std::vector<float> heard;
    juce::AudioBuffer<float> audio; // what the last loop added plays, after any conversion
};

float peakOf (const std::vector<float>& audio, int from, int to)
{
    auto peak = 0.0f;

    for (auto i = std::max (from, 0); i < std::min (to, (int) audio.size()); ++i)
        peak = std::max (peak, std::abs (audio[(size_t) i]));

    return peak;
}

/** Where bursts begin: the first sample of each over half their level, after a stretch without one. */
std::vector<int> downbeatsIn (const std::vector<float>& audio)
{
    std::vector<int> found;
    int lastLoud = -bar;

    for (int i = 0; i < (int) audio.size(); ++i)
    {
        if (std::abs (audio[(size_t) i]) <= burstLevel / 2.0f)
            continue;

        if (i - lastLoud > 2000)
            found.push_back (i);

        lastLoud = i;
    }

    return found;
}

int longestHoleNear (const std::vector<float>& audio, int line)
{
    int hole = 0, longest = 0;

    for (int i = std::max (line - 480, 0); i < std::min (line + 480, (int) audio.size()); ++i)
        longest = std::max (longest, hole = std::abs (audio[(size_t) i]) < 1.0e-4f ? hole + 1 : 0);

    return longest;
}

/** What a row plays, and where it expects passes to begin and the sound to end. */
struct Row
{
    const char* name;
    std::function<void (LoopRig&, const Conversion&)> play;
    std::vector<int> downbeats;
    std::vector<int> joins;   // downbeats where the pass before runs right up to the line
    int silentFrom = -1;      // a line after which nothing sounds
    bool fadesBefore = false; // and before which the sound has faded out, without a click
};

/** Whether the output from a line on is a loop's audio from its start, and nothing else. */
bool passBeginsOn (const std::vector<float>& heard, const juce::AudioBuffer<float>& audio, int line)
{
    constexpr int compared = 480;

    if (line + compared > (int) heard.size())
        return false;

    for (int i = 0; i < compared; ++i)
        if (std::abs (heard[(size_t) (line + i)] - audio.getSample (0, i)) > 1.0e-4f)
            return false;

    return true;
}

void check (const Row& row, const Conversion& conversion, const LoopRig& rig)
{
    SCOPED_TRACE (std::string (row.name) + ", " + conversion.name);
    const auto& heard = rig.heard;
    const auto found = downbeatsIn (heard);
    const auto loudest = rig.audio.getMagnitude (0, 0, rig.audio.getNumSamples());

    // A conversion can smear an attack a little ahead of its line, as far as the end of the audio before it.
    EXPECT_EQ (found.size(), row.downbeats.size()) << testing::PrintToString (found);

    for (size_t pass = 0; pass < row.downbeats.size(); ++pass)
    {
        const auto line = row.downbeats[pass];

        if (pass < found.size())
        {
            EXPECT_NEAR (found[pass], line, 50) << "pass " << pass;
        }

        EXPECT_TRUE (passBeginsOn (heard, rig.audio, line)) << "pass " << pass << " does not begin on " << line;

        // The loop as loud as it is, and no more: neither the pass before nor another one on top.
        EXPECT_LT (peakOf (heard, line - 2000, line + 2000), loudest + 0.01f) << "at " << line;
    }

    for (const auto line : row.joins)
        EXPECT_LE (longestHoleNear (heard, line), 1) << "a hole at " << line;

    if (row.silentFrom >= 0)
    {
        EXPECT_LT (peakOf (heard, row.silentFrom, (int) heard.size()), 0.002f) << "sounds after " << row.silentFrom;

        if (row.fadesBefore)
        {
            EXPECT_LT (peakOf (heard, row.silentFrom - 8, row.silentFrom), 0.002f) << "clicks at " << row.silentFrom;
        }
    }
}

std::vector<int> lines (int first, int last)
{
    std::vector<int> result;

    for (auto line = first; line <= last; ++line)
        result.push_back (line * bar);

    return result;
}

void startHost (LoopRig& rig)
{
    rig.playHead.playing = true;
}

void arrange (LoopRig& rig, const juce::String& timeline)
{
    rig.setTimeline (timeline);
    rig.context.rebuildTimeline();
}

const Row rows[] {
    { "pressed in mid-bar, repeated, ended by the group's stop button",
      [] (LoopRig& rig, const Conversion& c)
      {
          rig.addLoop (1, c);
          startHost (rig);
          rig.playUntil (3 * bar + bar / 2, midi ({ press (0, 20'000) }));
          publishPlayerEvent ({ PlayerEvent::StopGroup, 1 });
          rig.playUntil (6 * bar);
      },
      lines (1, 3), lines (2, 3), 4 * bar, true },

    { "ended by the group's stop button just before the line",
      [] (LoopRig& rig, const Conversion& c)
      {
          rig.addLoop (1, c);
          startHost (rig);
          rig.playUntil (4 * bar - 300, midi ({ press (0, 20'000) }));
          publishPlayerEvent ({ PlayerEvent::StopGroup, 1 });
          rig.playUntil (6 * bar);
      },
      lines (1, 3), lines (2, 3), 4 * bar, true },

    { "ended by a stop box",
      [] (LoopRig& rig, const Conversion& c)
      {
          rig.addLoop (1, c);
          rig.setBox (2, R"({"type": 3, "group": 1})");
          startHost (rig);
          rig.playUntil (6 * bar, midi ({ press (0, 20'000), press (1, 3 * bar + 30'000) }));
      },
      lines (1, 3), lines (2, 3), 4 * bar, true },

    { "handed over to another loop of its group, then the transport stops on a line",
      [] (LoopRig& rig, const Conversion& c)
      {
          rig.addLoop (1, c);
          rig.addLoop (2, c);
          startHost (rig);
          rig.playUntil (5 * bar, midi ({ press (0, 20'000), press (1, 2 * bar + 50'000) }));
          rig.playHead.playing = false;
          rig.playUntil (7 * bar);
      },
      lines (1, 4),
      { 2 * bar, 4 * bar },
      5 * bar },

    { "on the own transport, stopped in mid-bar",
      [] (LoopRig& rig, const Conversion& c)
      {
          rig.addLoop (1, c);
          rig.playUntil (2 * bar + 10'000, midi ({ press (0, 0) }));
          publishPlayerEvent ({ PlayerEvent::Stop });
          rig.playUntil (4 * bar);
      },
      lines (0, 2), lines (1, 2), 2 * bar + 11'000 },

    { "after the host goes back in mid-pass, on the host's bars",
      [] (LoopRig& rig, const Conversion& c)
      {
          rig.addLoop (1, c);
          startHost (rig);
          rig.playUntil (166'000, midi ({ press (0, 20'000) }));
          rig.playHead.beat = 2.5; // from 6.92: the host's bar lines are now at 202000, 298000 and so on
          rig.playUntil (166'000 + 3 * bar + bar / 2);
      },
      { bar, 202'000, 202'000 + bar, 202'000 + 2 * bar, 202'000 + 3 * bar },
      { 202'000 + bar, 202'000 + 2 * bar, 202'000 + 3 * bar } },

    { "with audio shorter than its bar",
      [] (LoopRig& rig, const Conversion& c)
      {
          rig.addLoop (1, c, 60'000.0 / bar);
          startHost (rig);
          rig.playUntil (4 * bar, midi ({ press (0, 76'000) }));
      },
      lines (1, 3) },

    { "with audio shorter than its two bars",
      [] (LoopRig& rig, const Conversion& c)
      {
          rig.addLoop (1, c, 60'000.0 / bar, 2);
          startHost (rig);
          rig.playUntil (6 * bar, midi ({ press (0, 76'000) }));
      },
      { bar, 3 * bar, 5 * bar } },

    { "arranged, to its clip's end",
      [] (LoopRig& rig, const Conversion& c)
      {
          rig.addLoop (1, c);
          arrange (rig, R"([{"l": [1]}, {"l": [0]}, {"l": [-1]}, {}, {}, {}])");
          startHost (rig);
          rig.playUntil (4 * bar);
      },
      lines (0, 1), lines (1, 1), 2 * bar, true },

    { "arranged, followed by another clip on its lane",
      [] (LoopRig& rig, const Conversion& c)
      {
          rig.addLoop (1, c);
          rig.addLoop (2, c);
          arrange (rig, R"([{"l": [1]}, {"l": [0]}, {"l": [2]}, {"l": [0]}, {"l": [-1]}, {}])");
          startHost (rig);
          rig.playUntil (5 * bar);
      },
      lines (0, 3),
      { bar, 3 * bar },
      4 * bar,
      true },

    { "arranged, followed by another clip of the same loop",
      [] (LoopRig& rig, const Conversion& c)
      {
          rig.addLoop (1, c);
          arrange (rig, R"([{"l": [1]}, {"l": [0]}, {"l": [1]}, {"l": [0]}, {"l": [-1]}, {}])");
          startHost (rig);
          rig.playUntil (5 * bar);
      },
      lines (0, 3), lines (1, 3), 4 * bar, true },

    { "arranged with audio shorter than its bar",
      [] (LoopRig& rig, const Conversion& c)
      {
          rig.addLoop (1, c, 60'000.0 / bar);
          arrange (rig, R"([{"l": [1]}, {"l": [0]}, {"l": [0]}, {"l": [-1]}, {}])");
          startHost (rig);
          rig.playUntil (4 * bar);
      },
      lines (0, 2),
      {},
      3 * bar },

    { "arranged to the last bar, on the own transport",
      [] (LoopRig& rig, const Conversion& c)
      {
          rig.addLoop (1, c);
          arrange (rig, R"([{"l": [1]}, {"l": [0]}, {"l": [0]}])");
          rig.processor.loopPlayer.start();
          rig.playUntil (5 * bar);
      },
      lines (0, 2), lines (1, 2), 3 * bar, true },

    { "arranged to the end marker",
      [] (LoopRig& rig, const Conversion& c)
      {
          rig.addLoop (1, c);
          arrange (rig, R"([{"l": [1]}, {"l": [0]}, {"l": [0]}, {"l": [0]}, {}])");
          rig.settings.set (setting::timelineEnd, 2);
          rig.settings.set (setting::timelineEndActive, true);
          rig.processor.loopPlayer.start();
          rig.playUntil (4 * bar);
      },
      lines (0, 1), lines (1, 1), 2 * bar, true },

    { "arranged, cycling between the markers",
      [] (LoopRig& rig, const Conversion& c)
      {
          rig.addLoop (1, c);
          arrange (rig, R"([{"l": [1]}, {"l": [0]}, {"l": [0]}, {"l": [0]}, {}])");
          rig.settings.set (setting::timelineEnd, 2);
          rig.settings.set (setting::timelineEndActive, true);
          rig.settings.set (setting::timelineLoop, true);
          rig.processor.loopPlayer.start();
          rig.playUntil (6 * bar);
      },
      lines (0, 5), lines (1, 5) },
};

TEST (LoopLines, EveryPassBeginsOnItsLineAndNothingSoundsOfAPassThatNobodyAskedFor)
{
    for (const auto& row : rows)
    {
        for (const auto& conversion : { asRecorded, converted })
        {
            LoopRig rig;
            row.play (rig, conversion);
            check (row, conversion, rig);
        }
    }
}

TEST (LoopLines, ARenderEndsItsLoopsOnTheLastBarWithoutAClick)
{
    struct RenderRow
    {
        const char* name;
        const char* timeline;
        std::optional<int> endMarker;
        int length;
    };

    for (const auto& [name, timeline, endMarker, length] :
         { RenderRow { "a clip that ends", R"([{"l": [1]}, {"l": [0]}, {"l": [-1]}, {}, {}])", {}, 5 * bar },
           RenderRow { "a render that ends in a clip", R"([{"l": [1]}, {"l": [0]}, {"l": [0]}, {"l": [0]}])", 2,
                       2 * bar } })
    {
        for (const auto& conversion : { asRecorded, converted })
        {
            SCOPED_TRACE (std::string (name) + ", " + conversion.name);
            LoopRig rig;
            rig.addLoop (1, conversion);
            arrange (rig, timeline);

            if (endMarker)
            {
                rig.settings.set (setting::timelineEnd, *endMarker);
                rig.settings.set (setting::timelineEndActive, true);
            }

            const auto file = inHome ("render.wav");
            rig.render (file);
            const auto rendered = readAudio (file);
            EXPECT_EQ (rendered.getNumSamples(), length);

            rig.heard.assign (rendered.getReadPointer (0), rendered.getReadPointer (0) + rendered.getNumSamples());
            check ({ name, {}, lines (0, 1), lines (1, 1), 2 * bar, true }, conversion, rig);
        }
    }
}

TEST (LoopLines, ALoopAFewSamplesOffItsBarsStaysOnItsLines)
{
    // At 133 BPM a bar is 86616.5 samples, so that whole-sample audio is a little short of some bars, a little long for
    // others, and a loop that began each pass where the last one ended would drift from the lines.
    constexpr int bpm = 133, passes = 24;
    constexpr double barSamples = 4 * 60 * defaultRate / bpm;
    std::vector<int> lines;

    for (int pass = 1; pass <= passes; ++pass)
        lines.push_back (juce::roundToInt (pass * barSamples));

    for (const auto& conversion : { Conversion { "as recorded" }, Conversion { "1.1", 1.1 }, Conversion { "0.9", 0.9 },
                                    Conversion { "121/120", 121.0 / 120.0 }, Conversion { "119/120", 119.0 / 120.0 },
                                    Conversion { "up three semitones", 1.0, 3 } })
    {
        LoopRig rig;
        rig.settings.set (setting::bpm, bpm);
        rig.playHead.bpm = bpm;
        rig.addLoop (1, conversion, 1.0, 1, bpm);
        startHost (rig);
        rig.playUntil (lines.back() + juce::roundToInt (barSamples / 2), midi ({ press (0, 20'000) }));
        check ({ "repeated at 133 BPM", {}, lines, { lines.begin() + 1, lines.end() } }, conversion, rig);
    }
}
TEST (LoopLines, AStretchedHitOverAToneBeginsEveryPassOnItsLine)
{
    // The stretch smears the hit ahead of itself, which in a loop is into the end of the pass before: the hit would be
    // heard there, a little before its line, in every pass but the first.
    struct Case
    {
        Conversion conversion;
        int bars;
    };

    for (const auto& [conversion, bars] : { Case { converted, 1 }, Case { { "at a tempo ratio of 0.9", 0.9 }, 1 },
                                            Case { converted, 2 }, Case { { "up three semitones", 1.0, 3 }, 1 } })
    {
        SCOPED_TRACE (std::string (conversion.name) + ", " + std::to_string (bars) + " bars");
        const auto toneStep = static_cast<float> (0.25 * juce::MathConstants<double>::twoPi * 375.0
                                                  * std::exp2 (conversion.transpose / 12.0) / defaultRate);
        LoopRig rig;
        rig.addLoop (1, conversion, bars, bars, 120, hitOverTone);
        startHost (rig);
        rig.playUntil (8 * bar + bar / 2, midi ({ press (0, 20'000) }));

        for (auto line = bar; line < 8 * bar; line += bars * bar)
        {
            auto onset = line - 2000;

            while (std::abs (rig.heard[(size_t) onset]) < 0.6f && onset < line + 2000)
                ++onset;

            EXPECT_NEAR (onset, line, 1) << "the pass of " << line;

            // A stretch's smear is replaced by the hit as it was, without a step that the tone does not take. (A
            // transposition's is only turned down to the tone's level, which keeps it from sounding as the hit.)
            if (conversion.transpose != 0)
                continue;

            auto largestStep = 0.0f;

            for (auto i = line - 2000; i + 1 < line; ++i)
                largestStep = std::max (largestStep, std::abs (rig.heard[(size_t) i + 1] - rig.heard[(size_t) i]));

            EXPECT_LT (largestStep, 2.0f * toneStep) << "ahead of the pass of " << line;
        }
    }
}
} // namespace
} // namespace quarvel::test
