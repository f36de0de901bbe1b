#include "core/Context.h"
#include "samples/SampleLoader.h"
#include "samples/audio/AudioFiles.h"
#include "samples/audio/TimeStretch.h"
#include "support/AudioFiles.h"
#include "support/MessageLoop.h"
#include "support/Ratio.h"
#include "support/TemporaryHome.h"

namespace quarvel
{
namespace
{
constexpr int numLoops = 64;
constexpr double loopSeconds = 4.0, tempoRatio = 0.75, rate = test::defaultRate;

juce::File loopFile (int number)
{
    const auto file = test::home().getChildFile ("loops/" + juce::String (number) + ".wav");

    if (! file.exists() && file.getParentDirectory().createDirectory().wasOk())
        test::writeAudio (file, test::sine (100.0 + number, loopSeconds));

    return file;
}

/** A page of stretched loops whose conversions are all in the cache. */
struct Project
{
    Project()
    {
        loader.prepare (rate);
        const ConvertedFileCache cache (context.config.values().cacheFolder);

        for (int id = 1; id <= numLoops; ++id)
        {
            context.boxes.setBox (id, makeRecord ({ { boxKey::type, (int) BoxKind::loop },
                                                    { boxKey::filePath, loopFile (id).getFullPathName() },
                                                    { boxKey::tempoRatio, tempoRatio } }));

            // What the files hold makes no difference to reading them, so a tone stands in for 64 stretches.
            convertedFiles.add (cache.makeConvertedFileName (sourceOf (context, context.boxes.box (id))));

            if (! convertedFiles.getLast().exists())
                ConvertedFileCache::writeWavFile (convertedFiles.getLast(),
                                                  { test::sine (440.0, loopSeconds * tempoRatio), rate });
        }
    }

    void finish (benchmark::State& state, size_t expectedSlots)
    {
        if (! test::waitUntil ([&] { return ! loader.isBusy(); }) || context.samples.getSlots().size() != expectedSlots)
            state.SkipWithError ("the loops did not load");

        context.samples.clear();
    }

    Context context;
    SampleLoader loader { context };
    juce::Array<juce::File> convertedFiles;
};

void decodeLoops (benchmark::State& state)
{
    const Project project;

    for (auto _ : state)
    {
        std::vector<std::optional<AudioClip>> clips;

        for (const auto& file : project.convertedFiles)
            clips.push_back (decodeAudioFile (file));
    }
}

void loadLoopsFromWarmCache (benchmark::State& state)
{
    Project project;

    for (auto _ : state)
    {
        project.loader.requestLoadAllSamples();
        project.finish (state, numLoops);
    }
}

void stretchOneLoop (benchmark::State& state)
{
    const auto original = *decodeAudioFile (loopFile (1));

    for (auto _ : state)
    {
        auto clip = original;
        benchmark::DoNotOptimize (stretchBuffer (tempoRatio, 0.0f, rate, clip));
    }
}

void convertOneLoop (benchmark::State& state)
{
    Project project;

    for (auto _ : state)
    {
        project.loader.requestLoadBoxFile (1, true);
        project.finish (state, 1);
    }
}

BENCHMARK (decodeLoops)->UseRealTime()->Unit (benchmark::kMillisecond);
BENCHMARK (loadLoopsFromWarmCache)->UseRealTime()->Unit (benchmark::kMillisecond);
BENCHMARK (stretchOneLoop)->UseRealTime()->Unit (benchmark::kMillisecond);
BENCHMARK (convertOneLoop)->UseRealTime()->Unit (benchmark::kMillisecond);

const bench::Ratio warmLoad { "64 loops from a warm cache / decoding them", "loadLoopsFromWarmCache", "decodeLoops",
                              1.5 };
const bench::Ratio conversion { "A conversion / the bare stretch", "convertOneLoop", "stretchOneLoop", 1.15 };
} // namespace
} // namespace quarvel
