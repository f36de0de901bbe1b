#include "support/Deadline.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <juce_core/juce_core.h>

namespace quarvel
{

// An export over SSH or from cron, while the desktop whose display the plug-in's JUCE opened logs out.
TEST (HeadlessHost, RendersOnWhenTheDisplayGoesAway)
{
    juce::ChildProcess host;
    ASSERT_TRUE (host.start (QUARVEL_HEADLESS_HOST));

    // A process that a signal ends has exit code 0 here: only its last words tell.
    const auto output = test::outputOf (host, "the headless host");
    EXPECT_THAT (output.toStdString(), testing::HasSubstr ("the snare sounded after the display went"));
    EXPECT_EQ (host.getExitCode(), 0u) << output;
}

} // namespace quarvel
