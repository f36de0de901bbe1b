#include "core/Context.h"
#include "music-tools/Tools.h"
#include "samples/SampleLoader.h"
#include "samples/audio/AudioFiles.h"
#include "samples/audio/TimeStretch.h"
#include "support/AudioFiles.h"
#include "support/MessageLoop.h"
#include "support/Ratio.h"
#include "support/TemporaryHome.h"

#include <numeric>

namespace quarvel
{
namespace
{
constexpr int numLoops = 64;
constexpr double loopSeconds = 4.0, tempoRatio = 0.75, rate = test::defaultRate;
constexpr int bpmAfterChange = 90;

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

/** The stretch that converting the loop asks for: a loop's passes join, so it is stretched with its ends around it. */
void stretchOneLoop (benchmark::State& state)
{
    const auto original = *decodeAudioFile (loopFile (1));

    for (auto _ : state)
    {
        auto clip = original;
        benchmark::DoNotOptimize (
            stretchBuffer (tempoRatio, 0.0f, clip, neverStop, conversionWindow, ClipEnds::repeat));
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

/** Converts so many loops to a new tempo from their files, as a tempo change does with a cold cache. */
void convertLoops (benchmark::State& state)
{
    const auto count = static_cast<int> (state.range (0));
    Project project;
    const ConvertedFileCache cache (project.context.config.values().cacheFolder);
    std::vector<int> ids (static_cast<size_t> (count));
    std::iota (ids.begin(), ids.end(), 1);

    const auto resetTempo = [&]
    {
        for (const auto id : ids)
            project.context.boxes.editBox (id,
                                           [] (juce::DynamicObject& record)
                                           {
                                               record.removeProperty (boxKey::tempoRatio);
                                               record.setProperty (boxKey::bpm, Tools::defaultBpm);
                                           });
    };

    resetTempo();

    for (auto _ : state)
    {
        state.PauseTiming();
        cache.clear();
        project.context.samples.clear();
        state.ResumeTiming();

        project.loader.requestUpdateBpm (ids, bpmAfterChange);
        project.finish (state, static_cast<size_t> (count));

        state.PauseTiming();
        resetTempo();
        state.ResumeTiming();
    }
}

BENCHMARK (decodeLoops)->UseRealTime()->Unit (benchmark::kMillisecond);
BENCHMARK (loadLoopsFromWarmCache)->UseRealTime()->Unit (benchmark::kMillisecond);
BENCHMARK (stretchOneLoop)->UseRealTime()->Unit (benchmark::kMillisecond);
BENCHMARK (convertOneLoop)->UseRealTime()->Unit (benchmark::kMillisecond);
BENCHMARK (convertLoops)->Arg (1)->Arg (16)->Arg (64)->UseRealTime()->Unit (benchmark::kMillisecond);

const bench::Ratio warmLoad { "64 loops from a warm cache / decoding them", "loadLoopsFromWarmCache", "decodeLoops",
                              1.5 };
// Side by side on a pool of workers. Eight cores give seven, so sixteen loops take three rounds of one.
const bench::Ratio manyConversions { "16 loops converted / one", "convertLoops/16", "convertLoops/1", 3.5 };
// What a conversion adds to its stretch (reading the file, putting the attacks back, bounding and caching the result)
// costs a few hundredths of the stretch itself.
const bench::Ratio conversion { "A conversion / the bare stretch", "convertOneLoop", "stretchOneLoop", 1.15 };
} // namespace
} // namespace quarvel
