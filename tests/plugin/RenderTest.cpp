#include "ProjectRig.h"
#include "support/Deadline.h"
#include "support/FullDisk.h"
#include "support/Mp3Files.h"

namespace quarvel::test
{
namespace
{
constexpr double rate = 44100.0;
constexpr int fourBars = 352800;

struct Render : testing::Test, ProjectRig
{
    Render()
    {
        prepare (rate, 512);
        loadBox (1, writeAudio (inHome ("loop.wav"), sine (220.0, 2.0, rate), rate),
                 R"("type": 6, "group": 1, "length": 1, "bpm": 120)");
        loadBox (2, writeAudio (inHome ("hit.wav"), constant (0.25f, 0.1, rate), rate), R"("type": 5)");
        setTimeline (R"([{ "s": [{ "i": 2, "v": 90, "s": 0.5 }] }, { "l": [1] }, {}, { "l": [-1] }, {}, {}])");
        settings.set (setting::timelineEnd, 4);
        settings.set (setting::timelineEndActive, true);
    }
};

Found<std::unique_ptr<juce::AudioFormatReader>> readerOf (const juce::File& file,
                                                          std::source_location where = std::source_location::current())
{
    juce::AudioFormatManager formats;
    formats.registerBasicFormats();
    return { std::unique_ptr<juce::AudioFormatReader> (formats.createReaderFor (file)), "the file did not open",
             where };
}

/** The first sample of the first channel from `from` on that is louder than `level`, or -1. */
int firstAbove (const juce::AudioBuffer<float>& audio, float level, int from = 0)
{
    for (auto i = from; i < audio.getNumSamples(); ++i)
        if (std::abs (audio.getSample (0, i)) > level)
            return i;

    return -1;
}

/** A bar of a hit on every beat: a tone that begins at half of full scale and dies away. */
juce::AudioBuffer<float> beatLoop (int bpm)
{
    const auto beat = juce::roundToInt (rate * 60.0 / bpm);
    juce::AudioBuffer<float> audio (2, 4 * beat);

    for (int i = 0; i < audio.getNumSamples(); ++i)
    {
        const auto time = (i % beat) / rate;
        const auto value =
            0.5 * std::cos (juce::MathConstants<double>::twoPi * 1000.0 * time) * std::exp (-time / 0.03);
        audio.setSample (0, i, (float) value);
        audio.setSample (1, i, (float) value);
    }

    return audio;
}

juce::String outputOf (const juce::StringArray& command)
{
    juce::ChildProcess process;
    return process.start (command) ? test::outputOf (process, command[0].toStdString()).trim() : juce::String();
}
} // namespace

TEST_F (Render, PutsEveryClipWhereLivePlaybackDoes)
{
    playHead.playing = true;
    const auto live = run (fourBars).audio;
    playHead.playing = false;
    run (512);
    settings.set (setting::timelineActive, false);

    for (const auto& [format, name] : { std::pair { "WAV", "mix.wav" }, { "AIF", "mix.aiff" } })
    {
        render (inHome ("mix"), format);

        const auto reader = readerOf (inHome (name));
        ASSERT_NE (reader, nullptr) << name;
        EXPECT_EQ (reader->bitsPerSample, 24u);
        EXPECT_EQ (reader->sampleRate, rate);

        auto difference = readAudio (inHome (name));
        ASSERT_EQ (difference.getNumChannels(), 2);
        ASSERT_EQ (difference.getNumSamples(), fourBars);
        EXPECT_GT (difference.getMagnitude (fourBars / 4, fourBars / 2), 0.4f);

        for (int channel = 0; channel < 2; ++channel)
            difference.addFrom (channel, 0, live, channel, 0, fourBars, -1.0f);

        EXPECT_LT (difference.getMagnitude (0, fourBars), 1.0e-5f);
    }

    EXPECT_TRUE (alerts.isEmpty());
    EXPECT_FALSE (context.engineBusy || processor.loopPlayer.isRunning() || settings.get (setting::timelineActive));
}

TEST_F (Render, Mp3HasTheChosenBitrateForAnOutsideDecoder)
{
    const auto file = inHome ("mix.MP3");
    render (file, "MP3", 192);

    const auto report = outputOf ({ "mpg123", "--test", "--verbose", file.getFullPathName() });
    EXPECT_TRUE (report.contains ("192 kbit/s") || report.contains ("cbr192")) << report;

    // Read back as a load reads it, it is as long as the song, and its hit halfway through the first bar is on time.
    const auto mix = readAudio (file);
    EXPECT_EQ (mix.getNumSamples(), fourBars);
    EXPECT_NEAR (firstAbove (mix, 0.125f), fourBars / 8, 2);
}

TEST_F (Render, AnMp3LoopPlaysEveryHitOnTheSampleOfTheSameLoopAsAWavFile)
{
    std::vector<int> onTime;

    // The loop plays in the second and third bars, a hit on every beat.
    for (int beat = 4; beat < 12; ++beat)
        onTime.push_back (beat * fourBars / 16);

    // At the project's tempo, and stretched to it from a slower one.
    for (const auto bpm : { 120, 100 })
    {
        const auto keys = R"("type": 6, "group": 1, "length": 1, "bpm": 120)"
                          + (bpm == 120 ? juce::String()
                                        : R"(, "obpm": )" + juce::String (bpm) + R"(, "tempoRatio": )"
                                              + juce::String (bpm / 120.0, 7));
        const auto loop = beatLoop (bpm);
        const auto name = "beats " + juce::String (bpm);
        const auto wav = writeAudio (inHome (name + ".wav"), loop, rate), mp3 = inHome (name + ".mp3");
        const auto encoded = encodeMp3 (loop, { .sampleRate = rate, .kbps = 192 });
        ASSERT_TRUE (mp3.replaceWithData (encoded.getData(), encoded.getSize()));
        std::vector<int> hits[2];

        for (const auto& [source, found] : { std::pair { wav, &hits[0] }, { mp3, &hits[1] } })
        {
            loadBox (1, source, keys);
            const auto mix = inHome (source.getFileName() + ".wav");
            render (mix);
            const auto audio = readAudio (mix);

            // The hit of the first bar is quieter than the threshold.
            for (const auto beat : onTime)
                found->push_back (firstAbove (audio, 0.25f, beat - fourBars / 32));
        }

        // The stretch of a decoded MP3 differs by its coding from that of the WAV, which may move a hit by a sample.
        const auto tolerance = bpm == 120 ? 0 : 1;

        for (size_t beat = 0; beat < onTime.size(); ++beat)
            EXPECT_NEAR (hits[1][beat], hits[0][beat], tolerance) << bpm << " BPM, beat " << beat;

        if (bpm == 120)
        {
            EXPECT_EQ (hits[0], onTime); // unstretched, both are on the beats
        }
    }

    EXPECT_TRUE (alerts.isEmpty()) << alerts.joinIntoString ("\n");
}

TEST_F (Render, FollowsTheTempoOfTheLoopsAlsoAheadOfTheFirstWhetherOrNotAMarkerSaysWhereToStart)
{
    constexpr double barAt140 = 240.0 / 140.0 * rate;
    context.boxes.setProperty (1, boxKey::bpm, 140);

    for (const auto marked : { false, true })
    {
        const auto file = inHome (marked ? "marked.wav" : "unmarked.wav");
        settings.set (setting::timelineStartActive, marked);
        render (file);

        const Output mix { readAudio (file), {} };
        EXPECT_NEAR (mix.audio.getNumSamples(), 4 * barAt140, 2.0) << file.getFileName();
        EXPECT_NEAR (mix.firstSound(), barAt140 / 2, 1.0)
            << file.getFileName() << ": the hit halfway through the first bar";
    }
}

TEST_F (Render, RightAfterAHostTempoChangeHasEveryLoopAtFullLevelFromTheFirstBar)
{
    constexpr int bars = 2;
    const auto barAtNewTempo = juce::roundToInt (4 * 60.0 / 100.0 * rate);

    for (const auto& [id, level] : { std::pair { 3, 0.25f }, { 4, 0.125f } })
        loadBox (id, writeAudio (inHome ("pad" + juce::String (id) + ".wav"), constant (level, 2.0, rate), rate),
                 R"("type": 6, "length": 1, "bpm": 120, "group": )" + juce::String (id));

    setTimeline (R"([{ "l": [3, 4] }, {}, { "l": [-1, -1] }])");
    settings.set (setting::timelineEnd, bars);

    // The new tempo is taken on the next tick, and the loops would be converted to it only after the delay.
    playHead.bpm = 100.0;
    run (512);
    ASSERT_TRUE (waitUntil ([&] { return processor.tempoConversionPending.load(); }));
    render (inHome ("mix.wav"));

    // Converted first, so the render is at the project's new tempo.
    const auto mix = readAudio (inHome ("mix.wav"));
    ASSERT_EQ (mix.getNumSamples(), bars * barAtNewTempo);

    for (const auto sample : { 960, barAtNewTempo / 2, barAtNewTempo + 960, bars * barAtNewTempo - 960 })
        EXPECT_NEAR (mix.getSample (0, sample), 0.375f, 0.02f) << sample;

    EXPECT_EQ (context.boxes.box (3).bpm (0), 100);
    EXPECT_TRUE (alerts.isEmpty());
}

TEST_F (Render, SaysWhyThereIsNothingToSave)
{
    settings.set (setting::timelineEnd, 0);
    render (inHome ("mix.wav"));

    // With no loop to bring a tempo of its own, the arrangement plays at the project's.
    setTimeline (R"([{ "s": [{ "i": 2 }] }])");
    settings.set (setting::timelineEnd, 999);
    settings.set (setting::bpm, 1.0);
    render (inHome ("mix.wav"));

    setTimeline ("[{}]");
    render (inHome ("mix.wav"));

    ASSERT_EQ (alerts.size(), 3);
    EXPECT_EQ (alerts[0], "Render Project: The project is empty. Nothing to render.");
    EXPECT_TRUE (alerts[1].contains ("too long"));
    EXPECT_TRUE (alerts[2].startsWith ("No content to render"));
    EXPECT_TRUE (fileRequests.empty());
    EXPECT_FALSE (context.engineBusy);
}

TEST_F (Render, AnExistingFileSurvivesADeclinedQuestionAndAFullDisk)
{
    setTimeline (R"([{ "s": [{ "i": 2 }] }])");

    for (const auto* name : { "old.wav", "old.mp3" })
    {
        const auto file = inHome (name);
        ASSERT_TRUE (file.replaceWithText ("old"));
        alerts.clear();

        confirms = false;
        render (file);

        confirms = true;
        {
            const FullDisk fullDisk (10'000);
            render (file);
        }

        EXPECT_EQ (alerts.size(), 1);
        EXPECT_TRUE (alerts[0].startsWith ("Save Error: "));
        EXPECT_EQ (file.loadFileAsString(), "old");
    }

    render (inHome ("mix.xyz"));
    EXPECT_EQ (alerts[1], "Save Error: Unknown audio format.");
}

/** A folder with what killed saves and renders left in it, an hour and more ago and just now, beside files of the
   user's that look like theirs in ways that QUARVEL never names its temporaries. */
struct Leftovers
{
    explicit Leftovers (const juce::File& folder)
    {
        const auto hex = [] (const char* digit, int count = 32) { return juce::String::repeatedString (digit, count); };
        const auto in = [&] (const juce::String& name) { return folder.getChildFile (name); };

        stale = { in (".qv" + hex ("a") + ".qvx"), in (".qv" + hex ("b") + ".wav"), in (".qv" + hex ("c")) };
        kept = { in (".qv" + hex ("d") + ".wav.bak"), in (".qv" + hex ("E") + ".wav"),
                 in (".qv" + hex ("f", 31) + ".wav"), in ("qv" + hex ("1") + ".wav"),
                 in (".qv" + hex ("2") + "x.wav"),    in (".qv" + hex ("3") + ".mp3") };
        const auto link = in (".qv" + hex ("4") + ".wav"), subfolder = in (".qv" + hex ("5") + ".aiff");

        const auto old = juce::Time::getCurrentTime() - juce::RelativeTime::hours (2);

        for (const auto& file : stale)
            EXPECT_TRUE (file.replaceWithText ("left over") && file.setLastModificationTime (old));

        for (const auto& file : kept)
            EXPECT_TRUE (file.replaceWithText ("the user's") && file.setLastModificationTime (old));

        // The one with a name of QUARVEL's own that another instance is still filling.
        EXPECT_TRUE (kept.back().setLastModificationTime (juce::Time::getCurrentTime()));

        const auto target = home().getChildFile ("elsewhere.wav");
        EXPECT_TRUE (target.replaceWithText ("the user's") && target.setLastModificationTime (old));
        EXPECT_TRUE (target.createSymbolicLink (link, true));
        EXPECT_TRUE (subfolder.createDirectory() && subfolder.setLastModificationTime (old));
        kept.push_back (link);
        kept.push_back (subfolder);
    }

    /** Which of the files are where they should not be, or gone where they should not be. */
    juce::StringArray misplaced() const
    {
        juce::StringArray names;

        for (const auto& file : stale)
            if (file.exists())
                names.add ("left: " + file.getFileName());

        for (const auto& file : kept)
            if (! file.exists() || (file.isSymbolicLink() && ! file.getLinkedTarget().existsAsFile()))
                names.add ("gone: " + file.getFileName());

        return names;
    }

    std::vector<juce::File> stale, kept;
};

TEST_F (Render, StaleTemporariesGoFromAFolderThatAProjectIsOpenedFromSavedOrRenderedInto)
{
    const auto song = inHome ("Opened/Song.qvx");
    command (ModalTypes::SaveProjectAs, song);
    const auto state = saveState();

    const Leftovers opened (song.getParentDirectory());
    command (ModalTypes::OpenProject, song);
    EXPECT_EQ (opened.misplaced().joinIntoString (", "), "") << "opened";

    const Leftovers started (song.getParentDirectory());
    {
        Rig another;
        another.restoreState (state);
    }
    EXPECT_EQ (started.misplaced().joinIntoString (", "), "") << "started with the project";

    const Leftovers saved (inHome ("Saved/Song.qvx").getParentDirectory());
    command (ModalTypes::SaveProjectAs, inHome ("Saved/Song.qvx"));
    EXPECT_EQ (saved.misplaced().joinIntoString (", "), "") << "saved";

    const Leftovers rendered (inHome ("Rendered/mix.wav").getParentDirectory());
    render (inHome ("Rendered/mix.wav"));
    EXPECT_EQ (rendered.misplaced().joinIntoString (", "), "") << "rendered";
    EXPECT_TRUE (alerts.isEmpty()) << alerts.joinIntoString ("\n");
}

} // namespace quarvel::test
