#include "media-explorer/MediaExplorer.h"
#include "media-explorer/MediaFixtures.h"
#include "media-explorer/analysis/MediaFileAnalyser.h"
#include "samples/audio/AudioFiles.h"
#include "support/Ratio.h"
#include "support/Rig.h"

namespace quarvel::bench
{
namespace
{
/** Empty files, a hundred to a folder, made on first use. */
juce::File libraryOf (juce::int64 numFiles)
{
    constexpr const char* instruments[] { "Kick", "Snare", "808_Kick", "Bass", "Pad" };
    const auto root = test::inHome ("library" + juce::String (numFiles));

    if (! root.exists())
        for (int i = 0; i < numFiles; ++i)
            root.getChildFile (juce::String::formatted ("Pack %d/%s_%d.wav", i / 100, instruments[i % 5], i)).create();

    return root;
}

void scanListAndFilter (benchmark::State& state)
{
    const FileList roots { libraryOf (state.range()) };
    MediaExplorerFilterState filter;
    filter.searchText = "kick 808";

    for (auto _ : state)
    {
        ScannedFiles scanned;
        scanned.merge (roots, FolderScanner::scanNow (roots));

        MediaFiles listed;

        for (const auto& file : scanned.filesUnder (roots))
            listed.push_back ({ file, {} });

        benchmark::DoNotOptimize (filterFiles (listed, filter));
    }
}

/** The longest that one message keeps the window waiting, from adding a folder until its files are parsed. */
void longestPauseWhileScanning (benchmark::State& state)
{
    const auto root = libraryOf (state.range());

    for (auto _ : state)
    {
        test::Rig rig;
        MediaExplorer explorer (rig.processor);
        double last = juce::Time::getMillisecondCounterHiRes(), longest = 0.0;

        const auto measureAndCheck = [&]
        {
            const double now = juce::Time::getMillisecondCounterHiRes();
            longest = std::max (longest, now - std::exchange (last, now));
            return explorer.getLibrary().isIdle();
        };

        explorer.addFolder (root);

        if (! test::waitUntil (measureAndCheck))
            return state.SkipWithError ("The scan never ended");

        state.SetIterationTime (longest / 1000.0);
    }
}

void paintFileList (benchmark::State& state)
{
    const auto file = test::writeTone ("Bass_128_Am.wav", 1.875);
    const MediaFiles files ((size_t) state.range(), { file, MediaFileAnalyser (120).analyse (file).value() });

    test::Rig rig;
    MediaPreview preview (rig.processor);
    MediaExplorerFileList list (files, preview);
    list.setSize (460, 360);
    list.applyFilter ({});

    for (auto _ : state)
        benchmark::DoNotOptimize (list.createComponentSnapshot (list.getLocalBounds()));
}

const FileList& mixedAudioFiles()
{
    static const FileList files { test::writeTone ("Pad_120_Am.wav", 8.0), test::writeTone ("Arp_120.ogg", 4.0),
                                  test::writeTone ("Kick.aif", 0.5) };
    return files;
}

void parseMediaFiles (benchmark::State& state)
{
    const auto& files = mixedAudioFiles();
    MediaFileAnalyser analyser (120);

    for (auto _ : state)
        for (const auto& file : files)
            benchmark::DoNotOptimize (analyser.analyse (file));
}

void decodeMediaFiles (benchmark::State& state)
{
    const auto& files = mixedAudioFiles();

    for (auto _ : state)
        for (const auto& file : files)
            benchmark::DoNotOptimize (decodeAudioFile (file));
}

BENCHMARK (scanListAndFilter)->Arg (1000)->Arg (10000)->Unit (benchmark::kMillisecond);
BENCHMARK (longestPauseWhileScanning)->Arg (10000)->UseManualTime()->Iterations (1)->Unit (benchmark::kMillisecond);
BENCHMARK (paintFileList)->Arg (100)->Arg (10000)->Unit (benchmark::kMillisecond);
BENCHMARK (parseMediaFiles)->Unit (benchmark::kMillisecond);
BENCHMARK (decodeMediaFiles)->Unit (benchmark::kMillisecond);

// Walking the folders, counting their files, listing and filtering grow with the files, and the sort by name, a tenth
// of the work at 10,000, as n log n: ten and a half times the work in all, counted in instructions. The names and
// records of 1,000 files stay in the processor's caches and those of 10,000 do not, which on a quiet machine costs up
// to a sixth more: about 12.3. A sorted look-up of every file's folder took it to 13.9 there.
const Ratio scanning { "Scan, list and filter: 10,000 files / 1,000", "scanListAndFilter/10000",
                       "scanListAndFilter/1000", 13.0 };
const Ratio pausing { "Longest pause of the window / the scan behind it", "longestPauseWhileScanning/10000",
                      "scanListAndFilter/10000", 0.5 };
const Ratio painting { "Painting the file list: 10,000 files / 100", "paintFileList/10000", "paintFileList/100", 1.3 };
const Ratio parsing { "Parsing media files / decoding them", "parseMediaFiles", "decodeMediaFiles",
                      std::numeric_limits<double>::infinity() };
} // namespace
} // namespace quarvel::bench
