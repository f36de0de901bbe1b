#include "PluginHost.h"

#include <gmock/gmock.h>

// What a host meets as it starts an instance: the names it lists, the first blocks, and what it does with their MIDI.
namespace quarvel
{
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

} // namespace quarvel
