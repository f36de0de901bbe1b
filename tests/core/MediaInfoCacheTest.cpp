/*
 * Checks the cache of media file records at two levels: MediaInfoCache working on a folder, and
 * MediaDatabase, the byte format behind it. Tests of stored records open further caches on the
 * same temporary home, so a record has to pass through the disk to be found again. The format
 * tests turn a database into bytes, cut, invert or lengthen them and read them back from memory.
 */
#include "core/media/MediaInfoCache.h"
#include "support/SpecialFiles.h"
#include "support/TemporaryHome.h"

#include <gtest/gtest.h>

namespace quarvel
{
namespace
{
MediaExplorerFileData someRecord()
{
    MediaExplorerFileData data { true, 51, 5, 126, "C#m", 3, false, 1.2345, "BD Deep", 3, true, "Odd", {} };
    // The last of the 128 segments is set and the others stay zero, so an overview that is cut
    // short or shifted compares unequal.
    data.overview[127] = OverviewSegment::of (15, 2);
    return data;
}

MediaDatabase read (const void* bytes, size_t size)
{
    juce::MemoryInputStream in (bytes, size, false);
    return MediaDatabase::read (in, false);
}

juce::File homeFile (const char* path)
{
    return test::home().getChildFile (path);
}

TEST (MediaInfoCache, RemembersRecordsAcrossInstancesUntilTheFileChanges)
{
    const FileList files { homeFile ("kept.wav"), homeFile ("edited.wav"), homeFile ("new.wav") };

    {
        // Nothing calls save() here: by the end of this scope the records have to be on disk for
        // the second cache.
        MediaInfoCache cache (test::home());
        cache.addScannedFolder (test::home());

        for (const auto& file : { files[0], files[1] })
        {
            file.create();
            cache.store (file, someRecord(), file.getLastModificationTime().toMilliseconds());
        }
    }

    // The new time is earlier than the stored one, so a check for newer files alone would miss the
    // change.
    files[1].setLastModificationTime (juce::Time (2001, 0, 1, 0, 0));

    const MediaInfoCache cache (test::home());
    EXPECT_TRUE (cache.isFolderScanned (test::home()));
    EXPECT_EQ (cache.fillFromCache (files[0]), someRecord());
    EXPECT_FALSE (cache.fillFromCache (files[1]).parsed);
    EXPECT_FALSE (cache.fillFromCache (files[2]).parsed);
}

TEST (MediaInfoCache, ClosingAtOnceLosesNothing)
{
    MediaInfoCache (test::home()).store (homeFile ("a.wav"), someRecord(), 1);

    // Each instance is destroyed right after its construction. If one saved its records before it
    // had those of the file, a.wav would be lost.
    for (int i = 0; i < 20; ++i)
        MediaInfoCache closedWhileLoading (test::home());

    EXPECT_TRUE (MediaInfoCache (test::home()).lookup (homeFile ("a.wav")).has_value());
}

TEST (MediaInfoCache, AFailedSaveIsReportedAndRetried)
{
    MediaInfoCache cache (test::home());
    cache.store (homeFile ("a.wav"), someRecord(), 1);

    // A file created below the database path makes that path a folder, so no database can be
    // written there.
    cache.getDatabaseFile().getChildFile ("obstacle").create();
    EXPECT_FALSE (cache.save());

    // No record is added between the two saves, so the second writes a file only if the first left
    // its change pending.
    cache.getDatabaseFile().deleteRecursively();
    EXPECT_TRUE (cache.save());
    EXPECT_TRUE (cache.getDatabaseFile().existsAsFile());
}

TEST (MediaInfoCache, CountsAndForgetsByFolder)
{
    MediaInfoCache cache ({});

    for (const auto* path : { "/s/Kicks/a.wav", "/s/b.wav", "/s2/c.wav" })
    {
        cache.store (juce::File (path), {}, 0);
        cache.addScannedFolder (juce::File (path).getParentDirectory());
    }

    // The result is keyed by /s, without the trailing slash. It counts b.wav and, through the
    // subfolder, a.wav; /s2/c.wav merely begins alike.
    EXPECT_EQ (cache.countEntriesPerFolder ({ juce::File ("/s/Kicks"), juce::File ("/s/") }),
               (FolderCounts { { juce::File ("/s"), 2 }, { juce::File ("/s/Kicks"), 1 } }));
    EXPECT_EQ (cache.countEntriesPerFolder ({ juce::File ("/") })[juce::File ("/")], 3);

    cache.removeScannedFolder (juce::File ("/s"));
    EXPECT_FALSE (cache.isFolderScanned (juce::File ("/s/Kicks")));
    EXPECT_TRUE (cache.isFolderScanned (juce::File ("/s2")));
}

TEST (FolderCounts, AFileLiesInItsFolderAndEveryFolderAboveIt)
{
    const struct
    {
        const char *file, *folder;
        bool liesIn;
    } cases[] {
        { "/s/Kicks/a.wav", "/s/Kicks", true },
        { "/s/Kicks/a.wav", "/s", true },
        { "/s/Kicks/a.wav", "/", true },
        { "/s", "/s", true },
        { "/", "/", true },
        { "/s/Kicks/a.wav", "/s/Kick", false },
        { "/s2/c.wav", "/s", false },
        { "/s", "/s/Kicks", false },
        { "/s/Kicks/a.wav", "", false },
        { "/s/Ünï/a.wav", "/s/Ünï", true },
        { "/s/Ünïx/a.wav", "/s/Ünï", false },
    };

    for (const auto& [file, folder, expected] : cases)
    {
        EXPECT_EQ (liesIn (juce::File (juce::String::fromUTF8 (file)), juce::File (juce::String::fromUTF8 (folder))),
                   expected)
            << file << " in " << folder;
    }
}

TEST (MediaDatabase, LayoutIsStable)
{
    const auto bytes = MediaDatabase { { { "/a", { someRecord(), 7 } } }, { juce::File ("/f") } }.toBytes();
    const auto hex = juce::String::toHexString (bytes.getData(), (int) bytes.getSize(), 0);

    // Numbers are little-endian and a text follows its length in bytes, so 02000000 2f61 is "/a".
    // The overview takes one byte a segment: 127 zeros, then f2 for the pair 15 and 2.
    const auto expected = "42445651 01000000 01000000 02000000 2f61 0700000000000000 01 33000000 05000000 7e000000"
                          "03000000 43236d 03000000 00 8d976e1283c0f33f 07000000 42442044656570 03000000"
                          + juce::String::repeatedString ("00", 127) + "f2 01 03000000 4f6464 01000000 02000000 2f66";
    EXPECT_EQ (hex, expected.removeCharacters (" "));
}

TEST (MediaDatabase, ADamagedFileYieldsOnlyWholeEntries)
{
    const auto bytes = MediaDatabase { { { "/a", { someRecord(), 1 } }, { "/b", { someRecord(), 1 } } }, {} }.toBytes();

    // Each round tries two kinds of damage: the file cut to this size, and the whole file with the
    // byte at this index inverted. Bytes 0 to 7 hold the mark and the version, so a change there
    // must yield nothing. A later one may alter a value unnoticed, so only the number of entries
    // is bounded.
    for (size_t size = 0; size < bytes.getSize(); ++size)
    {
        for (const auto& entry : read (bytes.getData(), size).entries)
            EXPECT_EQ (entry.second.data, someRecord()) << size;

        auto flipped = bytes;
        flipped[size] = (char) ~flipped[size];
        EXPECT_LE (read (flipped.getData(), flipped.getSize()).entries.size(), size < 8 ? 0u : 2u);
    }

    // The file ends in a 4-byte folder count of zero, so cutting 5 bytes also takes the last byte
    // of the second entry.
    EXPECT_EQ (read (bytes.getData(), bytes.getSize() - 5).entries.size(), 1u);
}

/** The start of a database that promises ten million entries. */
constexpr juce::uint32 millionsOfEntries[] { 0x51564442, 1, 10'000'000 };

TEST (MediaDatabase, ACountOfMillionsBeforeZerosIsRefusedAfterAGlance)
{
    juce::MemoryBlock bytes (64 << 20, true);
    bytes.copyFrom (millionsOfEntries, 0, sizeof (millionsOfEntries));

    juce::MemoryInputStream in (bytes, false);
    EXPECT_TRUE (MediaDatabase::read (in, false).entries.empty());
    EXPECT_LT (in.getPosition(), 1 << 20);
}

TEST (MediaInfoCache, ADatabaseThatIsNoRegularFileOrTooLargeIsNotRead)
{
    const auto database = homeFile ("db/mediadb.bin");
    ASSERT_TRUE (database.create() && database.replaceWithData (millionsOfEntries, sizeof (millionsOfEntries))
                 && truncate (database.getFullPathName().toRawUTF8(), juce::int64 { 4 } << 30) == 0);

    // The first round keeps the file of 4 GiB; the second replaces it with a FIFO, where a plain
    // open for reading would wait for a writer. The unary plus makes both lambdas function
    // pointers, as the list needs one type.
    for (const auto& makeUnreadable :
         { +[] (const juce::File&) {},
           +[] (const juce::File& file) { file.deleteFile() && test::makeFifo (file).exists(); } })
    {
        makeUnreadable (database);
        const MediaInfoCache cache (database.getParentDirectory());
        EXPECT_FALSE (cache.lookup (juce::File ("/a.wav")));
    }
}

TEST (MediaDatabase, OverLongTextsDoNotCorruptWhatFollows)
{
    const auto twoBytes = juce::String::charToString (0xe9);
    auto record = someRecord();
    record.key = juce::String::repeatedString (twoBytes, 200);

    auto bytes = MediaDatabase { { { "/a", { record, 1 } } }, { juce::File ("/f") } }.toBytes();
    EXPECT_EQ (read (bytes.getData(), bytes.getSize()).entries["/a"].data.key, record.key.substring (0, 127));

    // As a writer without the limit would leave it: 510 bytes of key in place of 254.
    constexpr size_t keyLengthOffset = 39;
    // Offset 39 is 12 bytes of header, 4 of path length, 2 of path, 8 of time, 1 flag and three
    // 4-byte numbers. The length there is 254, or fe 00 00 00; a 1 in its second byte makes it
    // 510.
    bytes[keyLengthOffset + 1] = 1;
    bytes.insert (std::string (256, 'x').data(), 256, keyLengthOffset + 4);

    const auto database = read (bytes.getData(), bytes.getSize());
    EXPECT_TRUE (database.entries.empty());
    EXPECT_EQ (database.scannedFolders.size(), 1u);
}
} // namespace
} // namespace quarvel
