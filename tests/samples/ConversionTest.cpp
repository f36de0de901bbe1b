/*
 * Converts short tones through a real loader, then checks which audio a box ends up with and which
 * files the cache folder holds. A test writes a source file, describes the conversion in a box or
 * a settings struct, loads it and reads the slot: its buffer, the path of its converted file and
 * whether it came from the cache. Where a cached file is to be read back, the context's samples
 * are cleared first, so that the slot looked at belongs to the newest load. Requested loads run as
 * jobs and must be waited for before the slot is read, while direct loads return their result.
 */
#include "LoaderFixture.h"
#include "core/Digest.h"
#include "support/Deadline.h"
#include "support/FullDisk.h"

#include <filesystem>
#include <latch>

namespace quarvel
{
namespace
{
using Conversion = test::LoaderFixture;

TEST_F (Conversion, NamesFollowTheFileItsTimeAndTheSettings)
{
    const auto file = writeTone ("a.wav");
    // A fixed time makes the names below predictable, as its milliseconds go into them after the
    // M.
    file.setLastModificationTime (juce::Time (1700000000000));
    setBox (1, BoxKind::loop, file,
            R"({"transpose": -2, "tempoRatio": 0.8333333, "stretch": 1.0, "lpf": 800, "hpf": 200})");

    ASSERT_TRUE (loader.loadFileIntoBox (1));

    // The ratio is written with six decimals, so 0.8333333 becomes T0.833333.
    const auto stretch = file.getFullPathName() + "M1700000000000P-2T0.833333R";
    // The filters take no part in the name of the cached file, while the slot key carries them as
    // L800 and H200. Boxes that differ in nothing but their filters can therefore share one cached
    // file.
    EXPECT_EQ (slot (1)->convertedFile,
               cacheFolder().getChildFile (sha256Hex (stretch + "V4") + ".wav").getFullPathName());
    EXPECT_EQ (slot (1)->slotKey, sha256Hex (stretch + "S1L800H200"));
    // The expectations above call sha256Hex themselves, so a change to the hash could pass them
    // unseen. The well-known digest of "abc" pins the function down.
    EXPECT_EQ (sha256Hex ("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST_F (Conversion, FiltersPassTheBandsTheyShould)
{
    // The tones fall on different sides of the cutoffs: 40 Hz is under 150, 600 lies between 150
    // and 2400, and 5000 is above 2400 yet below the 6000 Hz that a rate of 12000 can hold.
    const juce::File tones[] { writeTone ("low.wav", 0.5, 40), writeTone ("mid.wav", 0.5, 600),
                               writeTone ("high.wav", 0.5, 5000) };
    // With both filters set, the order of the cutoffs decides the shape. A low-pass above the
    // high-pass keeps the middle band, a low-pass below it keeps the two ends and drops the
    // middle, and equal cutoffs let all three tones through.
    const std::pair<ConversionSettings, std::array<bool, 3>> cases[] {
        { { .lpf = 150 }, { true, false, false } },
        { { .hpf = 2400 }, { false, false, true } },
        { { .lpf = 2400, .hpf = 150 }, { false, true, false } },
        { { .lpf = 150, .hpf = 2400 }, { true, false, true } },
        { { .lpf = 600, .hpf = 600 }, { true, true, true } },
    };

    for (const auto& [settings, passes] : cases)
    {
        for (size_t band = 0; band < passes.size(); ++band)
        {
            ASSERT_TRUE (loader.loadConvertedFile (tones[band], previewVoiceId, settings));
            // Half a second holds 6000 samples. The peak is taken over the last 3000, so the
            // filter's onset doesn't count.
            EXPECT_NEAR (slot (previewVoiceId)->buffer.getMagnitude (1, 3000, 3000), passes[band] ? 0.5 : 0.0, 0.06)
                << "mode " << (int) settings.getFilterMode() << ", band " << band;
        }
    }

    // None of these settings names a pitch or a tempo, and such loads leave no file behind.
    EXPECT_EQ (filesInCache(), 0);
}

TEST_F (Conversion, ASecondLoadReadsTheCacheUnlessItIsDamagedOrDistrusted)
{
    // The host runs at 24000 Hz, twice the file's rate, so that lengths tell the two rates apart:
    // 6000 source samples stretched by 1.5 are 9000 in the cache and 18000 in the slot.
    loader.prepare (2 * rate);
    setBox (1, BoxKind::loop, writeTone ("a.wav"), R"({"tempoRatio": 1.5})");

    const auto loadAfresh = [&] (bool reloadFromSource = false)
    {
        context.samples.clear();
        loader.requestLoadBoxFile (1, reloadFromSource);
        finishJobs();
        EXPECT_EQ (slot (1)->length, 18000);
        return slot (1);
    };

    const auto first = loadAfresh();
    const juce::File cached (first->convertedFile);
    EXPECT_FALSE (first->fromCache);
    EXPECT_EQ (test::readAudio (cached).getNumSamples(), 9000) << "the cache keeps the file's own rate";

    // Another pitch in the cache shows where the audio comes from.
    auto otherPitch = test::sine (880.0, 0.75, rate);
    // The planted tone has 0.75 x 12000 = 9000 samples, the very shape of the entry, so the loader
    // accepts it and 880 Hz is heard. When told to reload from the source it passes the entry
    // over, and 440 Hz returns.
    ASSERT_TRUE (ConvertedFileCache::writeWavFile (cached, { otherPitch, rate }));
    EXPECT_NEAR (test::frequencyOf (loadAfresh()->buffer, 2 * rate), 880.0, 5.0);
    EXPECT_NEAR (test::frequencyOf (loadAfresh (true)->buffer, 2 * rate), 440.0, 5.0);

    // Earlier versions cached 24 bits, which clip at full scale; a file of another shape belongs to another source.
    const AudioClip mono { { otherPitch.getArrayOfWritePointers(), 1, otherPitch.getNumSamples() }, rate };
    const std::function<void()> staleFiles[] { [&] { test::writeAudio (cached, otherPitch, rate, 24); },
                                               [&] { ConvertedFileCache::writeWavFile (cached, mono); } };

    // Each stale file must be refused and also replaced: 440 Hz shows that the source was
    // converted again, and the load after that comes from the cache, which it could not do if the
    // stale file were still there.
    for (const auto& writeStaleFile : staleFiles)
    {
        writeStaleFile();
        const auto remade = loadAfresh();
        EXPECT_FALSE (remade->fromCache);
        EXPECT_NEAR (test::frequencyOf (remade->buffer, 2 * rate), 440.0, 5.0);
        EXPECT_TRUE (loadAfresh()->fromCache);
    }

    // A whole entry takes about 72000 bytes (9000 samples, 2 channels, 4 bytes each). Cut to 20000
    // it still has its header but lacks most of its audio; 10 bytes end inside the RIFF header
    // itself.
    for (const auto size : { 20000u, 10u })
    {
        std::filesystem::resize_file (cached.getFullPathName().toStdString(), size);
        EXPECT_FALSE (loadAfresh()->fromCache) << size;
        EXPECT_TRUE (loadAfresh()->fromCache) << size;
    }
}

TEST_F (Conversion, ALinkAtAnEntrysNameIsReplacedAndWhatItLeadsToIsLeftAlone)
{
    loader.prepare (2 * rate);
    setBox (1, BoxKind::loop, writeTone ("a.wav"), R"({"tempoRatio": 1.5})");

    const auto loadAfresh = [&]
    {
        context.samples.clear();
        loader.requestLoadBoxFile (1, false);
        finishJobs();
        return slot (1);
    };

    const juce::File entry (loadAfresh()->convertedFile);

    // Another pitch, in the cache's own format and in another, shows where the audio comes from.
    for (const auto bits : { 32, 24 })
    {
        SCOPED_TRACE (bits);
        // These are 9000 samples again, as in the real entry, so at 32 bits nothing but the link
        // sets the file apart.
        const auto theUsers =
            test::writeAudio (test::home().getChildFile ("mine.wav"), test::sine (880.0, 0.75, rate), rate, bits);
        juce::MemoryBlock before;
        ASSERT_TRUE (theUsers.loadFileAsData (before));
        // The link stands at the entry's name and points to the user's file. Writing through it
        // would overwrite that file, hence the comparison of its bytes before and after the load.
        ASSERT_TRUE (entry.deleteFile() && theUsers.createSymbolicLink (entry, true));

        const auto loaded = loadAfresh();
        EXPECT_FALSE (loaded->fromCache);
        EXPECT_NEAR (test::frequencyOf (loaded->buffer, 2 * rate), 440.0, 5.0);

        juce::MemoryBlock after;
        ASSERT_TRUE (theUsers.loadFileAsData (after));
        EXPECT_TRUE (after == before) << "the file that the link led to is as it was";
        EXPECT_FALSE (entry.isSymbolicLink());
        EXPECT_TRUE (loadAfresh()->fromCache);
    }
}

TEST_F (Conversion, AFullDiskLeavesNothingInTheCacheAndStillLoads)
{
    setBox (1, BoxKind::loop, writeTone ("a.wav"), R"({"transpose": 1})");

    // The tone is written before this, because the limit lasts until the test ends.
    const test::FullDisk fullDisk (10000);
    EXPECT_TRUE (loader.loadFileIntoBox (1));
    EXPECT_EQ (filesInCache(), 0);
}

TEST_F (Conversion, ThreadsThatFillANewCacheFolderTogetherEachKeepTheirFile)
{
    // The workers of a job finish their first stretches at about the same moment, into a folder that may not exist yet.
    constexpr int numWriters = 8, numRounds = 20;
    const AudioClip clip { test::sine (440.0, 0.05, rate), rate };

    for (int round = 0; round < numRounds; ++round)
    {
        // Both levels of the folder are missing in each round, so the writers, released together
        // by the latch, all meet a path that has yet to be created.
        const auto folder = test::home().getChildFile ("cache " + juce::String (round) + "/converted");
        std::latch start (numWriters);
        std::atomic<int> written = 0;
        std::vector<std::thread> writers;

        for (int writer = 0; writer < numWriters; ++writer)
            writers.emplace_back (
                [&, writer]
                {
                    start.arrive_and_wait();
                    written +=
                        ConvertedFileCache::writeWavFile (folder.getChildFile (juce::String (writer) + ".wav"), clip);
                });

        // The threads hold references to the round's locals, so they are joined before the count
        // is read and before a failed assertion can leave the function.
        for (auto& writer : writers)
            test::joinInTime (writer, "a writer");

        ASSERT_EQ (written, numWriters) << "round " << round;
        EXPECT_EQ (folder.getNumberOfChildFiles (juce::File::findFiles), numWriters);
    }
}

TEST_F (Conversion, ClearingTheCacheSparesOtherFiles)
{
    // A ratio of 1.0 that is given outright still makes a cached file, unlike settings that leave
    // the ratio out.
    ASSERT_TRUE (loader.loadConvertedFile (writeTone ("a.wav"), 1, { .tempoRatio = 1.0 }));
    const juce::File cached (slot (1)->convertedFile);

    // Two of these names fit half of an entry's pattern: one has the extension without a hash, the
    // other a hash with a different extension.
    for (const auto& name : { juce::String ("notes.txt"), juce::String ("kick.wav"), sha256Hex ("a") + ".txt" })
        cacheFolder().getChildFile (name).create();

    ASSERT_TRUE (cached.exists() && loader.requestClearCache());
    finishJobs();

    EXPECT_FALSE (cached.exists());
    EXPECT_EQ (filesInCache(), 3);
}

TEST_F (Conversion, ALoadRemovesWhatEarlierVersionsCachedForItsConversionAndNothingElse)
{
    const auto loop = writeTone ("Loop.wav"), other = writeTone ("Other.wav");

    for (const auto& file : { loop, other })
        file.setLastModificationTime (juce::Time (1700000000000));

    setBox (1, BoxKind::loop, loop, R"({"tempoRatio": 1.25})");
    const auto tone = test::sine (440.0, 0.5, rate);
    const auto entry = [&] (const juce::File& source, const juce::String& stretch)
    { return cacheFolder().getChildFile (sha256Hex (source.getFullPathName() + "M1700000000000" + stretch) + ".wav"); };

    using Write = std::function<void (const juce::File&)>;
    const Write bits24 = [&] (const juce::File& file) { test::writeAudio (file, tone, rate, 24); };
    const Write floats = [&] (const juce::File& file) { test::writeAudio (file, tone, rate, 32); };
    const Write text = [] (const juce::File& file) { file.replaceWithText ("my notes"); };

    // Each of these differs from what the load may remove: another source at the same ratio, the
    // same source at another ratio, and two names that are no hash.
    const std::pair<juce::File, Write> unrelated[] {
        { entry (other, "T1.25"), bits24 },
        { entry (loop, "T1.5R"), floats },
        { cacheFolder().getChildFile ("notes.txt"), text },
        { cacheFolder().getChildFile ("take.wav"), bits24 },
    };

    juce::StringArray kept;

    for (const auto& [file, write] : unrelated)
    {
        write (file);
        kept.add (file.getFileName());
    }

    // The same conversion as earlier versions named it: in 24 bits before loops were told apart from samples, then in
    // floating point before the stretch kept attacks.
    const auto before24Bits = entry (loop, "T1.25"), beforeAttacks = entry (loop, "T1.25R");
    const struct
    {
        const char* step;
        Write writeOldest;
        bool isOwn, fromCache;
    } steps[] {
        { "first load", bits24, true, false },
        { "load from the cache", bits24, true, true },
        { "a file of the user's under an old name", text, false, true },
    };

    for (const auto& [step, writeOldest, isOwn, fromCache] : steps)
    {
        SCOPED_TRACE (step);
        // The old files are written again for each step, as the load before removed them. Text
        // under an old name stays, since the name alone doesn't make it an entry, while the
        // floating-point file has to go in all three steps.
        writeOldest (before24Bits);
        floats (beforeAttacks);

        context.samples.clear();
        ASSERT_TRUE (loader.loadFileIntoBox (1));
        EXPECT_EQ (slot (1)->fromCache, fromCache);

        auto expected = kept;
        expected.add (juce::File (slot (1)->convertedFile).getFileName());

        if (! isOwn)
            expected.add (before24Bits.getFileName());

        juce::StringArray inCache;

        for (const auto& file : cacheFolder().findChildFiles (juce::File::findFiles, false))
            inCache.add (file.getFileName());

        expected.sort (false);
        inCache.sort (false);
        EXPECT_EQ (inCache.joinIntoString (" "), expected.joinIntoString (" "));
        before24Bits.deleteFile();
    }
}

TEST_F (Conversion, SettingsThatWereTriedAndGivenUpLeaveNoFiles)
{
    setBox (1, BoxKind::sample, writeTone ("a.wav"));
    loader.clearWrittenFiles();

    for (const auto semitones : { 1, 2, 3 })
    {
        context.boxes.setProperty (1, boxKey::transpose, semitones);
        // Waiting after each reload lets that pitch's conversion finish before the next setting
        // takes its place.
        tools.reloadBox (1, false);
        finishJobs();
    }

    // Of the files made for the pitches tried, one is left. Deleting the converted file of box 1
    // then empties the folder, which shows that the one kept was the box's current file.
    loader.deleteSupersededFiles();
    EXPECT_EQ (filesInCache(), 1);

    loader.deleteConvertedFile (1);
    EXPECT_EQ (filesInCache(), 0);
}
} // namespace
} // namespace quarvel
