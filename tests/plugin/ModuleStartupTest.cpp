/*
 * Drives a processor through its startup with a saved project: a load before the host has named a
 * rate, the thirty-second countdown, the question that ends it, and the conversion of samples. The
 * fixture makes the project's text with a separate rig and ticks the startup timer by hand, so
 * that the countdown takes no real time. Spinner events and the confirm dialog are caught in
 * fields that the tests read. The last test uses plain rigs instead, to hear one sample while
 * another is still converting.
 */
#include "engine/controller/LaunchpadProtocol.h"
#include "support/Rig.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace quarvel
{
namespace
{
/** An instance that the host has not prepared, with a saved project of one good and one missing sample. */
struct Startup : testing::Test
{
    Startup()
    {
        test::Rig other;
        const auto kick = test::writeAudio (test::home().getChildFile ("kick.wav"), test::sine (440.0, 0.5));
        other.setBox (1, R"({"type": 5, "filePath": ")" + kick.getFullPathName() + "\"}");
        other.setBox (2, R"({"type": 5, "filePath": "/nowhere/snare.wav"})");
        project = other.processor.createProjectState();

        // The question is kept, not answered, so that a test chooses when to respond; a null
        // answer means that nothing was asked.
        processor.showConfirm = [this] (auto&, auto&, auto&, auto respond) { answer = respond; };
    }

    // Ticks the startup timer without waiting. The text goes from 29s at the load to 0s after 298
    // ticks, so about ten ticks make a second.
    void step (int count)
    {
        while (--count >= 0)
            processor.startup.timerCallback();
    }

    // Waits for the voice of box 1 and also for the end of the load, since the file of box 2
    // cannot be opened and gives no voice to wait for.
    bool waitForSamples()
    {
        return test::waitUntil ([&] { return processor.context.samples.hasBoxVoice (1); })
               && test::waitUntil ([&] { return ! processor.startup.isProjectLoading(); });
    }

    // Members are destroyed in reverse, so the subscription ends before the processor it listens
    // to, and the fields that the callbacks write outlive both.
    juce::String project, spinner;
    std::function<void (bool)> answer;
    OrvAudioProcessor processor;

    const Subscription subscription = processor.context.modalEvents.subscribe (
        [this] (ModalTypes type, const juce::var& payload)
        {
            if (type == ModalTypes::ShowSpinner || type == ModalTypes::HideSpinner)
                spinner = SpinnerMessage::fromVar (payload).message;
        });
};

TEST_F (Startup, LoadsAtTheDevicesRateOnceItRunsAndReportsFailuresOnce)
{
    juce::StringArray reports;
    processor.openGenericTextDialog = [&] (auto&, auto& text, int, int) { reports.add (text); };

    processor.loadProjectState (project);
    EXPECT_EQ (spinner, "Please select audio device from options menu (29s remaining)");
    EXPECT_FALSE (processor.startup.isStartupDone());

    processor.prepareToPlay (96000.0, 512);
    ASSERT_TRUE (waitForSamples());
    // Half a second of tone is 0.5 * 96000 = 48000 samples.
    EXPECT_EQ (test::boxSlot (processor.context, 1)->length, 48000);
    EXPECT_TRUE (processor.startup.isStartupDone() && spinner.isEmpty());

    processor.reportFileLoading();
    processor.reportFileLoading();
    ASSERT_EQ (reports.size(), 1);
    EXPECT_EQ (reports[0], "Warning! Some files were not loaded properly.\n\n"
                           "Page: 1, box: 2: Cannot open /nowhere/snare.wav (No such file or directory)\n");

    // There is no wait before the next check, so the sample has to be at the new rate when this
    // returns: 0.5 * 44100 = 22050.
    processor.prepareToPlay (44100.0, 512);
    EXPECT_EQ (test::boxSlot (processor.context, 1)->length, 22050);
}

TEST_F (Startup, AsksAfterThirtySecondsAndStillLoadsForALateDevice)
{
    processor.loadProjectState (project);
    step (298);
    EXPECT_TRUE (spinner.endsWith ("(0s remaining)"));

    step (1);
    EXPECT_TRUE (spinner.isEmpty() && answer == nullptr);

    step (5);
    ASSERT_NE (answer, nullptr);
    // Taking the answer out leaves null behind, so that a second question during the next 400
    // ticks would be noticed.
    std::exchange (answer, nullptr) (true);
    step (400);
    EXPECT_TRUE (processor.startup.isStartupDone() && spinner.isEmpty() && answer == nullptr);

    processor.prepareToPlay (48000.0, 512);
    EXPECT_TRUE (waitForSamples());
}

TEST_F (Startup, TheApplicationOpensItsAudioSettingsAndWaitsAgain)
{
    auto settingsOpened = false;
    processor.openAudioSettingsDialog = [&] { settingsOpened = true; };
    processor.settings.set (setting::standalone, true);

    processor.loadProjectState (project);
    step (304);
    answer (true);
    step (1);

    EXPECT_TRUE (settingsOpened && ! processor.startup.isStartupDone());
    EXPECT_TRUE (spinner.endsWith ("(29s remaining)"));
}

TEST_F (Startup, AJobOfTheOldProjectNeitherBlocksNorTouchesTheNew)
{
    processor.prepareToPlay (48000.0, 512);
    // The project has no record for box 9, so a sample there could only come from this job.
    processor.sampleLoader.requestOpenFiles (9, BoxKind::sample, { test::home().getChildFile ("kick.wav") }, {});
    processor.loadProjectState (project);

    ASSERT_TRUE (waitForSamples());
    EXPECT_TRUE (processor.context.boxes.box (9).isEmpty());
}

TEST (ProjectLoad, ASampleSoundsWhileALongFileBeforeItIsStillConverting)
{
    const auto longFile = test::writeAudio (test::home().getChildFile ("long.wav"), test::sine (440.0, 90.0));
    const auto hit = test::writeAudio (test::home().getChildFile ("hit.wav"), test::constant (0.5f, 0.2));

    test::Rig source;
    source.settings.set (setting::launchpadType, controllerType::launchpad);
    source.setBox (1, R"({"type": 5, "vol": 100, "transpose": 3, "filePath": )" + longFile.getFullPathName().quoted()
                          + "}");
    source.setBox (2, R"({"type": 5, "vol": 100, "filePath": )" + hit.getFullPathName().quoted() + "}");

    test::Rig rig;
    // With two workers, one is free for the short file while the other is held by the long one.
    rig.processor.sampleLoader.setConversionWorkers (2);
    rig.restoreState (source.saveState());

    ASSERT_TRUE (test::waitUntil (
        [&]
        {
            // Each try presses pad 1 afresh. Pads count from 0 and boxes from 1, so this is box 2,
            // the short file.
            juce::MidiBuffer press;
            press.addEvent (juce::MidiMessage::noteOn (1, launchpad::padNote (1), (juce::uint8) maxVelocity), 0);
            return rig.run (512, press).audio.getMagnitude (0, 0, 512) > 0.0f;
        }));

    EXPECT_FALSE (rig.context.samples.hasBoxVoice (1));
    EXPECT_TRUE (rig.processor.sampleLoader.isBusy());
}
} // namespace
} // namespace quarvel
