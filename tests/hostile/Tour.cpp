/*
 * Drives a rig as a user would, so that tests can load any project and then play and paint it.
 * restore hands over the state but does not wait, so waitForSamples belongs between it and
 * anything that needs the sounds. playBoxes checks the audio it renders, while paint and
 * openEditors mostly just have to get through. Pads are pressed by events, which take effect as
 * the rig runs.
 */
#include "hostile/Tour.h"

#include "box-editors/BoxEditor.h"

#include <gtest/gtest.h>

namespace quarvel::test
{
namespace
{
void pressPad (Rig& rig, int id)
{
    rig.context.launchpadEvents.publish ({ LaunchpadEvent::padDown, padOfBox (id), maxVelocity });
    // Runs a little audio between press and release, so that the two do not reach the engine in
    // the same instant.
    rig.run (64);
    rig.context.launchpadEvents.publish ({ LaunchpadEvent::padUp, padOfBox (id) });
}

void openBoxEditors (WindowRig& rig, int numBoxesToEdit)
{
    rig.send (ModalTypes::OpenBoxEditor);

    for (int id = 1; id <= numBoxesToEdit; ++id)
    {
        pressPad (rig, id);
        // The editor follows the pressed pad with some delay. A failed assertion leaves only this
        // helper, and openEditors carries on.
        ASSERT_TRUE (waitUntil ([&] { return rig.find<BoxEditor>()->getSelectedBoxId() == id; }));
        render (*rig.find<BoxEditor>(), 0.1f);
    }
}
} // namespace

void restore (Rig& rig, const std::string& state)
{
    rig.restoreState ({ state.data(), state.size() });
}

void waitForSamples (Rig& rig)
{
    EXPECT_TRUE (waitUntil (
        [&] { return ! rig.processor.startup.isProjectLoading() && ! rig.processor.sampleLoader.isBusy(); }));
}

void expectFinite (const juce::AudioBuffer<float>& audio)
{
    // One NaN or infinity anywhere in a channel makes its RMS level non-finite, so a single call
    // covers all its samples.
    for (int channel = 0; channel < audio.getNumChannels(); ++channel)
        EXPECT_TRUE (std::isfinite (audio.getRMSLevel (channel, 0, audio.getNumSamples()))) << channel;
}

void playBoxes (Rig& rig, int numBoxesToPlay)
{
    // At 240 BPM a bar of four beats lasts one second, 8000 frames at tourRate, so this runs 8800.
    constexpr auto overOneBar = static_cast<int> (tourRate * 1.1);

    // Otherwise a host at another tempo would hear nothing until the loops had been converted.
    rig.settings.set (setting::autoConvertTempo, false);
    rig.settings.set (setting::pageNo, 0);
    rig.playHead.bpm = 240.0;
    rig.playHead.beat = 0.0;

    for (const auto hostPlays : { true, false })
    {
        rig.playHead.playing = hostPlays;

        for (int id = 1; id <= numBoxesToPlay; ++id)
            pressPad (rig, id);

        expectFinite (rig.run (overOneBar).audio);
    }
}

void paint (WindowRig& rig)
{
    deliverMessages();
    render (rig.window(), 0.1f); // Small, because it is the painters that are on trial, not the rasteriser.
}

void openEditors (WindowRig& rig, int numBoxesToEdit)
{
    rig.settings.set (setting::pageNo, 0);
    rig.send (ModalTypes::OpenTimeline);
    paint (rig);

    openBoxEditors (rig, numBoxesToEdit);
    rig.send (ModalTypes::OpenPageEditor);

    auto& hooks = rig.processor;
    rig.context.selection = { .firstColumn = 0, .firstRow = 0, .lastColumn = numBoxesToEdit - 1, .lastRow = 0 };
    rig.send (ModalTypes::BoxesChanged);
    paint (rig);

    // Each of these reads the project as it opens.
    hooks.openEditBoxDialog();
    hooks.openChangeTempoDialog();
    hooks.openProjectInfoDialog();
    hooks.openRenderDialog ([] (auto, auto) {});
    hooks.openSettingsDialog();

    rig.openWindow();
}

} // namespace quarvel::test
