#include "support/Deadline.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <juce_core/juce_core.h>
#include <memory>
#include <vector>

namespace quarvel
{
namespace
{
constexpr auto survived = "the snare sounded after the display went";
constexpr auto closed = "the plug-in was closed";

/** What the windowless host said, which is all that tells how it ended: a process that a signal ends has exit code 0
    here. */
struct HostRun
{
    juce::String output;
    juce::uint32 exitCode = 0;
};

std::vector<HostRun> runHosts (const std::vector<juce::StringArray>& argumentLists)
{
    // A few at a time: each is a process of its own, with a display of its own.
    constexpr std::size_t atOnce = 4;
    std::vector<HostRun> runs;

    for (std::size_t first = 0; first < argumentLists.size(); first += atOnce)
    {
        std::vector<std::unique_ptr<juce::ChildProcess>> hosts;

        for (auto index = first; index < std::min (first + atOnce, argumentLists.size()); ++index)
        {
            auto arguments = argumentLists[index];
            arguments.insert (0, QUARVEL_HEADLESS_HOST);
            hosts.push_back (std::make_unique<juce::ChildProcess>());
            EXPECT_TRUE (hosts.back()->start (arguments));
        }

        for (auto& host : hosts)
        {
            const auto output = test::outputOf (*host, "the headless host");
            runs.push_back ({ output, host->getExitCode() });
        }
    }

    return runs;
}

/** The major codes of the requests that a whole run made of the fake display, in order. */
juce::StringArray requestCodes (const juce::String& output)
{
    const auto line =
        output.fromFirstOccurrenceOf ("requests:", false, false).upToFirstOccurrenceOf ("\n", false, false);
    return juce::StringArray::fromTokens (line, " ", "");
}
} // namespace

// An export over SSH or from cron, while the desktop whose display the plug-in's JUCE opened logs out.
TEST (HeadlessHost, RendersOnWhenTheDisplayGoesAway)
{
    const auto run = runHosts ({ {} }).front();
    EXPECT_THAT (run.output.toStdString(), testing::HasSubstr (survived));
    EXPECT_THAT (run.output.toStdString(), testing::HasSubstr (closed));
    EXPECT_EQ (run.exitCode, 0u) << run.output;
}

// An X server that takes the plug-in's connection and never answers, as a stopped one or a stalled forwarding of one
// does. JUCE waits for its greeting on the message thread, and the host's thread for that thread: the plug-in goes on
// without the display, and the host renders and closes it.
TEST (HeadlessHost, RendersOnWhenTheDisplayNeverAnswers)
{
    const auto run = runHosts ({ { "--silent-display" } }).front();
    EXPECT_THAT (run.output.toStdString(), testing::HasSubstr (survived));
    EXPECT_THAT (run.output.toStdString(), testing::HasSubstr (closed));
    EXPECT_EQ (run.exitCode, 0u) << run.output;
}

// The display can end at any moment of the host's use of the plug-in: in XOpenDisplay, in JUCE's set-up of its window
// system, before the plug-in has seen it, in the plug-in's first look at the desktop, and as JUCE closes it for the
// host's scan. Each run ends it at another request of the host's whole session, the greeting being request 0: the host
// keeps SIGPIPE at its default, and the write of that greeting fails.
TEST (HeadlessHost, RendersOnWhicheverRequestTheDisplayEndsAt)
{
    const auto whole = runHosts ({ { "--fake-display" } }).front();
    const auto codes = requestCodes (whole.output);
    ASSERT_THAT (whole.output.toStdString(), testing::HasSubstr (survived));
    ASSERT_FALSE (codes.isEmpty());

    std::vector<juce::StringArray> endings;

    for (int request = 0; request <= codes.size(); ++request)
        endings.push_back ({ "--fake-display", juce::String (request) });

    const auto runs = runHosts (endings);

    for (int request = 0; request < static_cast<int> (runs.size()); ++request)
    {
        const auto& [output, exitCode] = runs[static_cast<std::size_t> (request)];
        SCOPED_TRACE ("the display ended at request " + juce::String (request) + " of " + juce::String (codes.size()));

        // Xlib's own ending says so.
        EXPECT_THAT (output.toStdString(), testing::Not (testing::HasSubstr ("X connection to")));
        EXPECT_THAT (output.toStdString(), testing::Not (testing::HasSubstr ("XIO:")));
        EXPECT_EQ (exitCode, 0u) << output;

        // A display that ends while JUCE asks it about an extension, or while JUCE closes it, included.
        EXPECT_THAT (output.toStdString(), testing::HasSubstr (survived));
        EXPECT_THAT (output.toStdString(), testing::HasSubstr (closed));
    }
}

} // namespace quarvel
