#include "BareModule.h"
#include "PluginHost.h"

#include <gmock/gmock.h>
#include <juce_audio_formats/juce_audio_formats.h>

namespace quarvel
{
namespace
{
constexpr int announced = 1024, firstPadNote = 81;

// The controller's first button on top, which stops the first group at its next bar line.
constexpr int stopGroupController = 91;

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

namespace
{
/** A bar at 120 BPM at one level, to loop. */
juce::File writeBar (double sampleRate)
{
    const auto file = juce::File::getSpecialLocation (juce::File::userHomeDirectory).getChildFile ("loops/bar.wav");
    file.getParentDirectory().createDirectory();

    juce::AudioBuffer<float> audio (2, juce::roundToInt (2.0 * sampleRate));

    for (int channel = 0; channel < 2; ++channel)
        juce::FloatVectorOperations::fill (audio.getWritePointer (channel), 0.25f, audio.getNumSamples());

    juce::WavAudioFormat wav;
    const std::unique_ptr<juce::AudioFormatWriter> writer (test::found (
        wav.createWriterFor (new juce::FileOutputStream (file), sampleRate, 2, 24, {}, 0), "no WAV writer"));
    writer->writeFromAudioSampleBuffer (audio, 0, audio.getNumSamples());
    return file;
}

/** The built plug-in, loaded bare, set up for blocks of `announced` and switched on, with `project` restored. */
struct BareInstance
{
    BareInstance (const juce::String& project, double sampleRate, Steinberg::int32 mode)
    {
        if (! module.isReady())
            return;

        test::StateStream state (project);
        module.component->setState (&state);
        module.switchOnBuses();
        EXPECT_EQ (module.setUp (sampleRate, announced, Steinberg::Vst::kSample32, mode), Steinberg::kResultTrue);
        module.start();
    }

    test::BareModule module;
};
} // namespace

// A DAW sends a MIDI controller that the plug-in maps to a parameter as a change of that parameter, at its sample.
TEST_F (PluginHost, AStopSentAsAParameterChangeInALongBlockEndsTheLoopWhereBlocksOfTheAnnouncedLengthEndIt)
{
    const auto bar = juce::roundToInt (2.0 * sampleRate);
    const auto project = test::projectWith ({ R"({"type": 6, "id": 1, "group": 1, "length": 1, "bpm": 120, )"
                                              R"("obpm": 120, "vol": 100, "out": 0, "filePath": )"
                                              + juce::JSON::toString (writeBar (sampleRate).getFullPathName()) + "}" });

    // Past a bar line that falls in the second piece of a long block.
    const auto stopAt = 2 * bar + 300;
    ASSERT_GE ((2 * bar) % 2048, announced);

    const auto lastSound = [&] (int blockLength)
    {
        BareInstance instance (project, sampleRate, Steinberg::Vst::kOffline);
        const auto parameter = instance.module.parameterOf (0, stopGroupController);

        if (! instance.module.isReady() || ! parameter)
        {
            ADD_FAILURE() << "the plug-in maps no parameter to the controller";
            return -1;
        }

        test::BareProcess host (instance.module.component, sampleRate, announced);
        host.setProcessMode (Steinberg::Vst::kOffline);
        host.play (120.0);
        int last = -1;

        for (int start = 0; start < 4 * bar; start += blockLength)
        {
            test::EventList input, output;
            test::ParameterChanges changes;

            if (start == 0)
                input.addNoteOn (firstPadNote, 0);

            if (stopAt >= start && stopAt < start + blockLength)
                changes.add (*parameter, stopAt - start, 1.0);

            const auto audio = host.run (allBuses, input, output, blockLength, &changes);

            for (int i = 0; i < blockLength; ++i)
                if (audio.getSample (0, i) != 0.0f)
                    last = start + i;
        }

        return last;
    };

    const auto expected = lastSound (announced);
    EXPECT_GT (expected, 3 * bar - announced) << "the loop ends on the bar line after the stop";
    EXPECT_EQ (lastSound (2048), expected);
}

namespace
{
struct SetUp
{
    Steinberg::int32 maxSamples, sampleSize;
    bool isAccepted;
};

/** A host's calls before a block, and whether the block can be played after them. */
struct CallOrder
{
    const char* name;
    std::optional<SetUp> setUp; // Before the plug-in is switched on.
    Steinberg::int32 numSamples;
    Steinberg::int32 sampleSize = Steinberg::Vst::kSample32;
    bool isPlayable = true;
};

void PrintTo (const CallOrder& order, std::ostream* stream)
{
    *stream << order.name;
}

using Steinberg::Vst::kSample32, Steinberg::Vst::kSample64;

const CallOrder callOrders[] {
    { "ABlockOfMinusOneSamples", SetUp { announced, kSample32, true }, -1, kSample32, false },
    { "NoSetUpBeforeTheStartThenALongBlock", std::nullopt, 4096 },
    { "ARefused64BitSetUpThenALongBlock", SetUp { announced, kSample64, false }, 4096 },
    { "ASetUpForEmptyBlocksThenALongBlock", SetUp { 0, kSample32, false }, 4096 },
    { "ASetUpForBlocksOfMinusFiveSamplesThenALongBlock", SetUp { -5, kSample32, false }, 4096 },
    { "A64BitBlockAfterA32BitSetUp", SetUp { announced, kSample32, true }, announced, kSample64, false },
};

/** Every channel of every output, each in an allocation of its own, so that a write past one is seen. */
template <typename Sample>
struct HostOutputs
{
    HostOutputs (int numBuses, int numSamples)
        : length (static_cast<size_t> (std::max (0, numSamples))), buses (static_cast<size_t> (numBuses))
    {
        for (int channel = 0; channel < 2 * numBuses; ++channel)
        {
            auto& samples = channels.emplace_back (std::make_unique<Sample[]> (std::max<size_t> (1, length)));
            std::fill_n (samples.get(), length, Sample (0.5));
            pointers.push_back (samples.get());
        }

        for (size_t bus = 0; bus < buses.size(); ++bus)
        {
            buses[bus].numChannels = 2;

            if constexpr (std::is_same_v<Sample, double>)
                buses[bus].channelBuffers64 = pointers.data() + 2 * bus;
            else
                buses[bus].channelBuffers32 = pointers.data() + 2 * bus;
        }
    }

    bool areSilent() const
    {
        return std::ranges::all_of (channels,
                                    [&] (const auto& samples) {
                                        return std::all_of (samples.get(), samples.get() + length,
                                                            [] (Sample sample) { return sample == Sample (0); });
                                    });
    }

    const size_t length;
    std::vector<std::unique_ptr<Sample[]>> channels;
    std::vector<Sample*> pointers;
    std::vector<Steinberg::Vst::AudioBusBuffers> buses;
};

/** One block with nothing to play, and whether every output came back silent. */
template <typename Sample>
std::pair<Steinberg::tresult, bool> processNothing (test::BareModule& module, const CallOrder& order, int numBuses)
{
    HostOutputs<Sample> outputs (numBuses, order.numSamples);
    test::EventList input, output;
    Steinberg::Vst::ProcessData data;
    data.processMode = Steinberg::Vst::kRealtime;
    data.symbolicSampleSize = order.sampleSize;
    data.numSamples = order.numSamples;
    data.numOutputs = numBuses;
    data.outputs = outputs.buses.data();
    data.inputEvents = &input;
    data.outputEvents = &output;

    const auto result = module.processor->process (data);
    return { result, outputs.areSilent() };
}

struct HostCallOrder : PluginHost, testing::WithParamInterface<CallOrder>
{
};
} // namespace

// Whatever a host calls in whatever order, the plug-in writes only into its own buffers and the host's, lets no
// exception out, and refuses what it cannot play, with its outputs silent where they can be written.
TEST_P (HostCallOrder, NeverMakesThePlugInWriteOutsideTheBuffersOrThrow)
{
    const auto& order = GetParam();
    test::BareModule module;
    ASSERT_TRUE (module.isReady());
    module.switchOnBuses();

    if (const auto setUp = order.setUp)
    {
        Steinberg::tresult result = Steinberg::kResultFalse;
        EXPECT_NO_THROW (result = module.setUp (sampleRate, setUp->maxSamples, setUp->sampleSize));
        EXPECT_EQ (result == Steinberg::kResultOk, setUp->isAccepted) << "the set-up";
    }

    module.start();

    std::pair<Steinberg::tresult, bool> processed { Steinberg::kResultOk, false };
    EXPECT_NO_THROW (processed = order.sampleSize == kSample64 ? processNothing<double> (module, order, allBuses)
                                                               : processNothing<float> (module, order, allBuses));

    EXPECT_EQ (processed.first == Steinberg::kResultOk, order.isPlayable) << "the block";
    EXPECT_TRUE (processed.second) << "nothing plays, and the host's buffers hold nothing but silence";
}

INSTANTIATE_TEST_SUITE_P (LongBlock, HostCallOrder, testing::ValuesIn (callOrders),
                          [] (const auto& info) { return std::string (info.param.name); });
} // namespace quarvel
