/*
 * Tests how a media library scans folders, parses the files in them and remembers both across
 * instances. Each test writes files, selects a folder through an Instance and waits for the
 * library to become idle before it compares names, counts or parsed data. Instances share what is
 * stored on disk, so building a new one acts as a restart of the program, and several at once act
 * as plug-ins running side by side. Where a test interrupts work, it calls the library directly,
 * because the helpers wait for the end.
 */
#include "core/Context.h"
#include "media-explorer/MediaFixtures.h"
#include "support/Found.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace quarvel::test
{
namespace
{
// A library with a context of its own. The context is declared first because the library is built
// from it and must be destroyed before it.
struct Instance
{
    /** Makes it a media folder if need be, and waits for scan and parse. */
    void show (const juce::String& folder)
    {
        library.addFolder (inHome (folder));
        select ({ inHome (folder) });
    }

    // A failed assertion leaves only this method, so the calling test still runs on.
    void select (const FolderChoice& choice)
    {
        library.selectFolder (choice);
        ASSERT_TRUE (settle (library));
    }

    // No value means that the folder has not been counted yet, which differs from a count of 0.
    std::optional<int> count (const juce::String& folder) const
    {
        return library.getFolders().getCount ({ inHome (folder) });
    }
    std::optional<int> countAll() const { return library.getFolders().getCount (FolderChoice::allFolders()); }

    Context context;
    MediaLibrary library { context };
};

TEST (MediaLibrary, ListsAudioFilesByNameAndCountsThemPerFolder)
{
    for (const auto* path : { "M/b.WAV", "M/Kicks/A.ogg", "M/Kicks/_x.aif", "M/Snares/.old/c.aiff" })
        writeTone (path);

    writeGarbage ("M/broken.wav");
    writeGarbage ("M/song.mp3");
    // The link inside Kicks points back to M. A scan that followed it would meet the same files
    // again and again.
    inHome ("M").createSymbolicLink (inHome ("M/Kicks/cycle"), true);

    Instance instance;
    instance.show ("M");

    // The unreadable broken.wav is listed and marked with an error, while song.mp3 is left out for
    // its extension. The hidden folder .old is searched too.
    EXPECT_EQ (listedNames (instance.library), "A.ogg b.WAV broken.wav c.aiff _x.aif");

    for (const auto& [file, data] : instance.library.getFiles())
        EXPECT_TRUE (data.parsed && data.hasError == (file.getFileName() == "broken.wav")) << file.getFileName();

    // The count of a folder includes its sub-folders: two files in Kicks, one below Snares, and
    // b.WAV and broken.wav in M itself.
    EXPECT_EQ (instance.count ("M"), 5);
    EXPECT_EQ (instance.count ("M/Kicks"), 2);
    EXPECT_EQ (instance.count ("M/Snares"), 1);
}

TEST (MediaLibrary, ASubFolderNeedsNoScanAndItsRescanUpdatesTheParent)
{
    writeTone ("M/a.wav");
    writeTone ("M/Kicks/b.wav");

    Instance instance;
    instance.show ("M");
    // Written after the scan of M, so its absence from the next list proves that the sub-folder
    // was served from what was already known.
    writeTone ("M/Kicks/c.wav");

    instance.select ({ inHome ("M/Kicks") });
    EXPECT_EQ (listedNames (instance.library), "b.wav");

    instance.library.rescan();
    ASSERT_TRUE (settle (instance.library));
    // M itself is not scanned again, yet it must show c.wav, which the rescan of Kicks found.
    instance.select ({ inHome ("M") });
    EXPECT_EQ (listedNames (instance.library), "a.wav b.wav c.wav");
    EXPECT_EQ (instance.count ("M"), 3);
}

TEST (MediaLibrary, AllFoldersListsEachFileOnceAndOnlyFromCurrentFolders)
{
    for (const auto* path : { "M/a.wav", "M/Inner/b.wav", "N/Sub/c.wav" })
        writeTone (path);

    Instance instance;

    // M/Inner lies within M, so b.wav can be reached through two folders. Adding M a second time
    // has no effect, which leaves three folders.
    for (const auto* folder : { "M/Inner", "M", "N", "M" })
        instance.library.addFolder (inHome (folder));

    EXPECT_EQ (instance.library.getFolders().getFolders().size(), 3u);
    instance.select ({ inHome ("N/Sub") });
    instance.select (FolderChoice::allFolders());
    EXPECT_EQ (listedNames (instance.library), "a.wav b.wav c.wav");
    EXPECT_EQ (instance.countAll(), 3);

    instance.library.removeFolder (inHome ("N"));
    // Removing a folder empties the list until something is selected again.
    EXPECT_EQ (listedNames (instance.library), "");

    instance.select (FolderChoice::allFolders());
    EXPECT_EQ (listedNames (instance.library), "a.wav b.wav");
    EXPECT_EQ (instance.countAll(), 2);
}

TEST (MediaLibrary, ANewInstanceParsesOnlyWhatChanged)
{
    writeTone ("M/a.wav");
    const auto edited = writeTone ("M/Sub/b.wav");

    // Returns how many files a fresh instance had to parse, where 0 means that all records came
    // from the cache.
    const auto parsedByNewInstance = []
    {
        Instance instance;
        instance.show ("M");
        EXPECT_TRUE (std::ranges::all_of (instance.library.getFiles(), [] (auto& media) { return media.data.parsed; }));
        return instance.library.getParser().getTotal();
    };

    EXPECT_EQ (parsedByNewInstance(), 2);
    // This instance selects nothing, so the count must come from what the one before it stored.
    EXPECT_EQ (Instance().count ("M/Sub"), 1);
    EXPECT_EQ (parsedByNewInstance(), 0);

    // A changed modification time is enough to have the file parsed again, although its content is
    // the same. The month counts from 0, so this is 1 January.
    edited.setLastModificationTime (juce::Time (2001, 0, 1, 0, 0));
    EXPECT_EQ (parsedByNewInstance(), 1);

    // The temporary instance is gone by the end of this statement, so it no longer uses the
    // database when the file is overwritten.
    const auto database = Instance().context.mediaInfoCache.getDatabaseFile();
    database.replaceWithText ("garbage");
    EXPECT_EQ (parsedByNewInstance(), 2);
}

TEST (MediaLibrary, ASwitchDuringAParseMixesNothingUp)
{
    // Both folders hold the same file names with different lengths, so a record that ended up with
    // the wrong file shows in its duration.
    for (int i = 0; i < 40; ++i)
    {
        writeTone ("Long/" + juce::String (i) + ".wav", 0.5);
        writeTone ("Short/" + juce::String (i) + ".wav", 0.25);
    }

    Instance instance;
    instance.show ("Short");
    instance.library.selectFolder ({ inHome ("Long") });
    // The switch back must come in the middle of the parse: the scan is over and at least one
    // record is done.
    ASSERT_TRUE (
        waitUntil ([&] { return ! instance.library.isScanning() && instance.library.getParser().getDone() > 0; }));
    instance.select ({ inHome ("Short") });

    for (const auto& [file, data] : instance.library.getFiles())
    {
        EXPECT_EQ (data.duration, 0.25);
        EXPECT_EQ (
            test::found (instance.context.mediaInfoCache.lookup (file), "nothing is cached of the file")->data.duration,
            0.25);
    }

    // Records made before the switch are kept. The test counts on 0.wav being among them.
    EXPECT_EQ (instance.context.mediaInfoCache.lookup (inHome ("Long/0.wav")).value().data.duration, 0.5);
}

TEST (MediaLibrary, AStoppedParseKeepsItsRecordsAndTheNextDoesTheRest)
{
    constexpr int numFiles = 40;

    for (int i = 0; i < numFiles; ++i)
        writeTone ("M/" + juce::String (i) + ".wav");

    Instance instance;
    auto& library = instance.library;
    library.selectFolder ({ inHome ("M") });
    ASSERT_TRUE (waitUntil ([&] { return library.getParser().getDone() > 0; }));
    library.stopParse();

    // Read after the stop, when the number no longer changes. If 7 files were done, the next parse
    // has 33 left.
    const int done = library.getParser().getDone();
    EXPECT_TRUE (library.isIdle());
    EXPECT_EQ (std::ranges::count_if (library.getFiles(), [] (auto& media) { return media.data.parsed; }), done);

    library.startParse();
    ASSERT_TRUE (settle (library));
    EXPECT_EQ (library.getParser().getTotal(), numFiles - done);
}

TEST (MediaLibrary, AnInterruptedScanIsNotRememberedAndResumes)
{
    writeTone ("M/a.wav");
    inHome ("Empty").createDirectory();

    Instance instance;
    instance.library.selectFolder ({ inHome ("M") });
    // Follows at once, before messages are delivered, so the scan cannot have reported its result.
    instance.library.suspend();
    deliverMessages();

    EXPECT_TRUE (instance.library.isIdle());
    EXPECT_FALSE (instance.count ("M").has_value());
    EXPECT_FALSE (instance.context.mediaInfoCache.isFolderScanned (inHome ("M")));

    instance.library.resume();
    ASSERT_TRUE (settle (instance.library));
    EXPECT_EQ (listedNames (instance.library), "a.wav");

    instance.show ("Empty");
    // An empty folder that was scanned to the end has a count of 0, not a missing one.
    EXPECT_EQ (instance.count ("Empty"), 0);

    // Going with a scan in hand must leave nothing behind that calls back.
    Instance().library.selectFolder ({ inHome ("M") });
    deliverMessages();
}

TEST (MediaFolders, DefaultsAreOfferedOnceAndMissingFoldersDropped)
{
    const auto music = inHome ("Music");
    music.createDirectory();

    // Stores the text through one context, then reads the folders through a new instance, as after
    // a restart.
    const auto foldersAfterStoring = [] (const juce::String& text)
    {
        Context().config.change ([&] (ConfigValues& config) { config.mediaExplorerFolders = text; });
        return Instance().library.getFolders().getFolders();
    };

    EXPECT_EQ (Instance().library.getFolders().getFolders(), FileList { music });
    // The default is written to the configuration as soon as it has been offered.
    EXPECT_EQ (Context().config.values().mediaExplorerFolders, music.getFullPathName());
    EXPECT_EQ (foldersAfterStoring (""), FileList {});
    // Of these entries only the music folder remains: spaces around it are trimmed, while the
    // missing folder and the relative path are dropped.
    EXPECT_EQ (foldersAfterStoring (";/no/such/folder; " + music.getFullPathName() + " ;relative"), FileList { music });
}

TEST (MediaFolders, NamesInAnyEncodingKeepTheirBytesThroughAStartAndAChange)
{
    // A degree sign in Latin-1, which an archive from another system may leave, beside a name in UTF-8; in the file
    // as an earlier version wrote them.
    const auto base = home().getFullPathName().toStdString();
    // The literal is split before the "e", because that letter is a hexadecimal digit and would be
    // read as part of the escape \x9f.
    const std::string latin1 = base + "/Loops 90\xb0", utf8 = base
                                                              + "/Gr\xc3\xb6\xc3\x9f"
                                                                "e";
    const auto ini = ConfigFile().appFolder().getChildFile ("config.ini");

    for (const auto& folder : { latin1, utf8 })
        ASSERT_TRUE (std::filesystem::create_directory (folder));

    // A plain stream writes the bytes unconverted. Being a temporary, it is closed by the end of
    // the statement, before an instance reads the file.
    std::ofstream (ini.getFullPathName().toStdString())
        << "lastLoopFolder=" << latin1 << "\r\nmediaExplorerFolders=" << latin1 << ";" << utf8;

    const auto expectBothFolders = [&] (const Instance& instance)
    {
        std::vector<std::string> shown;

        for (const auto& folder : instance.library.getFolders().getFolders())
            shown.emplace_back (folder.getFullPathName().toRawUTF8());

        EXPECT_EQ (shown, (std::vector { latin1, utf8 }));
        EXPECT_EQ (std::string (instance.context.settings.get (setting::lastLoopFolder).toRawUTF8()), latin1);
    };

    Instance started;
    expectBothFolders (started);
    // Changing an unrelated setting has the whole file written again, folder names included.
    started.context.settings.set (setting::theme, "Purple");

    juce::MemoryBlock stored;
    ASSERT_TRUE (ini.loadFileAsData (stored));
    // The file as a whole must be valid UTF-8 even though one folder name is not, and the name
    // that is valid must appear in it as it stands.
    EXPECT_TRUE (
        juce::CharPointer_UTF8::isValidString (static_cast<const char*> (stored.getData()), (int) stored.getSize()));
    EXPECT_NE (stored.toString().indexOf (juce::CharPointer_UTF8 (utf8.c_str())), -1);

    const Instance restarted;
    expectBothFolders (restarted);
    EXPECT_EQ (restarted.context.settings.get (setting::theme), "Purple");
}

TEST (MediaLibrary, InstancesKeepEachOthersFolders)
{
    for (const auto* folder : { "A", "B", "C" })
        inHome (folder).createDirectory();

    // Created before the changes below and first used for folders after them, so a stale list in
    // it must not overwrite theirs.
    Context withoutWindowYet;
    Instance first, second;

    first.library.addFolder (inHome ("A"));
    second.library.addFolder (inHome ("B"));
    // The first library adds C after the second has added B, and B must survive that.
    first.library.addFolder (inHome ("C"));
    first.library.removeFolder (inHome ("A"));
    const MediaFolders firstOpening (withoutWindowYet);

    EXPECT_EQ (Instance().library.getFolders().getFolders(), (FileList { inHome ("B"), inHome ("C") }));
}
} // namespace
} // namespace quarvel::test
