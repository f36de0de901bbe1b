/*
 * Works the menus, transport, meters and master knob in the window and compares them with
 * settings, rendered audio and pixels. Audio moves on only when a test calls run, and the widgets
 * catch up later through the message loop, so most checks on them wait with waitUntil. The last
 * test needs no window and listens to the grid tester on an event source of its own.
 */
#include "editor/developer/GridTesting.h"
#include "editor/header/PeakMeter.h"
#include "editor/header/PlayerEditor.h"
#include "support/EngineRig.h"
#include "support/WindowRig.h"
#include "widgets/kx/inputs/Knob.h"

#include <gmock/gmock.h>

namespace quarvel::test
{

struct Header : testing::Test, WindowRig
{
    // Looks the button up at each call because the tooltip follows the state: the transport button
    // is "Start player" or "Stop player". The default argument passes on the caller's location,
    // not this line's.
    Found<kx::Button*> button (const juce::String& tooltip,
                               std::source_location where = std::source_location::current())
    {
        return findByTooltip<kx::Button> (window(), tooltip, where);
    }

    /** Starts a sample of constant level that outlasts the test. */
    void playLevel (float level)
    {
        // The voice has to be assigned to box 1 before play starts it by that id.
        context.samples.setBoxVoice (1, slotOf (constant (level, 2.0)));
        processor.samplePlayer.play (1, maxVelocity);
        run (1024);
    }
};

TEST_F (Header, ZoomStepsStopAtBothEnds)
{
    // Scales are in ten-thousandths, so 12500 means a factor of 1.25. An empty "to" means the item
    // is disabled. 11000 is not one of the steps and acts like the bottom end: Zoom Out is off and
    // Zoom In leads to 8500.
    const struct
    {
        int from;
        const char* item;
        std::optional<int> to;
    } cases[] { { 10000, "Zoom In", 12500 }, { 10000, "Zoom Out", 8500 }, { 7500, "Zoom Out", {} },
                { 50000, "Zoom In", {} },    { 11000, "Zoom Out", {} },   { 11000, "Zoom In", 8500 } };

    for (const auto& [from, item, to] : cases)
    {
        SCOPED_TRACE (testing::Message() << item << " from " << from);
        settings.set (setting::windowScale, from);
        ASSERT_EQ (findMenuItem ("View", item)->isEnabled, to.has_value());

        if (to)
        {
            chooseMenuItem ("View", item);
            EXPECT_FLOAT_EQ (juce::Desktop::getInstance().getGlobalScaleFactor(), static_cast<float> (*to) / 10000);
            EXPECT_NEAR (window().getWidth(), 603, 1); // The screen rounds to its own pixels.
        }
    }
}

TEST_F (Header, MenusOfferOnlyWhatThisBuildCanDo)
{
    EXPECT_FALSE (findMenuItem ("Edit", "Audio Settings"));
    // Looks at the first character, so an empty address disables the item.
    EXPECT_EQ (findMenuItem ("Help", "Online Help")->isEnabled, *buildSettings.webSite != 0);

    for (const auto* service : { "", "https://versions.invalid" })
    {
        processor.updateCheck.versionService = service;
        EXPECT_EQ (findMenuItem ("Help", "Check for Updates")->isEnabled, *service != 0) << service;
    }

    processor.developerMode = false;
    openWindow();
    EXPECT_FALSE (findMenuItem ("Developer", "Show Log"));

    processor.developerMode = true;
    openWindow();
    // Gives the reports below a box and a playing voice to describe.
    setBox (1, R"({"type": 5, "id": 1, "filePath": "/a.wav"})");
    playLevel (0.5f);

    for (const auto* report : { "Sample Processor", "Undo", "Sample Load", "BPM / Settings", "Buffers" })
        chooseMenuItem ("Developer", "Debug " + juce::String (report));

    // The log collects the output of all the reports, so it is searched once after the loop.
    EXPECT_TRUE (context.debugLog.contains ("Voice 1: 94 kB, Playing, 1/2"));
    EXPECT_THAT (context.debugLog.joinIntoString ("\n").toStdString(), testing::HasSubstr ("id 1 (ok), Unknown"));

    chooseMenuItem ("Developer", "Clear Log");
    EXPECT_TRUE (context.debugLog.isEmpty());
}

TEST_F (Header, AMenuActionThatOutlivesTheWindowDoesNothing)
{
    const auto item = findMenuItem ("View", "Dark Theme");
    closeWindow();
    // The item was fetched while the window was open; its action must notice that the window has
    // gone and leave the theme alone.
    item->action();
    EXPECT_EQ (kx::activeTheme().name, "Light");

    openWindow();
    chooseMenuItem ("View", "Dark Theme");
    EXPECT_TRUE (findMenuItem ("View", "Dark Theme")->isTicked);
    EXPECT_EQ (colourAt (window(), { 2, 680 }), juce::Colour (0xFF404144));
}

TEST_F (Header, TheTransportStartsAndStopsThePlayerUnlessTheHostPlays)
{
    auto& player = *find<PlayerEditor>();
    settings.set (setting::bpm, 120.0);
    settings.set (setting::autoConvertTempo, false);
    EXPECT_FALSE (player.getBarProgress());

    clickTooltip (window(), "Start player");
    run (samplesPerBar / 2);
    // Also waits for the mode button, which is disabled while the player runs.
    ASSERT_TRUE (
        waitUntil ([&] { return button ("Stop player") && button ("Switch to arrangement mode")->isDisabled(); }));
    EXPECT_NEAR (*player.getBarProgress(), 0.5f, 0.02f);
    saveSnapshots ("playing");

    clickTooltip (window(), "Stop player");
    ASSERT_TRUE (waitUntil ([&] { return button ("Start player") != nullptr; }));
    EXPECT_FALSE (player.getBarProgress());

    // Sets the host and the plugin to three beats a bar in one go, so that both count the same
    // bars.
    settings.set (setting::timeSigNumerator, playHead.numerator = 3);
    playHead.playing = true;
    run (5 * samplesPerBeat);

    // The host's position less "offsetSteps" sixteenths, 16 unless set otherwise.
    ASSERT_TRUE (waitUntil ([&] { return player.getBarProgress().has_value(); }));
    // Five beats less 16 sixteenths, which are four beats, leave one beat of three. With an offset
    // of 2 sixteenths it is 4.5 beats, or 1.5 into the second bar, which is half of it.
    EXPECT_NEAR (*player.getBarProgress(), 1.0f / 3.0f, 0.01f);
    settings.set (setting::offsetSteps, 2.0);
    EXPECT_TRUE (waitUntil ([&] { return std::abs (*player.getBarProgress() - 0.5f) < 0.01f; }));
    EXPECT_TRUE (button ("Stop player")->isDisabled());
}

TEST_F (Header, MetersFollowTheSoundAndHoldAClipUntilItIsClicked)
{
    auto& meter = *find<PeakMeter>();

    playLevel (1.0f);
    ASSERT_TRUE (waitUntil ([&] { return meter.getLitRows() > 12 && button ("All sounds off")->isSelected(); }));
    saveSnapshots ("meters");

    clickTooltip (window(), "All sounds off");
    EXPECT_EQ (run (1024).firstSound(), -1);
    // The level falls to nothing, yet the clip mark has to stay for the clicks below.
    ASSERT_TRUE (waitUntil ([&] { return meter.getLitRows() == 0 && ! button ("All sounds off")->isSelected(); }));

    // A click lower down on the meter keeps the mark; the one at its top clears it.
    click (meter, juce::Point (4, 12));
    EXPECT_TRUE (meter.hasClipped());
    click (meter, juce::Point (4, 1));
    EXPECT_FALSE (meter.hasClipped());
}

TEST_F (Header, TheMasterKnobSetsTheVolumeAndFollowsALoadedProject)
{
    auto& knob = *findByTooltip<kx::Knob> (window(), "Master Volume");
    // Saved before the drag, so restoring has to bring the knob back from 0 to 100.
    const auto saved = saveState();
    const auto centre = knob.getLocalBounds().getCentre();

    // 400 pixels are more than the knob's whole travel, so the value stops at 0.
    drag (knob, centre, centre.translated (0, 400));
    EXPECT_EQ (settings.get (setting::sampleOverallVol), 0);

    restoreState (saved);
    EXPECT_EQ (knob.getValue(), 100);
}

TEST (GridTest, ReleasesEveryPressBeforeTheNext)
{
    LaunchpadEvents events;
    std::vector<LaunchpadEvent> heard;
    const auto listener = events.subscribe ([&] (const auto& event) { heard.push_back (event); });

    GridTesting testing (events);
    // A fixed seed gives the same presses in each run, which keeps the counts below stable.
    juce::Random random (1);
    for (int i = 0; i < 1000; ++i)
        testing.playStep (random);

    std::map<LaunchpadEvent::Type, int> presses;
    // Events come in pairs of a press and its release. The type check relies on each release
    // following its press directly in the enum, and at() throws if the last press has no release.
    for (size_t i = 0; i < heard.size(); i += 2)
    {
        ASSERT_EQ (heard.at (i + 1).type, heard[i].type + 1);
        ASSERT_EQ (heard[i + 1].index, heard[i].index);
        ASSERT_LT (heard[i].index, heard[i].type == LaunchpadEvent::padDown ? 64 : 8);
        ++presses[heard[i].type];
    }

    // Each step presses one pad, and now and then a button as well: about one step in 20 for the
    // top row and one in 10 for the side.
    EXPECT_EQ (presses[LaunchpadEvent::padDown], 1000);
    EXPECT_NEAR (presses[LaunchpadEvent::topButtonDown], 50, 25);
    EXPECT_NEAR (presses[LaunchpadEvent::sideButtonDown], 100, 30);
}

} // namespace quarvel::test
