#include "PluginHost.h"

#include <gmock/gmock.h>

#include <map>

// What a host meets as it starts an instance: the names it lists, the first blocks, and what it does with their MIDI.
namespace quarvel
{
namespace
{
/** What the controller shows after the last time it was put into programmer mode: the last velocity of each note on
    each of the channels that select a light's mode (steady, flashing, pulsing). A light that no message has set since
    is unknown, and absent. */
std::map<std::pair<int, int>, int> lightsShown (const test::EventList& output)
{
    std::map<std::pair<int, int>, int> lights;

    for (const auto& event : output.events)
    {
        if (event.type == Steinberg::Vst::Event::kDataEvent)
            lights.clear();
        else if (event.type == Steinberg::Vst::Event::kNoteOnEvent)
            lights[{ event.noteOn.channel, event.noteOn.pitch }] = juce::roundToInt (event.noteOn.velocity * 127.0f);
        else if (event.type == Steinberg::Vst::Event::kNoteOffEvent)
            lights[{ event.noteOff.channel, event.noteOff.pitch }] = 0;
    }

    return lights;
}

constexpr int steady = 0, flashing = 1, pulsing = 2;
} // namespace

TEST_F (PluginHost, NamesItsProgram)
{
    const auto plugin = createInstance();
    test::BareProcess host (*plugin, blockSize);
    ASSERT_TRUE (host.isReady());

    EXPECT_THAT (host.programNames(), testing::ElementsAre ("Default"));
}

TEST_F (PluginHost, TakesTheFirstPositionOfTheHostWithoutAllocating)
{
    const auto plugin = createInstance();

    // With all sixteen outputs, JUCE's wrapper allocates in every block.
    for (int bus = 1; bus < allBuses; ++bus)
        plugin->getBus (false, bus)->enable (false);

    plugin->prepareToPlay (sampleRate, blockSize);

    test::BareProcess host (*plugin, blockSize);
    ASSERT_TRUE (host.isReady());

    host.fillExitHandlersBeforeNextCall();
    host.play (96.0);
    test::EventList input, output;
    host.run (1, input, output);

    if (! host.allocationsInProcess)
        GTEST_SKIP() << "allocations cannot be counted here";

    EXPECT_EQ (*host.allocationsInProcess, 0);
}

TEST_F (PluginHost, ShowsTheWholeGridOnTheControllerWhenAHostDropsTheFirstLights)
{
    const auto plugin = createInstance();
    plugin->enableAllBuses();
    plugin->prepareToPlay (sampleRate, blockSize);

    test::BareProcess host (*plugin, blockSize);
    ASSERT_TRUE (host.isReady());

    test::restoreProject (*plugin,
                          test::projectWith ({
                              R"({"type": 5, "color": 6, "filePath": )" + juce::JSON::toString (QUARVEL_SNARE) + "}",
                              R"({"type": 1, "color": 10})",
                              R"({"type": 3, "group": 1})",
                              R"({"type": 7, "bpm": 90})",
                          }));

    // The controller's LED index for each lit pad, by its note, and for the button of the page shown.
    const std::map<int, int> lit { { 81, 21 }, { 82, 45 }, { 83, 7 }, { 84, 1 } };
    constexpr int firstPageButton = 89, pageColour = 39;

    // A host that fades its track in from nothing, as one does when it starts, drops the notes of the first block
    // that has any. This one drops its SysEx as well.
    test::EventList dropped, output;
    ASSERT_TRUE (runUntil (
        host, dropped, [] {}, [] (const auto& events) { return ! events.sysEx.empty(); }));

    const auto showsEveryPad = [&] (const test::EventList& events)
    {
        const auto lights = lightsShown (events);
        const auto shows = [&] (int channel, int note, int led)
        {
            const auto light = lights.find ({ channel, note });
            return light != lights.end() && light->second == led;
        };

        for (int row = 1; row <= 8; ++row)
            for (int column = 1; column <= 8; ++column)
            {
                const auto note = 10 * row + column;
                const auto led = lit.contains (note) ? lit.at (note) : 0;

                if (! shows (steady, note, led) || ! shows (flashing, note, 0) || ! shows (pulsing, note, 0))
                    return false;
            }

        return shows (steady, firstPageButton, pageColour);
    };

    EXPECT_TRUE (runUntil (
        host, output, [] {}, showsEveryPad));
    EXPECT_THAT (output.sysEx,
                 testing::Contains (testing::ElementsAre (0xF0, 0x00, 0x20, 0x29, 0x02, 0x0C, 0x0E, 0x01, 0xF7)));
}

} // namespace quarvel
