#include "Outside.h"
#include "headless/FakeDisplay.h"
#include "support/MessageLoop.h"

#include <dlfcn.h>
#include <iostream>
#include <memory>
#include <optional>

// A host that shows no window, as a headless export is, run by the host tests as a process of its own. It loads QUARVEL
// on an X display of its own, renders offline, ends the display, and then restores a project with a snare on the first
// pad and renders on until the snare sounds, and says so, and again once it has closed the plug-in. It exits with 0
// only then; Xlib ends it with 1 when the plug-in dies with the display, and SIGPIPE, which keeps its default action,
// when the plug-in's message thread is left to take it.
// The display is an X server unless it is given "--fake-display": then it is a fake one, which ends as the request of
// the number that follows arrives, 0 being the greeting, or after the first block when no number follows; the host
// says how many requests it had read by then. With "--silent-display" it is a fake one that takes every connection and
// never answers, and that the host ends as it would end the X server.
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

/** A display that the host ends when it chooses. */
struct EndingDisplay
{
    virtual ~EndingDisplay() = default;
    /** What DISPLAY names it by, or empty when there is none. */
    virtual juce::String name() const = 0;
    /** What XAUTHORITY is to name, if anything. */
    virtual juce::String authority() const { return {}; }
    /** Whether it has ended. */
    virtual bool end() = 0;
};

/** An X server, which prints its display's number once it is ready. */
struct XServer : EndingDisplay
{
    XServer()
    {
        if (server.start ("Xvfb -displayfd 1 -screen 0 640x480x24 -nolisten tcp", juce::ChildProcess::wantStdOut))
            for (char digit = 0; server.readProcessOutput (&digit, 1) == 1 && digit != '\n';)
                number += digit;
    }

    juce::String name() const override { return number.isEmpty() ? juce::String() : ":" + number.trim(); }

    bool end() override
    {
        server.kill();
        return server.waitForProcessToFinish (60'000);
    }

    juce::ChildProcess server;
    juce::String number;
};

/** The fake X server, which tells what it was asked before it ends. */
struct Fake : EndingDisplay
{
    Fake (std::optional<int> endAt, quarvel::test::FakeDisplay::Answers answers) : display (endAt, answers) {}

    juce::String name() const override { return display.name(); }
    juce::String authority() const override { return display.authority(); }

    bool end() override
    {
        std::cout << "the display had read " << display.requests() << " requests:";

        for (const auto code : display.requestCodes())
            std::cout << " " << static_cast<int> (code);

        std::cout << "\n";
        display.end();
        return true;
    }

    quarvel::test::FakeDisplay display;
};

std::unique_ptr<EndingDisplay> makeDisplay (const juce::StringArray& arguments)
{
    using Answers = quarvel::test::FakeDisplay::Answers;

    if (const auto fake = arguments.indexOf ("--fake-display"); fake >= 0)
        return std::make_unique<Fake> (
            fake + 1 < arguments.size() ? std::optional<int> (arguments[fake + 1].getIntValue()) : std::nullopt,
            Answers::everything);

    if (arguments.contains ("--silent-display"))
        return std::make_unique<Fake> (std::nullopt, Answers::nothing);

    return std::make_unique<XServer>();
}
} // namespace

int main (int argc, char* argv[])
{
    const auto display = makeDisplay (juce::StringArray (argv + 1, argc - 1));

    if (display->name().isEmpty())
    {
        std::cerr << "no X server\n";
        return 2;
    }

    // Xlib and libXext stay loaded to the end, as a DAW that links them keeps them. The plug-in leaves open a display
    // that broke while an extension's library set itself up on it, and libXext lists it as long as it is loaded.
    for (const auto* library : { "libX11.so.6", "libXext.so.6" })
        dlopen (library, RTLD_NOW | RTLD_NODELETE);

    // Before JUCE starts a thread that could read the environment.
    setenv ("DISPLAY", display->name().toRawUTF8(), 1);

    if (const auto authority = display->authority(); authority.isNotEmpty())
        setenv ("XAUTHORITY", authority.toRawUTF8(), 1);

    // SIGPIPE keeps its default action, which ends the host when the plug-in's message thread writes to a display that
    // has hung up, as it can while libxcb sends its greeting.
    const juce::ScopedJuceInitialiser_GUI juce;

    juce::VST3PluginFormat format;
    juce::OwnedArray<juce::PluginDescription> descriptions;
    format.findAllTypesForFile (descriptions, QUARVEL_VST3_BUNDLE);
    auto plugin = descriptions.isEmpty()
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
    if (! display->end())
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

    // The last instance takes JUCE's display with it, broken or not.
    plugin.reset();
    std::cout << "the plug-in was closed" << std::endl;
    return sounded ? 0 : 1;
}
