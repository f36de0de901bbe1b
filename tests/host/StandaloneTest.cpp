#include "Outside.h"
#include "support/MessageLoop.h"
#include "support/TemporaryHome.h"

#include <gmock/gmock.h>
#include <juce_data_structures/juce_data_structures.h>

#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// Last, for Xlib's macros.
#include "support/DesktopDrag.h"

namespace quarvel::test
{
namespace
{
/** The only sound card that a program finds while this lives. It plays into a pipe, which a thread keeps empty. */
class PipedSoundCard
{
public:
    PipedSoundCard()
    {
        const auto path = home().getChildFile ("sound").getFullPathName();
        mkfifo (path.toRawUTF8(), S_IRUSR | S_IWUSR);
        pipe = open (path.toRawUTF8(), O_RDWR | O_NONBLOCK | O_CLOEXEC);

        const auto config = home().getChildFile ("alsa.conf");
        config.replaceWithText ("pcm.default { type file slave.pcm { type null } file " + path.quoted() + " }\n");
        setenv ("ALSA_CONFIG_PATH", config.getFullPathName().toRawUTF8(), 1);

        listener = std::thread ([this] { listen(); });
    }

    ~PipedSoundCard()
    {
        closing = true;
        listener.join();
        close (pipe);
        unsetenv ("ALSA_CONFIG_PATH");
    }

    bool hasSounded() const { return sounded; }

private:
    void listen()
    {
        constexpr int pollMs = 20;
        const std::vector<char> silence (1 << 16);
        auto bytes = silence;

        for (pollfd input { pipe, POLLIN, 0 }; ! closing; poll (&input, 1, pollMs))
            if (read (pipe, bytes.data(), bytes.size()) > 0 && bytes != silence)
                sounded = true;
    }

    int pipe = -1;
    std::atomic<bool> sounded { false }, closing { false };
    std::thread listener;
};

/** The built application, running. Unlike juce::ChildProcess, this tells a crash from a clean exit. */
class Application
{
public:
    Application()
    {
        char path[] = QUARVEL_STANDALONE;
        char* arguments[] { path, nullptr };
        status = posix_spawn (&id, path, nullptr, nullptr, arguments, environ) == 0 ? std::nullopt : std::optional (-1);
    }

    ~Application()
    {
        if (! getStatus() && kill (id, SIGKILL) == 0)
            waitpid (id, nullptr, 0);
    }

    /** None while it runs, and 0 after a clean exit. */
    std::optional<int> getStatus()
    {
        if (int reported = 0; ! status && waitpid (id, &reported, WNOHANG) == id)
            status = reported;

        return status;
    }

private:
    pid_t id = 0;
    std::optional<int> status;
};

struct Standalone : testing::Test
{
    /** The frame that JUCE draws around the plug-in's window. */
    static constexpr juce::Point<int> frameOffset { 1, 27 }, closeButton { 588, 14 };

    /** The title is the project's only once the window has settled. */
    static constexpr auto title = "^New Project.qvx$";

    static void closeAndExpectCleanExit (Application& application)
    {
        ASSERT_TRUE (waitUntil (
            [&]
            {
                clickInWindow (title, closeButton);
                return application.getStatus().has_value();
            }));

        EXPECT_EQ (application.getStatus(), 0);
    }

    juce::String storedProject() const
    {
        juce::MemoryBlock state;
        state.fromBase64Encoding (juce::PropertiesFile (settingsFile, {}).getValue ("filterState"));
        return state.toString();
    }

    const juce::File settingsFile = home().getChildFile (".config/QUARVEL.settings");
};

/** The X window of the application's window whose title matches, or 0 while there is none. */
unsigned long findWindow (const juce::String& titlePattern)
{
    juce::ChildProcess xdotool;
    if (! xdotool.start ({ "xdotool", "search", "--onlyvisible", "--name", titlePattern }))
        return 0;

    return static_cast<unsigned long> (xdotool.readAllProcessOutput().trim().getLargeIntValue());
}

void runXdotool (juce::StringArray arguments)
{
    arguments.insert (0, "xdotool");
    juce::ChildProcess xdotool;
    ASSERT_TRUE (xdotool.start (arguments));
    EXPECT_TRUE (waitUntil ([&] { return ! xdotool.isRunning(); }));
}

TEST_F (Standalone, StartsInAnEmptyHomeWithoutASoundCardAndQuits)
{
    setenv ("ALSA_CONFIG_PATH", "/dev/null", 1);
    Application application;
    unsetenv ("ALSA_CONFIG_PATH");

    closeAndExpectCleanExit (application);
    EXPECT_TRUE (home().getChildFile (".config/QUARVEL/config.ini").existsAsFile());
    EXPECT_TRUE (storedProject().contains ("<saveData"));
}

TEST_F (Standalone, ComesBackWithItsLastProjectPlaysAClickedPadAndKeepsTheProject)
{
    juce::PropertiesFile (settingsFile, {}).setValue ("filterState", encodeState (projectWithSnare (0)));

    const PipedSoundCard soundCard;
    Application application;

    ASSERT_TRUE (waitUntil (
        [&]
        {
            clickInWindow (title, frameOffset + firstPadCentre);
            return soundCard.hasSounded() || application.getStatus().has_value();
        }));
    ASSERT_EQ (application.getStatus(), std::nullopt);

    settingsFile.deleteFile();
    closeAndExpectCleanExit (application);
    EXPECT_TRUE (storedProject().contains ("Acoustic Snare.ogg"));
}
TEST_F (Standalone, TakesTheFilesOfADragAfterADropWhoseFilesNeverCame)
{
    const PipedSoundCard soundCard;
    Application application;
    unsigned long window = 0;
    ASSERT_TRUE (waitUntil ([&] { return (window = findWindow (title)) != 0 || application.getStatus(); }));
    ASSERT_NE (window, 0u);

    constexpr auto secondPad = frameOffset + firstPadCentre + juce::Point (63, 0);
    // The virtual screen is far larger than the window, which opens at its top left.
    constexpr juce::Point<int> wordmark { 302, 692 }, elsewhere { 300, 300 }, outside { 1900, 1180 };
    const juce::File snare (QUARVEL_SNARE);

    {
        // A program drops on the first pad, and hangs before it hands over its files.
        DesktopDrag hung (window, snare, false);
        ASSERT_TRUE (hung.moveTo (frameOffset + firstPadCentre));
        EXPECT_FALSE (hung.dropHere());
    }

    // The pointer comes back into the window from outside it, as from the program that hung. Once a drag that
    // comes in has been answered, the window has taken in what came before. Its program quits there: a drag that
    // left the window would end the wait for the files by itself, whatever the window did.
    const auto id = juce::String (static_cast<juce::int64> (window));
    runXdotool ({ "mousemove", juce::String (outside.x), juce::String (outside.y), "mousemove", "--window", id,
                  juce::String (elsewhere.x), juce::String (elsewhere.y), "mousemove", "--window", id,
                  juce::String (wordmark.x), juce::String (wordmark.y) });
    ASSERT_TRUE (DesktopDrag (window, snare, false).moveTo (secondPad));

    // A file that another program drags in over the wordmark lands on the second pad.
    DesktopDrag drag (window, snare, true);
    ASSERT_TRUE (drag.moveTo (wordmark));
    ASSERT_TRUE (drag.moveTo (secondPad));
    EXPECT_TRUE (drag.dropHere());

    // The window loads the file after the drop: once the pad plays it, the project holds it.
    ASSERT_TRUE (waitUntil (
        [&]
        {
            clickInWindow (title, secondPad);
            return soundCard.hasSounded() || application.getStatus().has_value();
        }));
    ASSERT_EQ (application.getStatus(), std::nullopt);

    settingsFile.deleteFile();
    closeAndExpectCleanExit (application);
    const auto saved = found (juce::parseXML (storedProject()), "no project was stored");
    const auto secondBox = juce::JSON::parse (saved->getStringAttribute ("data"))["pages"][0][1];
    EXPECT_TRUE (secondBox["filePath"].toString().endsWith ("Acoustic Snare.ogg")) << juce::JSON::toString (secondBox);
}
} // namespace
} // namespace quarvel::test
