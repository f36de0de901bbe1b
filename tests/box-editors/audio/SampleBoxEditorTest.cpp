/*
 * Drives the editor of a sample box through its buttons, knobs and fields, then checks the stored
 * box, the template remembered in the settings, the loader and the rendered sound. Tempo, pitch
 * and the two filters stay pending in the editor until they are applied, and the loader then
 * converts the sample in the background. Name, key, volume and pan reach the box without Apply. A
 * test therefore opens a box, makes its edits, waits for the loader wherever a conversion runs,
 * and compares values or audio after that.
 */
#include "box-editors/audio/AudioEditorRig.h"
#include "box-editors/audio/views/WaveformView.h"
#include "support/Mp3Files.h"

namespace quarvel::test
{
namespace
{
struct SampleBoxEditorTest : testing::Test, AudioEditorRig
{
    // Puts one second of a 1000 Hz tone into box 1 and opens it. The extra keys are spliced into
    // the box's JSON, so a caller's text has to begin with a comma.
    void openTone (const juce::String& moreKeys = {}) { open (1, sampleBoxOf ("tone.wav", 1000.0, 1.0, moreKeys)); }
    juce::var remembered() const { return settings.get (setting::lastSample); }
};

TEST_F (SampleBoxEditorTest, TempoAndPitchWaitForApplyAndAreThenHeard)
{
    openTone();
    const auto before = jsonOf (box (1));

    // Runs twice from the same start. Flipping toggles a knob, so the second run turns both on
    // again only because Cancel has put them back to off.
    const auto turnKnobs = [this]
    {
        flip ("Tempo");
        turn ("Tempo", 200);
        flip ("Pitch");
        turn ("Pitch", 12);
    };

    EXPECT_FALSE (canApply());
    turnKnobs();
    clickText (editor(), "Cancel");
    EXPECT_EQ (jsonOf (box (1)), before);
    EXPECT_EQ (secondsOf (1), 1.0);
    EXPECT_EQ (knob ("Tempo").getValue(), 100);
    EXPECT_FALSE (knob ("Fine Tune").isActive() || canApply());

    turnKnobs();
    clickText (editor(), "Apply");
    EXPECT_TRUE (isSpinnerShown());
    waitForLoader();
    EXPECT_FALSE (canApply());
    // The knob shows speed in percent while the box stores the ratio of the lengths: 200 percent
    // becomes 100 / 200 = 0.5.
    EXPECT_EQ (remembered()[boxKey::tempoRatio], juce::var (0.5));

    clickTooltip (editor(), "Play sample");
    // Twelve semitones double 1000 Hz to 2000 Hz, and the doubled tempo leaves half a second, or
    // 24000 frames. Measuring 23000 of them stays inside the sample.
    EXPECT_NEAR (frequencyOf (run (23000).audio), 2000.0, 20.0);
    EXPECT_TRUE (isPlaying (1));
    // The sample ends 1000 frames into this run, at 24000 in all. From frame 1100 on nothing may
    // sound, which proves that the converted sample is the short one.
    EXPECT_EQ (run (4000).firstSound (1100), -1);

    // Switching a conversion off removes its key from the box and from the template, instead of
    // storing a neutral ratio.
    flip ("Tempo");
    clickText (editor(), "Apply");
    EXPECT_FALSE (box (1).has (boxKey::tempoRatio) || remembered().hasProperty (boxKey::tempoRatio));
}

TEST_F (SampleBoxEditorTest, TheChartFollowsTheFilterKnobsAndOtherSettingsStayExact)
{
    // Both values lie between knob positions: 100 / 0.9375 is 106.67 and shows as 107, and the
    // 0.499 of a semitone left after 3 shows as 50.
    openTone (R"(, "name": "Tone", "color": 5, "icon": 45, "tempoRatio": 0.9375, "transpose": 3.499)");
    auto& chart = *find<FiltersChart>();
    // Tells whether the drawn filter area covers a frequency, probed at a fixed height of 15 in
    // the chart.
    const auto passes = [&] (float hz) { return chart.getFilterArea().contains (chart.xOf (hz), 15.0f); };

    EXPECT_EQ (knob ("Tempo").getValue(), 107);
    EXPECT_EQ (knob ("Fine Tune").getValue(), 50);
    EXPECT_FALSE (chart.getSpectrum().empty());

    flip ("Lo Pass");
    EXPECT_TRUE (passes (100.0f) && ! passes (1000.0f));
    // Both knobs come on at cutoffs that leave no common band, so the drawn area is empty. Raising
    // the high pass to 2000 then gives two separate parts, one below the low pass and one above
    // 2000 Hz.
    flip ("Hi Pass");
    EXPECT_TRUE (chart.getFilterArea().isEmpty());
    turn ("Hi Pass", 2000);
    EXPECT_TRUE (passes (100.0f) && ! passes (1000.0f) && passes (5000.0f));
    turn ("Lo Pass", 20000);
    EXPECT_TRUE (! passes (100.0f) && passes (5000.0f));
    snapshotWhenDrawn ("box-sample");

    clickText (editor(), "Apply");
    EXPECT_EQ (box (1).lowPass(), 20000);
    // Applying the low pass must not write the rounded knob values back. A ratio taken from the
    // shown 107 would be about 0.9346, and the pitch would become 3.5.
    EXPECT_EQ (box (1).tempoRatio(), 0.9375);
    EXPECT_EQ (box (1).transpose(), 3.499);
}

TEST_F (SampleBoxEditorTest, ACutoffOutsideTheKnobsReachIsNoFilterAndShowsAsOff)
{
    openTone (R"(, "lpf": 0, "hpf": 30000)");
    auto& chart = *find<FiltersChart>();

    EXPECT_FALSE (knob ("Lo Pass").isActive() || knob ("Hi Pass").isActive());
    EXPECT_TRUE (chart.getFilterArea().isEmpty());
    snapshotWhenDrawn ("box-sample-cutoffs-outside");

    // Applying an unrelated conversion must not turn the two unusable cutoffs into filters either,
    // so both still read as absent.
    flip ("Pitch");
    turn ("Pitch", 2);
    clickText (editor(), "Apply");
    waitForLoader();
    EXPECT_EQ (std::pair (box (1).lowPass(), box (1).highPass()),
               std::pair (std::optional<int>(), std::optional<int>()));

    flip ("Hi Pass");
    // A knob that was off because of the stored 30000 comes on at its resting cutoff, not at the
    // end of its range nearest to that value.
    EXPECT_EQ (knob ("Hi Pass").getValue(), DspPanel::restingCutoff);
    EXPECT_FALSE (chart.getFilterArea().isEmpty());
}

TEST_F (SampleBoxEditorTest, PlaybackWaitsForAConversionAndCarriesOnAfterOne)
{
    openTone();
    // Apply is not clicked here. The flipped knob is still pending when Play is clicked, so
    // playback cannot begin until the loader has finished.
    flip ("Lo Pass");
    clickTooltip (editor(), "Play sample");
    EXPECT_FALSE (isPlaying (1));
    waitForLoader();
    EXPECT_TRUE (isPlaying (1));

    auto& waveform = *find<WaveformView>();
    // A click in the middle of the waveform seeks to half of the 48000 frames. No audio is run in
    // between, so the position stays exactly there.
    click (waveform, juce::Point (waveform.getWidth() / 2, 20));
    EXPECT_EQ (processor.samplePlayer.getBoxPosition (1), 24000);

    flip ("Tempo");
    turn ("Tempo", 50);
    clickText (editor(), "Apply");
    waitForLoader();
    // Half tempo doubles the sample to 96000 frames. The playhead keeps its place in the music,
    // half way, and so moves from 24000 to 48000; the tolerance leaves room for rounding in the
    // conversion.
    EXPECT_NEAR (processor.samplePlayer.getBoxPosition (1), 48000, 10);

    clickTooltip (editor(), "Stop sample");
    EXPECT_FALSE (isPlaying (1));
}

TEST_F (SampleBoxEditorTest, AnMp3sWaveformHasItsHitsWhereTheSameAudioAsWavHasThem)
{
    // A second of three hits, each a tone that begins at half of full scale and dies away within a tenth.
    juce::AudioBuffer<float> hits (2, (int) defaultRate);
    // A new AudioBuffer holds undefined samples, and the gaps between the hits have to be silent
    // for their edges to be found.
    hits.clear();

    // The last hit ends at 0.85 seconds, inside the one-second buffer. A cosine starts at its
    // peak, so each hit has a sharp front, and after a tenth of a second it has decayed by e^-5,
    // to under one percent.
    for (const auto start : { 0.25, 0.5, 0.75 })
        for (int i = 0; i < (int) (0.1 * defaultRate); ++i)
            for (int channel = 0; channel < 2; ++channel)
                hits.setSample (channel, (int) (start * defaultRate) + i,
                                (float) (0.5 * std::cos (0.13 * i) * std::exp (-i / (0.02 * defaultRate))));

    const auto mp3 = home().getChildFile ("hits.mp3");
    const auto encoded = encodeMp3 (hits, { .seconds = 1.0, .kbps = 192 });
    ASSERT_TRUE (mp3.replaceWithData (encoded.getData(), encoded.getSize()));

    /** The columns where the waveform rises to half of its tallest, away from the playhead and the border. */
    const auto edgesOf = [this] (const juce::File& file, const juce::String& snapshot)
    {
        open (1, R"({"type": 5, "vol": 100, "filePath": )" + juce::JSON::toString (file.getFullPathName()) + "}");
        auto& waveform = *find<WaveformView>();
        // The waveform is filled in over time. A picture taken too early could lack the later
        // hits.
        EXPECT_TRUE (waitUntil ([&] { return waveform.isComplete(); }));
        saveSnapshots (snapshot);

        constexpr int edgeColumns = 12;
        const auto picture = waveform.createComponentSnapshot (waveform.getLocalBounds(), true, 1.0f);
        const auto background = picture.getPixelAt (picture.getWidth() / 2, picture.getHeight() / 2).getBrightness();
        std::vector<int> inked ((size_t) picture.getWidth()), edges;

        // Counts, for each column, the pixels whose brightness differs clearly from that of the
        // centre pixel. Skipping the outer columns also keeps the look back at x - 1 below within
        // the vector.
        for (int x = edgeColumns; x < picture.getWidth() - edgeColumns; ++x)
            for (int y = 0; y < picture.getHeight(); ++y)
                inked[(size_t) x] += std::abs (picture.getPixelAt (x, y).getBrightness() - background) > 0.2f ? 1 : 0;

        const auto half = std::ranges::max (inked) / 2;

        // An edge is the step from at most half to more than half of the tallest column. With a
        // tallest column of 40, a count of 20 followed by one of 21 is an edge, while the slow
        // decay after it adds none.
        for (int x = edgeColumns; x < picture.getWidth() - edgeColumns; ++x)
            if (inked[(size_t) x] > half && inked[(size_t) x - 1] <= half)
                edges.push_back (x);

        return edges;
    };

    // The WAV gives the reference columns. MP3 coding puts extra samples in front of the audio,
    // and if they were not cut off on decoding, the hits would be drawn later than in the WAV.
    const auto fromWav = edgesOf (writeAudio (home().getChildFile ("hits.wav"), hits), "box-sample-wav-hits");
    const auto fromMp3 = edgesOf (mp3, "box-sample-mp3-hits");
    EXPECT_EQ (fromWav.size(), 3u);
    EXPECT_EQ (fromMp3, fromWav);
}

TEST_F (SampleBoxEditorTest, LeavingAppliesWhatIsPendingEvenIfTheLoaderIsBusyAndClearingDoesNot)
{
    openTone();
    flip ("Tempo");
    turn ("Tempo", 200);
    // The empty entry and 600 are dropped when the list is stored, which leaves 5, 12 and 7 in the
    // order typed.
    replaceText (field (1), "5,12,,600,7");
    // Keeps the loader busy before the editor closes, so the pending tempo has to be applied while
    // another load is under way.
    ASSERT_TRUE (processor.sampleLoader.requestLoadAllSamples());
    send (ModalTypes::CloseBoxEditor);
    waitForLoader();
    EXPECT_NEAR (secondsOf (1), 0.5, 0.001);
    EXPECT_THAT (box (1).choke(), testing::ElementsAre (5, 12, 7));

    send (ModalTypes::OpenBoxEditor);
    select (1);
    // Leaves a pitch change pending. Clearing must drop it: no conversion is running afterwards,
    // and the template gets no transpose key.
    flip ("Pitch");
    clickTooltip (editor(), "Clear box");
    EXPECT_EQ (alertTitle(), "Clear Sample Box");
    clickText (window(), "OK");
    ASSERT_TRUE (waitUntil ([this] { return box (1).isEmpty(); }));
    EXPECT_EQ (jsonOf (box (1)), R"({"type": 0})");
    EXPECT_FALSE (processor.sampleLoader.isBusy() || context.samples.hasBoxVoice (1));
    EXPECT_FALSE (remembered().hasProperty (boxKey::transpose));
}

TEST_F (SampleBoxEditorTest, TheFormWritesToTheBoxItsTemplateAndItsVoice)
{
    openTone (R"(, "name": "Pad C maj", "key": 1)");

    choose ("Key / Scale", "D");
    // The key inside the name follows the chosen key, so "C" turns into "D" and the rest of the
    // name stays.
    EXPECT_EQ (field (0).getText(), "Pad D maj");
    type (0, "Fourteen chars");
    turn ("Vol", 50);
    turn ("Pan", -100);
    clickText (editor(), "Stop on Note Off");
    EXPECT_FALSE (field (0).hasKeyboardFocus (false));

    // The box and the template get the same values. Names are cut to 12 characters, so "Fourteen
    // chars" loses its last two.
    for (const auto& record : { box (1), Box (remembered(), 1) })
    {
        EXPECT_EQ (record.name(), "Fourteen cha");
        EXPECT_EQ (record.volume(), 50);
        EXPECT_EQ (record.key(), 4);
        EXPECT_TRUE (record.stopsOnRelease());
    }

    clickTooltip (editor(), "Play sample");
    const auto output = run (4800);
    EXPECT_NEAR (output.audio.getMagnitude (0, 0, 4800), 0.25f, 0.01f);
    // Pan -100 is fully left, so a search of channel 1 from frame 0 finds no sound at all.
    EXPECT_EQ (output.firstSound (0, 1), -1);
}

TEST_F (SampleBoxEditorTest, OpeningAFileKeepsTheConversionAndNamesWhatWasTooLong)
{
    openTone (R"(, "transpose": 5, "stretch": 2, "lpf": 300, "pan": 40)");
    // Taken before Hi Pass is flipped, so the expected conversion holds the applied settings
    // without the pending one.
    const auto conversion = ConversionSettings::fromBox (box (1));
    flip ("Hi Pass");
    const auto kick = writeAudio (home().getChildFile ("Kick.wav"), sine (100.0, 0.25));
    // One second over the limit of 32. The low sample rate keeps so long a file small.
    const auto song = writeAudio (home().getChildFile ("Song.wav"), sine (100.0, 33.0, 8000.0), 8000.0);

    openFiles ("Load sample file(s)", { kick, song });
    waitForLoader();

    EXPECT_EQ (sourceOf (context, box (1)), (SampleSource { kick, conversion }));
    // The stretch of 2 carries over to the new file and halves its 0.25 seconds. Pan is no part of
    // the conversion and goes back to 0.
    EXPECT_EQ (secondsOf (1), 0.125);
    EXPECT_EQ (knob ("Pan").getValue(), 0);
    EXPECT_TRUE (knob ("Lo Pass").isActive() && knob ("Pitch").isActive());
    EXPECT_FALSE (knob ("Hi Pass").isActive() || canApply());
    EXPECT_EQ (remembered()[boxKey::filePath].toString(), kick.getFullPathName());
    EXPECT_EQ (alertMessage(), "The following samples exceeded the 32-second limit and were skipped:\n\n- Song\n");
}

TEST_F (SampleBoxEditorTest, AFolderFillsThisBoxAndTheFreeOnesAfterIt)
{
    openTone (R"(, "transpose": 5)");
    // Box 2 is taken, so the second usable file has to pass over it into box 3.
    setBox (2, R"({"type": 3})");

    const auto folder = home().getChildFile ("Kit");
    folder.createDirectory();
    writeAudio (folder.getChildFile ("b Kick.wav"), sine (100.0, 0.25));
    writeAudio (folder.getChildFile ("d Snare.wav"), sine (400.0, 0.5));

    // The long files sort before, between and after the usable ones. Skipping them must not use up
    // a box, so "b Kick" still lands in box 1.
    for (const auto* name : { "a Song.wav", "c Song.wav", "e Song.wav" })
        writeAudio (folder.getChildFile (name), sine (100.0, 33.0, 8000.0), 8000.0);

    writeAudio (folder.getChildFile ("f Hat.flac"), sine (400.0, 0.5));

    openFolder ("Load all samples from folder", folder);

    EXPECT_EQ (secondsOf (1), 0.25);
    EXPECT_EQ (box (2).kind(), BoxKind::stop);
    EXPECT_EQ (secondsOf (3), 0.5);
    EXPECT_EQ (field (0).getText(), box (1).name());
    EXPECT_EQ (box (1).transpose(), 5.0);
    EXPECT_EQ (alertMessage(), "3 samples exceeded the 32-second limit and were skipped.\n\nThe following files were "
                               "left out, as only WAV, AIFF, MP3 and Ogg Vorbis files are taken:\n\n- f Hat.flac\n");
}

TEST_F (SampleBoxEditorTest, SavedMetadataComesBackWithTheFile)
{
    openTone (R"(, "color": 9, "icon": 50)");
    type (0, "Zap");
    choose ("Key / Scale", "D");

    // Reads the saved file into another box, so the values can only come from the file. The length
    // checks that writing them left the audio whole.
    const auto reopened = saveMetadataAndReopen (2);
    EXPECT_EQ (std::tuple (reopened.name(), reopened.color(), reopened.icon(), reopened.key()),
               std::tuple (juce::String ("Zap"), 9, 50, 4));
    EXPECT_EQ (secondsOf (2), 1.0);
}

TEST_F (SampleBoxEditorTest, ReloadsAFileThatIsOverwritten)
{
    openTone();
    writeAudio (context.fileOf (box (1)), sine (500.0, 2.0));
    // The change on disk is noticed some time after the write. Waiting for the loader alone could
    // end before the reload has begun.
    ASSERT_TRUE (waitUntil ([this] { return secondsOf (1) == 2.0; }));
    waitForLoader();

    clickTooltip (editor(), "Play sample");
    EXPECT_NEAR (frequencyOf (run (24000).audio), 500.0, 5.0);
}

TEST_F (SampleBoxEditorTest, AFileThatIsMissingOrNoAudioIsMarkedAndNeverLaunchedOrTagged)
{
    open (2, R"({"type": 5, "filePath": "/nowhere/gone.wav"})");
    EXPECT_TRUE (box (2).hasError());
    EXPECT_FALSE (findByTooltip (editor(), "Convert to loop")->isEnabled() || knob ("Vol").isEnabled());
    saveSnapshots ("box-sample-missing");

    // Has the extension of an audio file but holds a shell script. Handing it to the system's
    // default app could run it, so the command must answer with an alert instead.
    const auto script = home().getChildFile ("script.wav");
    script.replaceWithText ("#!/bin/sh\n");
    open (3, R"({"type": 5, "filePath": )" + juce::JSON::toString (script.getFullPathName()) + "}");
    EXPECT_TRUE (box (3).hasError());

    for (const auto* command : { "Open in external app (system default)", "Save metadata to audio file" })
    {
        clickTooltip (editor(), command);
        EXPECT_TRUE (alertMessage().isNotEmpty()) << command;
        // Closes the alert so that the next command is judged by its own message.
        clickText (window(), "Close");
    }
}
} // namespace
} // namespace quarvel::test
