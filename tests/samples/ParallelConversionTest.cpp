/*
 * Checks that converting loops on several threads gives the same samples and cache files as
 * converting them one by one, that finished samples are handed over in a sound order, and that
 * ending a job leaves no partial files. The fixture fills boxes with tones, runs a tempo change
 * through the loader, waits for it, and collects the audio and the cache for comparison. Between
 * two compared runs the boxes, the sample bank and the cache folder must be reset, or the second
 * would find the results of the first. One test drives the pool directly to watch the order of
 * delivery.
 */
#include "LoaderFixture.h"
#include "samples/jobs/ConversionPool.h"

#include <numeric>

namespace quarvel
{
namespace
{
/** Loops of a few files: some boxes share a sample, others share only the stretched file in the cache. */
struct ParallelConversion : test::LoaderFixture
{
    void setLoops (int count, double seconds = 1.0)
    {
        for (int id = 1; id <= count; ++id)
        {
            // The remainder gives five files of different pitch. Later ids write the same tone to
            // the same file again: 1, 6 and 11 share one, and of these 6 has the filter.
            const auto file = writeTone ("loops/" + juce::String (id % 5) + ".wav", seconds, 200.0 + id % 5);
            setBox (id, BoxKind::loop, file, id % 3 == 0 ? R"({"obpm": 120, "lpf": 900})" : R"({"obpm": 120})");
        }
    }

    /** What a conversion of every loop to 100 BPM leaves: each box's audio and the cached files' bytes. */
    struct Outcome
    {
        std::vector<std::vector<float>> audio;
        std::map<juce::String, juce::MemoryBlock> cache;
        size_t slotsInBank = 0;
    };

    Outcome convertAll (int count, int workers)
    {
        Outcome outcome;
        std::vector<int> ids (static_cast<size_t> (count));
        std::iota (ids.begin(), ids.end(), 1);

        loader.setConversionWorkers (workers);
        EXPECT_TRUE (loader.requestUpdateBpm (ids, 100));
        // The request runs as a job, so the slots and the cache may be read only after it has
        // finished.
        finishJobs();

        for (const auto id : ids)
        {
            const auto& buffer = slot (id)->buffer;
            auto& samples = outcome.audio.emplace_back();

            // Channels go one after the other into a single vector, so that one comparison covers
            // all of a box's audio.
            for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
                samples.insert (samples.end(), buffer.getReadPointer (channel),
                                buffer.getReadPointer (channel) + buffer.getNumSamples());
        }

        for (const auto& file : cacheFolder().findChildFiles (juce::File::findFiles, false))
            file.loadFileAsData (outcome.cache[file.getFileName()]);

        outcome.slotsInBank = context.samples.getSlots().size();
        return outcome;
    }
};

TEST_F (ParallelConversion, GivesEveryBoxAndTheCacheWhatOneAfterAnotherGives)
{
    constexpr int numLoops = 12;
    setLoops (numLoops);
    // Taken before the first run, so that the second starts from the same boxes instead of those
    // already converted.
    const auto before = context.boxes.copyData();
    const auto sequential = convertAll (numLoops, 1);

    ASSERT_TRUE (cacheFolder().deleteRecursively());
    context.boxes.replace (before.clone());
    context.samples.clear();
    const auto parallel = convertAll (numLoops, 6);

    EXPECT_TRUE (parallel.audio == sequential.audio);
    EXPECT_TRUE (parallel.cache == sequential.cache);
    // The filter makes no cached file of its own, so twelve loops leave one stretched file for
    // each of the five tones.
    EXPECT_EQ (parallel.cache.size(), 5u);
    EXPECT_EQ (parallel.slotsInBank, sequential.slotsInBank);
    // Of the twelve boxes, 11 repeats 1, 7 repeats 2 and 10 repeats 5 in both file and filter,
    // which leaves 9 samples.
    EXPECT_EQ (parallel.slotsInBank, 9u) << "boxes of one file and one filter share their sample";
}

TEST_F (ParallelConversion, HandsEachSampleOverOnceItAndTheTwinsBeforeItAreMade)
{
    // The first is by far the longest, and the second shares its sample and the third its cached file, so those two
    // wait for it while the short ones after them go by.
    const auto longFile = writeTone ("long.wav", 20.0);
    std::vector<SampleSource> sources { { longFile, { .tempoRatio = 1.5 } },
                                        { longFile, { .tempoRatio = 1.5 } },
                                        { longFile, { .tempoRatio = 1.5, .lpf = 900 } } };

    for (int number = 0; number < 8; ++number)
        sources.push_back ({ writeTone ("short" + juce::String (number) + ".wav", 0.2), { .tempoRatio = 1.5 } });

    // This file is never written, so its conversion fails. The source still has to be delivered,
    // with a null slot, so that all 12 are accounted for.
    sources.push_back ({ test::home().getChildFile ("missing.wav") });

    std::vector<size_t> delivered;
    std::vector<SampleSlotPtr> slots (sources.size());
    ConversionPool pool (sources, false, 4);
    pool.run (
        loader.makeConverter(), [&] { return rate; }, neverStop,
        [&] (size_t index, const SampleSlotPtr& slot)
        {
            // No lock guards these containers, so the test relies on the pool making these calls
            // one at a time.
            delivered.push_back (index);
            slots[index] = slot;
        });

    ASSERT_EQ (delivered.size(), sources.size());
    // A source's position in the order of delivery. Indices 0 to 2 are the long file and 3 to 10
    // the short ones.
    const auto place = [&] (size_t index) { return std::ranges::find (delivered, index) - delivered.begin(); };
    EXPECT_GT (place (0), place (10)) << "a short one after the long one is not held up";
    EXPECT_GT (place (1), place (0));
    EXPECT_GT (place (2), place (0));
    EXPECT_EQ (slots[1], slots[0]) << "shared";
    EXPECT_TRUE (test::found (slots[2], "the third source has no sample")->fromCache);
    EXPECT_EQ (std::ranges::count (slots, nullptr), 1);
    EXPECT_EQ (slots.back(), nullptr);
}

TEST_F (ParallelConversion, ThreadsEndPromptlyWhenStoppedOrReplacedAndLeaveOnlyWholeFiles)
{
    constexpr int numLoops = 64;
    const std::vector<std::function<void()>> waysToEnd { [&] { loader.stopJob(); }, [&] { loader.abandonJobs(); } };

    for (const auto& endJob : waysToEnd)
    {
        // The second way of ending must start without the files that the first left behind, or it
        // would find part of its work done.
        ASSERT_TRUE (cacheFolder().deleteRecursively());

        for (int id = 1; id <= numLoops; ++id)
            setBox (id, BoxKind::loop, writeTone ("loops/" + juce::String (id) + ".wav", 2.0), R"({"obpm": 120})");

        std::vector<int> ids (numLoops);
        std::iota (ids.begin(), ids.end(), 1);
        ASSERT_TRUE (loader.requestUpdateBpm (ids, 90));
        // Waits until progress out of 64 is reported, so that the job is ended while it is
        // converting and not before it has begun.
        ASSERT_TRUE (test::waitUntil ([&] { return loader.getProgressFile().contains (" of 64)"); }));

        endJob();
        // Asked right after the call, without waiting: both ways must have ended the work by the
        // time they return.
        EXPECT_FALSE (loader.isBusy());

        const auto files = cacheFolder().findChildFiles (juce::File::findFiles, false);
        EXPECT_LT (files.size(), numLoops);

        for (const auto& file : files)
        {
            // The listing includes hidden files, so a file left under a hidden name is caught
            // here.
            EXPECT_FALSE (file.isHidden()) << file.getFileName();
            // A loop of 2 s at 120 BPM lasts 2 * 120 / 90, about 2.67 s, at 90 BPM. A file cut off
            // in the middle of writing would be shorter.
            EXPECT_EQ (test::readAudio (file).getNumSamples(), (int) (2.0 * rate * (120.0 / 90))) << file.getFileName();
        }
    }
}
} // namespace
} // namespace quarvel
