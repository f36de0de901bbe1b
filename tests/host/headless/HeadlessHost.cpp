#include "Outside.h"
#include "support/MessageLoop.h"

#include <iostream>

// A host that shows no window, as a headless export is, run by the host tests as a process of its own. It loads QUARVEL
// on an X display of its own, renders offline, ends the display, and then restores a project with a snare on the first
// pad and renders on until the snare sounds. It exits with 0 only then; Xlib ends it with 1 when the plug-in dies with
// the display.
// When a connection breaks, Xlib unlocks the display once more than it locked it, if the process lives on to return.
extern "C" const char* __tsan_default_suppressions();
extern "C" const char* __tsan_default_suppressions()
{
    return "mutex:XPending\n";
}

namespace
{
constexpr double sampleRate = 48000.0;
constexpr int blockSize = 512, firstPadNote = 81;

/** An X server that prints its display's number once it is ready. */
juce::String startServer (juce::ChildProcess& server)
{
    if (! server.start ("Xvfb -displayfd 1 -screen 0 640x480x24 -nolisten tcp", juce::ChildProcess::wantStdOut))
        return {};

    juce::String number;

    for (char digit = 0; server.readProcessOutput (&digit, 1) == 1 && digit != '\n';)
        number += digit;

    return number.trim();
}
} // namespace

int main()
{
    juce::ChildProcess server;
    const auto display = startServer (server);

    if (display.isEmpty())
    {
        std::cerr << "no X server\n";
        return 2;
    }

    // Before JUCE starts a thread that could read the environment.
    setenv ("DISPLAY", (":" + display).toRawUTF8(), 1);
    const juce::ScopedJuceInitialiser_GUI juce;

    juce::VST3PluginFormat format;
    juce::OwnedArray<juce::PluginDescription> descriptions;
    format.findAllTypesForFile (descriptions, QUARVEL_VST3_BUNDLE);
    const auto plugin = descriptions.isEmpty()
                            ? nullptr
                            : format.createInstanceFromDescription (*descriptions[0], sampleRate, blockSize);

    if (plugin == nullptr)
    {
        std::cerr << "no plug-in\n";
        return 2;
    }

    plugin->setNonRealtime (true);
    plugin->enableAllBuses();
    plugin->prepareToPlay (sampleRate, blockSize);

    juce::AudioBuffer<float> audio (plugin->getTotalNumOutputChannels(), blockSize);
    juce::MidiBuffer press;
    plugin->processBlock (audio, press);

    // The plug-in has had the display since the host made the instance.
    server.kill();

    if (! server.waitForProcessToFinish (60'000))
    {
        std::cerr << "the X server outlived a kill\n";
        return 2;
    }

    quarvel::test::restoreProject (*plugin, quarvel::test::projectWithSnare (0));
    press.addEvent (juce::MidiMessage::noteOn (1, firstPadNote, 1.0f), 0);

    // The pad is silent until its sample has been loaded.
    const auto sounded = quarvel::test::waitUntil (
        [&]
        {
            plugin->processBlock (audio, press);
            return audio.getMagnitude (0, 0, blockSize) > 0.05f;
        });

    std::cout << (sounded ? "the snare sounded after the display went\n" : "the snare never sounded\n");
    return sounded ? 0 : 1;
}
