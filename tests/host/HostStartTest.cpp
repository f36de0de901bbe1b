#include "PluginHost.h"

#include <gmock/gmock.h>

#include <map>

// What a host meets as it starts an instance: the names it lists, the first blocks, and what it does with their MIDI.
namespace quarvel
{
namespace
{
using Steinberg::Vst::Event;

/** What the controller shows after the last time it was put into programmer mode: the last velocity of each note on
    each of the channels that select a light's mode (steady, flashing, pulsing). A controller number addresses the
    light of the same number. A light that no message has set since is unknown, and absent. */
std::map<std::pair<int, int>, int> lightsShown (const test::EventList& output)
{
    std::map<std::pair<int, int>, int> lights;

    for (const auto& event : output.events)
    {
        if (event.type == Event::kDataEvent)
            lights.clear();
        else if (event.type == Event::kNoteOnEvent)
            lights[{ event.noteOn.channel, event.noteOn.pitch }] = juce::roundToInt (event.noteOn.velocity * 127.0f);
        else if (event.type == Event::kNoteOffEvent)
            lights[{ event.noteOff.channel, event.noteOff.pitch }] = 0;
        else if (event.type == Event::kLegacyMIDICCOutEvent)
            lights[{ event.midiCCOut.channel, event.midiCCOut.controlNumber }] = event.midiCCOut.value;
    }

    return lights;
}

constexpr int steady = 0, flashing = 1, pulsing = 2;

/** Whether the controller shows these LED indices on the pads of these notes, and nothing on the others. */
bool showsTheGrid (const test::EventList& output, const std::map<int, int>& lit)
{
    constexpr int firstPageButton = 89, pageColour = 39;
    const auto lights = lightsShown (output);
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
}

/** What Ardour adds to a track's MIDI output, after the plug-in's, when its transport stops or moves: on every
    channel, the sustain pedal up and all notes off. */
void addHostsResolve (test::EventList& output)
{
    constexpr int sustain = 64, allNotesOff = 123;

    for (Steinberg::int8 channel = 0; channel < 16; ++channel)
        for (const auto controller : { sustain, allNotesOff })
        {
            Event event {};
            event.type = Event::kLegacyMIDICCOutEvent;
            event.midiCCOut = { .controlNumber = static_cast<Steinberg::uint8> (controller), .channel = channel };
            output.addEvent (event);
        }
}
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

    // The controller's LED index for each lit pad, by its note.
    const std::map<int, int> lit { { 81, 21 }, { 82, 45 }, { 83, 7 }, { 84, 1 } };

    // A host that fades its track in from nothing, as one does when it starts, drops the notes of the first block
    // that has any. This one drops its SysEx as well.
    test::EventList dropped, output;
    ASSERT_TRUE (runUntil (
        host, dropped, [] {}, [] (const auto& events) { return ! events.sysEx.empty(); }));

    EXPECT_TRUE (runUntil (
        host, output, [] {}, [&] (const auto& events) { return showsTheGrid (events, lit); }));
    EXPECT_THAT (output.sysEx,
                 testing::Contains (testing::ElementsAre (0xF0, 0x00, 0x20, 0x29, 0x02, 0x0C, 0x0E, 0x01, 0xF7)));
}

TEST_F (PluginHost, ShowsTheWholeGridAgainAfterWhatAHostSendsWhenItsTransportStopsOrMoves)
{
    const auto plugin = createInstance();
    plugin->enableAllBuses();
    plugin->prepareToPlay (sampleRate, blockSize);

    test::BareProcess host (*plugin, blockSize);
    ASSERT_TRUE (host.isReady());

    // The twentieth pad's note, 64, is the sustain pedal's controller number.
    juce::StringArray boxes { R"({"type": 1, "color": 6})" };

    while (boxes.size() < 19)
        boxes.add (R"({"type": 0})");

    boxes.add (R"({"type": 1, "color": 10})");
    test::restoreProject (*plugin, test::projectWith (boxes));
    const std::map<int, int> lit { { 81, 21 }, { 64, 45 } };

    // The start sends the lights twice, and the host's messages come after both.
    test::EventList output;
    const auto showsTheGridAgain = [&] (const auto& events) { return showsTheGrid (events, lit); };
    ASSERT_TRUE (runUntil (
        host, output, [] {}, showsTheGridAgain));
    const auto sentAtTheStart = output.sysEx.size();
    ASSERT_TRUE (runUntil (
        host, output, [] {}, [&] (const auto& events) { return events.sysEx.size() == 2 * sentAtTheStart; }));

    const auto runBlock = [&]
    {
        test::EventList input;
        host.run (allBuses, input, output);
    };

    host.play (120.0);
    runBlock();

    const std::pair<const char*, std::function<void()>> moves[] {
        { "a stop", [&] { host.stop(); } },
        { "a jump while stopped", [&] { host.locate (16.0); } },
        { "a jump while playing",
          [&]
          {
              host.play (120.0);
              runBlock();
              host.locate (4.0);
          } },
    };

    for (const auto& [name, move] : moves)
    {
        SCOPED_TRACE (name);
        move();
        runBlock();
        addHostsResolve (output);
        EXPECT_FALSE (showsTheGridAgain (output));
        EXPECT_TRUE (runUntil (
            host, output, [] {}, showsTheGridAgain));
    }
}
} // namespace quarvel
