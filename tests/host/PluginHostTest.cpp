#include "support/MessageLoop.h"

#include <gtest/gtest.h>
#include <juce_audio_processors/juce_audio_processors.h>

namespace quarvel
{

class PluginHost : public testing::Test
{
protected:
    void SetUp() override
    {
        format.findAllTypesForFile (descriptions, QUARVEL_VST3_BUNDLE);
        ASSERT_EQ (descriptions.size(), 1);
    }

    std::unique_ptr<juce::AudioPluginInstance> createInstance()
    {
        return format.createInstanceFromDescription (*descriptions[0], sampleRate, blockSize);
    }

    static constexpr double sampleRate = 48000.0;
    static constexpr int blockSize = 512;

    juce::VST3PluginFormat format;
    juce::OwnedArray<juce::PluginDescription> descriptions;
};

TEST_F (PluginHost, SeesAnInstrumentWithSixteenStereoOutputs)
{
    EXPECT_EQ (descriptions[0]->name, "QUARVEL");
    EXPECT_EQ (descriptions[0]->manufacturerName, "Draxelo");
    EXPECT_EQ (descriptions[0]->category, "Instrument|Generator|Sampler|Synth");

    const auto plugin = createInstance();
    ASSERT_NE (plugin, nullptr);

    EXPECT_TRUE (plugin->acceptsMidi() && plugin->producesMidi());
    EXPECT_EQ (plugin->getBusCount (true), 0);
    ASSERT_EQ (plugin->getBusCount (false), 16);

    for (int bus = 0; bus < 16; ++bus)
    {
        EXPECT_EQ (plugin->getBus (false, bus)->getName(), "Output " + juce::String (bus + 1));
        EXPECT_EQ (plugin->getBus (false, bus)->getCurrentLayout(), juce::AudioChannelSet::stereo());
    }
}

TEST_F (PluginHost, RunsSilentBlocksAndCarriesItsStateToAnotherInstance)
{
    const auto first = createInstance(), second = createInstance();
    first->prepareToPlay (sampleRate, blockSize);

    juce::AudioBuffer<float> audio (first->getTotalNumOutputChannels(), blockSize);
    juce::FloatVectorOperations::fill (audio.getWritePointer (0), 1.0f, blockSize);
    juce::MidiBuffer midi;
    first->processBlock (audio, midi);
    EXPECT_EQ (audio.getMagnitude (0, blockSize), 0.0f);

    juce::MemoryBlock saved, savedAgain;
    first->getStateInformation (saved);
    second->setStateInformation (saved.getData(), static_cast<int> (saved.getSize()));
    second->getStateInformation (savedAgain);
    EXPECT_EQ (savedAgain, saved);
}

} // namespace quarvel
