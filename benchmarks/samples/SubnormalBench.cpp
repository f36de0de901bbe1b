#include "core/Context.h"
#include "samples/SampleLoader.h"
#include "samples/audio/TimeStretch.h"
#include "support/AudioFiles.h"
#include "support/Ratio.h"
#include "support/TemporaryHome.h"

// How much longer a conversion takes when its audio holds numbers too small to be normal, such as a filter's tail or a
// file of near silence gives, than when it holds a tone.
namespace quarvel
{
namespace
{
constexpr double fileRate = 12000.0, engineRate = test::defaultRate;
constexpr float tinyGain = 4e-39f;

juce::AudioBuffer<float> tone (double seconds, float gain)
{
    auto audio = test::sine (50.0, seconds, fileRate);
    audio.applyGain (gain);
    return audio;
}

/** Reads a file of floating-point numbers, filters it and resamples it to the engine's rate, as a pad with a filter
    asks; each time from the file, as nothing of it is cached. */
void convertFile (benchmark::State& state, float gain)
{
    Context context;
    SampleLoader loader { context };
    loader.prepare (engineRate);
    const auto file = test::writeAudio (test::home().getChildFile ("Tone " + juce::String (gain) + ".wav"),
                                        tone (30.0, gain), fileRate, 32);

    for (auto _ : state)
    {
        if (! loader.loadConvertedFile (file, 1, { .hpf = 2000 }))
            state.SkipWithError ("the file did not load");

        context.samples.clear();
    }
}

void stretch (benchmark::State& state, float gain)
{
    const AudioClip original { tone (4.0, gain), fileRate };

    for (auto _ : state)
    {
        auto clip = original;
        benchmark::DoNotOptimize (stretchBuffer (1.3, 7.0f, clip));
    }
}

void convertTinyNumbers (benchmark::State& state)
{
    convertFile (state, tinyGain);
}

void convertTone (benchmark::State& state)
{
    convertFile (state, 1.0f);
}

void stretchTinyNumbers (benchmark::State& state)
{
    stretch (state, tinyGain);
}

void stretchTone (benchmark::State& state)
{
    stretch (state, 1.0f);
}

BENCHMARK (convertTinyNumbers)->UseRealTime()->Unit (benchmark::kMillisecond);
BENCHMARK (convertTone)->UseRealTime()->Unit (benchmark::kMillisecond);
BENCHMARK (stretchTinyNumbers)->UseRealTime()->Unit (benchmark::kMillisecond);
BENCHMARK (stretchTone)->UseRealTime()->Unit (benchmark::kMillisecond);

const bench::Ratio tinyConversion { "A filtered file of numbers too small to be normal / of a tone",
                                    "convertTinyNumbers", "convertTone", 1.5 };
const bench::Ratio tinyStretch { "A stretch of numbers too small to be normal / of a tone", "stretchTinyNumbers",
                                 "stretchTone", 1.5 };
} // namespace
} // namespace quarvel
