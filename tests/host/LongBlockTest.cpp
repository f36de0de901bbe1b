#include "PluginHost.h"

#include <gmock/gmock.h>

namespace quarvel
{
namespace
{
constexpr int announced = 1024, firstPadNote = 81;

/** Presses of the pad, at samples from the start of the run: in the first and the last piece of a long block, on a
    piece's first sample, and in a block as long as announced. */
constexpr int presses[] { 10, 1030, 3000, 6143, 6144, 8000, 11000 };

/** An instance with the snare on its first pad, prepared for blocks of `announced` with so many outputs, and ready:
    the pad has sounded and died away. */
struct Player
{
    Player (std::unique_ptr<juce::AudioPluginInstance> instance, double sampleRate, int outputs)
        : plugin (std::move (instance)),
          numBuses (outputs),
          host (
              [&]() -> test::BareProcess
              {
                  for (int bus = numBuses; bus < plugin->getBusCount (false); ++bus)
                      plugin->getBus (false, bus)->enable (false);

                  test::restoreProject (*plugin, test::projectWithSnare (0));
                  plugin->prepareToPlay (sampleRate, announced);
                  return { *plugin, announced };
              }())
    {
        test::EventList press, output, none;
        press.addNoteOn (firstPadNote, 0);
        EXPECT_TRUE (
            test::waitUntil ([&] { return host.run (numBuses, press, output).getMagnitude (0, announced) > 0; }));
        EXPECT_TRUE (
            test::waitUntil ([&] { return host.run (numBuses, none, output).getMagnitude (0, announced) == 0; }));
        host.play (120.0);
    }

    /** Blocks of these lengths in turn, with the presses that fall in each. */
    juce::AudioBuffer<float> play (const std::vector<int>& lengths, int total)
    {
        juce::AudioBuffer<float> heard (2, total);
        test::EventList output;

        for (size_t block = 0, start = 0; static_cast<int> (start) < total; ++block)
        {
            const auto length = std::min (lengths[block % lengths.size()], total - static_cast<int> (start));
            test::EventList input;

            for (const auto at : presses)
                if (at >= static_cast<int> (start) && at < static_cast<int> (start) + length)
                    input.addNoteOn (firstPadNote, at - static_cast<int> (start));

            const auto audio = host.run (numBuses, input, output, length);

            for (int channel = 0; channel < 2; ++channel)
                heard.copyFrom (channel, static_cast<int> (start), audio, channel, 0, length);

            // With all sixteen outputs, JUCE's wrapper allocates in every block.
            if (length > announced && numBuses == 1 && host.allocationsInProcess)
                EXPECT_EQ (*host.allocationsInProcess, 0) << "in a block of " << length;

            start += static_cast<size_t> (length);
        }

        return heard;
    }

    std::unique_ptr<juce::AudioPluginInstance> plugin;
    const int numBuses;
    test::BareProcess host;
};
} // namespace

// JUCE's wrapper keeps buffers of the length announced in setupProcessing, and a longer block would be written past
// their end.
TEST_F (PluginHost, PlaysBlocksLongerThanAnnouncedAsThePiecesThatItCouldHaveBeenSent)
{
    constexpr int total = 16 * announced;

    // With one output, a long block spilled over into the wrapper's other channels; with all sixteen, past the end of
    // its buffer.
    for (const auto numBuses : { 1, allBuses })
    {
        SCOPED_TRACE (std::to_string (numBuses) + " outputs");

        Player reference (createInstance(), sampleRate, numBuses), tested (createInstance(), sampleRate, numBuses);
        ASSERT_TRUE (reference.host.isReady() && tested.host.isReady());

        const auto expected = reference.play ({ announced }, total);
        const auto heard = tested.play ({ 2048, 4096, 1500, announced, 2548 }, total);
        ASSERT_GT (expected.getMagnitude (0, total), 0.05f);

        const auto differsAt = [&] (int channel)
        {
            for (int i = 0; i < total; ++i)
                if (heard.getSample (channel, i) != expected.getSample (channel, i))
                    return i;

            return -1;
        };

        for (int channel = 0; channel < 2; ++channel)
            EXPECT_EQ (differsAt (channel), -1) << "channel " << channel;
    }
}
} // namespace quarvel
