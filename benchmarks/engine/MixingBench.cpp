/*
 * Weighs the engine's mixing of 64 samples against a bare sum of the same tones, with one
 * multiplication and one addition per sample and channel. Both benchmarks cover equally many
 * blocks in a pass, so the ratio at the end compares their times directly.
 */
#include "support/EngineRig.h"
#include "support/Ratio.h"

namespace quarvel::test
{
namespace
{
constexpr int numVoices = 64;
constexpr int blockSize = 256;
constexpr int blocksPerPass = 375;
// A pass is 256 * 375 = 96,000 samples and each tone is made as long, so the bare sum's last
// block, from 95,744 on, still lies within it.
constexpr double passSeconds = blockSize * blocksPerPass / defaultRate;

void mixVoices (benchmark::State& state)
{
    EngineRig rig;
    rig.prepare (defaultRate, blockSize);
    juce::AudioBuffer<float> output (2 * numOutputPairs, blockSize);
    juce::MidiBuffer midi;

    for (int id = 1; id <= numVoices; ++id)
        rig.addSample (id, sine (100.0 + id, passSeconds));

    for ([[maybe_unused]] auto pass : state)
    {
        // The tones last for one pass, so each pass has to start them again.
        for (int pad = 0; pad < numVoices; ++pad)
            rig.click (pad);

        for (int block = 0; block < blocksPerPass; ++block)
            rig.processor.processBlock (output, midi);
    }
}

void multiplyAndAdd (benchmark::State& state)
{
    std::vector<juce::AudioBuffer<float>> samples;
    juce::AudioBuffer<float> output (2, blockSize);

    for (int id = 1; id <= numVoices; ++id)
        samples.push_back (sine (100.0 + id, passSeconds));

    for ([[maybe_unused]] auto pass : state)
    {
        for (int block = 0; block < blocksPerPass; ++block)
        {
            output.clear();

            for (const auto& sample : samples)
                for (int channel = 0; channel < 2; ++channel)
                {
                    const auto* source = sample.getReadPointer (channel, block * blockSize);
                    auto* sum = output.getWritePointer (channel);

                    for (int i = 0; i < blockSize; ++i)
                        sum[i] += source[i] * 0.8f;
                }

            // Counts as a use of the sums, which the compiler could otherwise drop.
            benchmark::ClobberMemory();
        }
    }
}

BENCHMARK (mixVoices)->Unit (benchmark::kMillisecond);
BENCHMARK (multiplyAndAdd)->Unit (benchmark::kMillisecond);

const bench::Ratio mixing { "64 voices / a bare multiply-add", "mixVoices", "multiplyAndAdd", 1.5 };
} // namespace
} // namespace quarvel::test
