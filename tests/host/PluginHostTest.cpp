#include "PluginHost.h"
#include "support/Deadline.h"

#include <gmock/gmock.h>
#include <mutex>
#include <thread>

namespace quarvel
{

TEST_F (PluginHost, SeesAnInstrumentWithSixteenStereoOutputs)
{
    EXPECT_EQ (descriptions[0]->name, "QUARVEL");
    EXPECT_EQ (descriptions[0]->manufacturerName, "Draxelo");
    EXPECT_EQ (descriptions[0]->category, "Instrument|Generator|Sampler|Synth");

    const auto plugin = createInstance();
    ASSERT_NE (plugin, nullptr);

    EXPECT_TRUE (plugin->acceptsMidi() && plugin->producesMidi());
    EXPECT_EQ (plugin->getBusCount (true), 0);
    ASSERT_EQ (plugin->getBusCount (false), 16);

    for (int bus = 0; bus < 16; ++bus)
    {
        EXPECT_EQ (plugin->getBus (false, bus)->getName(), "Output " + juce::String (bus + 1));
        EXPECT_EQ (plugin->getBus (false, bus)->getCurrentLayout(), juce::AudioChannelSet::stereo());
    }
}

TEST_F (PluginHost, RunsSilentBlocksAndCarriesItsStateToAnotherInstance)
{
    const auto first = createInstance(), second = createInstance();
    first->prepareToPlay (sampleRate, blockSize);

    juce::AudioBuffer<float> audio (first->getTotalNumOutputChannels(), blockSize);
    juce::FloatVectorOperations::fill (audio.getWritePointer (0), 1.0f, blockSize);
    juce::MidiBuffer midi;
    first->processBlock (audio, midi);
    EXPECT_EQ (audio.getMagnitude (0, blockSize), 0.0f);

    juce::MemoryBlock saved, savedAgain;
    first->getStateInformation (saved);
    second->setStateInformation (saved.getData(), static_cast<int> (saved.getSize()));
    second->getStateInformation (savedAgain);
    EXPECT_EQ (savedAgain, saved);
}

TEST_F (PluginHost, PlaysARestoredSampleOnItsOwnOutputFromTheMomentOfTheNote)
{
    constexpr int firstPadNote = 81, pressedAt = 200, output2 = 2;

    const auto plugin = createInstance();
    plugin->enableAllBuses();
    test::restoreProject (*plugin, test::projectWithSnare (1));
    plugin->prepareToPlay (sampleRate, blockSize);

    juce::MidiBuffer press;
    press.addEvent (juce::MidiMessage::noteOn (1, firstPadNote, 1.0f), pressedAt);

    // The pad is silent until its sample has been loaded.
    juce::AudioBuffer<float> audio;
    ASSERT_TRUE (test::waitUntil ([&] { return (audio = runBlock (*plugin, press)).getMagnitude (0, blockSize) > 0; }));

    EXPECT_EQ (audio.getMagnitude (output2, 0, pressedAt), 0.0f);
    EXPECT_GT (audio.getMagnitude (output2, pressedAt, blockSize - pressedAt), 0.05f);
    EXPECT_EQ (audio.getMagnitude (0, 0, blockSize), 0.0f);
}

TEST_F (PluginHost, HandsTheHostTheControllersSysExWhole)
{
    const auto plugin = createInstance();
    plugin->enableAllBuses();
    plugin->prepareToPlay (sampleRate, blockSize);

    test::BareProcess host (*plugin, blockSize);
    ASSERT_TRUE (host.isReady());

    // A project that names the controller puts it into programmer mode and switches its pads off.
    test::restoreProject (*plugin, test::projectWithSnare (0));
    test::EventList output;
    ASSERT_TRUE (runUntil (
        host, output, [] {}, [] (const auto& events) { return ! events.sysEx.empty(); }));

    EXPECT_THAT (output.sysEx,
                 testing::Each (testing::ElementsAre (0xF0, 0x00, 0x20, 0x29, 0x02, 0x0C, 0x0E, 0x01, 0xF7)));
    EXPECT_EQ (output.sysEx.size(), 3u);

    // Each pad has three lights to switch off. A note-on without velocity reaches the host as a note-off.
    const auto notes = std::count_if (output.events.begin(), output.events.end(),
                                      [] (const auto& event) {
                                          return event.type == Steinberg::Vst::Event::kNoteOnEvent
                                                 || event.type == Steinberg::Vst::Event::kNoteOffEvent;
                                      });
    EXPECT_GE (notes, 3 * 64);
}

TEST_F (PluginHost, ClosesAndRestoresPromptlyWhileAProjectLoads)
{
    // A file on many pads is read once; copies keep every converter opening files for the whole of the load.
    juce::StringArray boxes;

    for (int id = 1; id <= 512; ++id)
    {
        const auto copy =
            juce::File::getSpecialLocation (juce::File::userHomeDirectory).getChildFile (juce::String (id) + ".ogg");
        ASSERT_TRUE (juce::File (QUARVEL_SNARE).copyFileTo (copy));
        boxes.add (test::snareBox (id, 0, copy.getFullPathName()));
    }

    // Each round ends the load a little later than the one before, by closing, or by restoring another project first.
    for (int round = 0; round < 20; ++round)
    {
        auto plugin = createInstance();
        plugin->prepareToPlay (sampleRate, blockSize);
        test::restoreProject (*plugin, test::projectWith (boxes));

        auto blocks = 0;
        ASSERT_TRUE (test::waitUntil (
            [&]
            {
                runBlock (*plugin);
                return ++blocks > round / 2;
            }));

        // A restore on the host's thread is applied on the plug-in's, which the close then waits for.
        if (round % 2 == 1)
            test::restoreProject (*plugin, test::projectWith ({}));

        const test::Deadline deadline (std::chrono::seconds (1), "closing in round " + std::to_string (round));
        plugin.reset();
    }
}

TEST_F (PluginHost, SoundsOnTheOutputsThatAHostHandsOverWhenItSwitchesOffTheRest)
{
    constexpr int firstPadNote = 81, handedOver = allBuses / 2;

    const auto plugin = createInstance();
    plugin->enableAllBuses();

    for (int bus = handedOver; bus < allBuses; ++bus)
        plugin->getBus (false, bus)->enable (false);

    test::restoreProject (*plugin, test::projectWithSnare (0));
    plugin->prepareToPlay (sampleRate, blockSize);

    test::BareProcess host (*plugin, blockSize);
    ASSERT_TRUE (host.isReady());

    // The pad is silent until its sample has been loaded.
    EXPECT_TRUE (test::waitUntil (
        [&]
        {
            test::EventList press, output;
            press.addNoteOn (firstPadNote, 0);
            return host.run (handedOver, press, output).getMagnitude (0, 0, blockSize) > 0.05f;
        }));
}

TEST_F (PluginHost, SoundsOnEveryPairWhenTheHostMapsOneSideOfOne)
{
    using namespace Steinberg::Vst;
    constexpr int firstPadNote = 81, secondPadNote = 82;

    struct Case
    {
        int bus;
        SpeakerArrangement speakers;
        int sideHeard; ///< Of the two channels that the host hands over for the bus; -1 for neither.
    };

    constexpr Case cases[] {
        { 1, SpeakerArr::kMono, 0 }, // How a host asks for the left side alone.
        { 8, kSpeakerR, 1 },
        { 0, SpeakerArr::kMono, 0 },
        { 15, SpeakerArr::kEmpty, -1 },
    };

    for (const auto& [bus, speakers, sideHeard] : cases)
    {
        SCOPED_TRACE (bus);
        const auto plugin = createInstance();
        plugin->enableAllBuses();

        // The first pad sounds on Output 1, the second on the bus whose pins the host changes.
        test::restoreProject (*plugin, test::projectWith ({ test::snareBox (1, 0), test::snareBox (2, bus) }));
        plugin->prepareToPlay (sampleRate, blockSize);

        test::BareProcess host (*plugin, blockSize);
        ASSERT_TRUE (host.isReady());

        const auto pressBoth = [&]
        {
            test::EventList press, output;
            press.addNoteOn (firstPadNote, 0);
            press.addNoteOn (secondPadNote, 0);
            return host.run (allBuses, press, output);
        };

        // The pads are silent until their samples have been loaded.
        ASSERT_TRUE (test::waitUntil ([&] { return pressBoth().getMagnitude (2 * bus, 0, blockSize) > 0.05f; }));

        std::vector<SpeakerArrangement> arrangements (allBuses, SpeakerArr::kStereo);
        arrangements[static_cast<size_t> (bus)] = speakers;
        host.arrangeOutputs (arrangements);
        const auto audio = pressBoth();

        EXPECT_GT (audio.getMagnitude (0, 0, blockSize), 0.05f);
        EXPECT_GT (audio.getMagnitude (1, 0, blockSize), 0.05f);

        if (sideHeard >= 0)
            EXPECT_GT (audio.getMagnitude (2 * bus + sideHeard, 0, blockSize), 0.05f);
    }
}

TEST_F (PluginHost, TellsTheHostOfAChangedProjectOnlyOnTheHostsOwnThread)
{
    struct Host final : juce::AudioProcessorListener
    {
        void audioProcessorParameterChanged (juce::AudioProcessor*, int, float) override {}

        void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails& details) override
        {
            const std::scoped_lock lock (mutex);

            if (details.nonParameterStateChanged)
                threads.push_back (std::this_thread::get_id());
        }

        std::vector<std::thread::id> told()
        {
            const std::scoped_lock lock (mutex);
            return threads;
        }

        std::mutex mutex;
        std::vector<std::thread::id> threads;
    } host;

    const auto plugin = createInstance();
    plugin->addListener (&host);

    // The box's file has gone, so its load marks it, and the project differs from what the host restored.
    test::restoreProject (*plugin, test::projectWith ({ R"({"type": 5, "id": 1, "filePath": "/gone/snare.wav"})" }));
    plugin->prepareToPlay (sampleRate, blockSize);
    ASSERT_TRUE (test::waitUntil (
        [&] { return savedProject (*plugin)->getStringAttribute ("data").contains (R"("error": true)"); }));

    // Without a window the plug-in's messages run on a thread of its own. The host hears of the change once its own
    // thread runs them, here when it opens the window.
    const auto window = openWindow (*plugin);
    ASSERT_TRUE (test::waitUntil ([&] { return ! host.told().empty(); }));
    EXPECT_THAT (host.told(), testing::Each (std::this_thread::get_id()));
    plugin->removeListener (&host);
}

TEST_F (PluginHost, AClickInTheWindowPlaysAPad)
{
    const auto plugin = createInstance();
    plugin->prepareToPlay (sampleRate, blockSize);
    test::restoreProject (*plugin, test::projectWithSnare (0));
    const auto window = openWindow (*plugin);

    // A spinner takes the clicks while the sample is loading.
    EXPECT_TRUE (test::waitUntil (
        [&]
        {
            test::clickInWindow ("Host", test::firstPadCentre);
            return runBlock (*plugin).getMagnitude (0, 0, blockSize) > 0.05f;
        }));
}

TEST_F (PluginHost, TheControllersLightsFollowAClickInTheWindowOnceItIsInProgrammerMode)
{
    constexpr int secondPageButtonNote = 79;

    const auto plugin = createInstance();
    plugin->enableAllBuses();
    plugin->prepareToPlay (sampleRate, blockSize);
    test::restoreProject (*plugin, test::projectWithSnare (0));
    const auto window = openWindow (*plugin);

    test::BareProcess host (*plugin, blockSize);
    ASSERT_TRUE (host.isReady());

    // Loading the project asks for programmer mode, as the menu's "Refresh MIDI Grid Device" does.
    test::EventList loading, clicked;
    ASSERT_TRUE (runUntil (
        host, loading, [] {}, [] (const auto& output) { return output.sysEx.size() == 3; }));

    const auto lightsSecondPage = [] (const test::EventList& output)
    {
        return std::any_of (output.events.begin(), output.events.end(),
                            [] (const auto& event)
                            {
                                return event.type == Steinberg::Vst::Event::kNoteOnEvent
                                       && event.noteOn.pitch == secondPageButtonNote && event.noteOn.velocity > 0;
                            });
    };

    // A spinner takes the clicks while the project is loading.
    EXPECT_TRUE (runUntil (
        host, clicked, [] { test::clickInWindow ("Host", test::secondPageButton); }, lightsSecondPage));
}

TEST_F (PluginHost, OpensTheWindowAtTheUsersZoomAndFollowsItsSize)
{
    const auto config =
        juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory).getChildFile ("QUARVEL/config.ini");

    for (const auto zoom : { 1.0, 1.25 })
    {
        SCOPED_TRACE (zoom);
        config.create();
        config.replaceWithText ("windowScale=" + juce::String (juce::roundToInt (zoom * 10000)));

        const auto plugin = createInstance();
        plugin->prepareToPlay (sampleRate, blockSize);

        const std::unique_ptr<juce::AudioProcessorEditor> window (plugin->createEditorIfNeeded());
        window->addToDesktop (0);
        window->setVisible (true);

        const auto hasWidth = [&] (int width)
        { return std::abs (window->getWidth() - width * zoom) < 2 && std::abs (window->getHeight() - 687 * zoom) < 2; };

        ASSERT_TRUE (test::waitUntil ([&] { return hasWidth (603); }));

        test::restoreProject (*plugin, R"(<saveData timelineActive="1"/>)");
        EXPECT_TRUE (test::waitUntil ([&] { return hasWidth (1077); }));
    }
}

} // namespace quarvel
