/*
 * Checks the settings held in memory and the config.ini that keeps them between starts. A Context
 * joins the two, so a value set through its settings is found by the next Context or ConfigFile.
 * Most tests prepare the application folder in the temporary home, construct a new instance, and
 * look at its values, its error text and the files it leaves. Constructing a ConfigFile already
 * has effects: it creates folders, rewrites the file in its own layout and sets aside what it
 * cannot use.
 */
#include "core/Context.h"
#include "support/MessageLoop.h"
#include "support/SpecialFiles.h"
#include "support/TemporaryHome.h"

#include <gtest/gtest.h>

namespace quarvel
{

TEST (Settings, AChangeFromTheAudioThreadHoldsAtOnceAndIsAnnouncedLater)
{
    Settings settings;
    int announcements = 0;
    const auto watch = settings.watch ({ setting::pageNo }, [&] { ++announcements; });

    settings.setFromAudioThread (setting::pageNo, 3);
    EXPECT_EQ (settings.get (setting::pageNo), 3);
    EXPECT_EQ (announcements, 0);
    // The announcement comes later through the message loop, so the test has to wait for it rather
    // than check at once.
    EXPECT_TRUE (test::waitUntil ([&] { return announcements == 1; }));

    // Neither call may announce anything: page 3 is already set, and the tempo is not among the
    // watched settings.
    settings.set (setting::pageNo, 3);
    settings.set (setting::bpm, 90);
    EXPECT_EQ (announcements, 1);
}

TEST (Settings, TemplatesAreSharedWithNobody)
{
    Context context;
    // Copies of a juce::var share one DynamicObject, so this write would reach the stored template
    // if get() returned a plain copy of the var.
    context.settings.get (setting::lastNote).getDynamicObject()->setProperty (boxKey::no, 1);

    EXPECT_EQ (context.settings.get (setting::lastNote)[boxKey::no], juce::var (49));
}

TEST (ConfigFile, TheFirstStartCreatesTheFoldersAndTheFile)
{
    const ConfigFile config;
    const auto cache = config.appFolder().getChildFile ("cache");

    EXPECT_TRUE (config.appFolder().isAChildOf (test::home()));
    EXPECT_TRUE (cache.isDirectory());
    EXPECT_EQ (config.appFolder().getChildFile ("config.ini").loadFileAsString(),
               "cacheFolder=" + cache.getFullPathName()
                   + "\r\ntheme=\r\nlastLoopFolder=\r\nlastSampleFolder=\r\nwindowScale=10000\r\nautoConvertTempo=1"
                     "\r\nautoConvertDelay=5\r\nmediaExplorerFolders=");
}

TEST (ConfigFile, ReadsLooseAndHostileLines)
{
    // The input mixes the line ends \n, \r and \r\n, and has a line without a key and one without
    // an equals sign; both are skipped. Spaces and quotes around a value are dropped.
    const auto values =
        *ConfigValues::parse (" theme = \"Light\" \n=Dark\rnonsense\r\nwindowScale=12\nautoConvertTempo=yes\n"
                              "autoConvertDelay=600\ncacheFolder=relative\nmediaExplorerFolders=");

    EXPECT_EQ (values.theme, "Light");
    // Numbers out of range are handled in two ways: a scale of 12 becomes 10000, the value of a
    // new file, while a delay of 600 is held to 60.
    EXPECT_EQ (values.windowScale, 10000);
    EXPECT_FALSE (values.autoConvertTempo);
    EXPECT_EQ (values.autoConvertDelay, 60);
    EXPECT_EQ (values.cacheFolder, juce::File());
    EXPECT_EQ (values.mediaExplorerFolders, juce::String());

    // What is no number is the default, as a larger one is the largest.
    EXPECT_EQ (ConfigValues::parse ("autoConvertDelay=NaN")->autoConvertDelay, ConfigValues::defaultConvertDelay);
    // A number with anything behind it counts as no number, so this does not read as 2.
    EXPECT_EQ (ConfigValues::parse ("autoConvertDelay=2 s")->autoConvertDelay, ConfigValues::defaultConvertDelay);
}

TEST (ConfigFile, InstancesKeepEachOthersChanges)
{
    // Both instances exist before either change, so the second still holds the old theme when it
    // writes. It must write its own change into what the file holds by then, not its whole set of
    // values.
    Context first, second;
    first.settings.set (setting::theme, "Purple");
    second.settings.set (setting::windowScale, 15000);

    const Context third;
    EXPECT_EQ (third.settings.get (setting::theme), "Purple");
    EXPECT_EQ (third.settings.get (setting::windowScale), 15000);
}

TEST (ConfigFile, AFileRemovedWhileRunningGetsWhatThisInstanceHolds)
{
    Context context;
    context.config.change ([] (ConfigValues& values) { values.mediaExplorerFolders = "/a;/b"; });
    context.settings.set (setting::windowScale, 15000);
    const auto ini = context.config.appFolder().getChildFile ("config.ini");
    ASSERT_TRUE (ini.deleteFile());

    // This one change has to bring back the other values too. They come from memory, as the file
    // that held them is gone.
    context.settings.set (setting::theme, "Purple");

    ConfigFile after;
    EXPECT_EQ (after.values().mediaExplorerFolders, "/a;/b");
    EXPECT_EQ (after.values().windowScale, 15000);
    EXPECT_EQ (after.values().theme, "Purple");
    // A missing file is no unreadable one: nothing was set aside, so there is nothing to report.
    EXPECT_EQ (after.takeSetAsideNote(), "");
}

TEST (ConfigFile, AStartClearsWhatKilledWritersLeftInTheApplicationsFolders)
{
    const ConfigFile first;
    const auto temporary = [] (const juce::File& folder, const char* digit, const char* extension)
    { return folder.getChildFile (".qv" + juce::String::repeatedString (digit, 32) + extension); };

    const auto cache = first.values().cacheFolder;
    const auto stale = { temporary (first.appFolder(), "a", ".json"), temporary (cache, "b", ".wav") };
    const auto young = temporary (cache, "c", ".wav");

    // The time is set after the text, since writing would renew it. Two hours of age mark these
    // files as left over, while the young one may belong to a running instance.
    for (const auto& file : stale)
        ASSERT_TRUE (file.replaceWithText ("left over")
                     && file.setLastModificationTime (juce::Time::getCurrentTime() - juce::RelativeTime::hours (2)));

    ASSERT_TRUE (young.replaceWithText ("another instance's, still at work"));

    const Context next;

    for (const auto& file : stale)
        EXPECT_FALSE (file.exists()) << file.getFullPathName();

    EXPECT_TRUE (young.exists());
}

TEST (ConfigFile, AFailedWriteIsReportedAndTheInstanceGoesOn)
{
    ConfigFile config;
    // File::create() makes a plain file, which now stands where the application folder should be,
    // so nothing can be written below it.
    ASSERT_TRUE (config.appFolder().deleteRecursively() && config.appFolder().create());

    EXPECT_FALSE (config.change ([] (ConfigValues& values) { values.theme = "Light"; }));
    EXPECT_TRUE (config.errorText().isNotEmpty());
    // The change holds in memory although the write failed.
    EXPECT_EQ (config.values().theme, "Light");

    const ConfigFile blocked;
    EXPECT_TRUE (blocked.errorText().startsWith ("Could not create app data folder: "));
    // Even without an application folder there is a cache folder to work with.
    EXPECT_NE (blocked.values().cacheFolder, juce::File());
}

TEST (ConfigFile, WhatCannotBeReadIsSetAsideAndReported)
{
    const auto folder = ConfigFile().appFolder();
    const auto ini = folder.getChildFile ("config.ini"), aside = folder.getChildFile ("config-unreadable.ini");

    ASSERT_TRUE (ini.deleteFile());
    // Opening a FIFO for reading normally waits for a writer, so a start that simply opened
    // config.ini would hang here.
    test::makeFifo (ini);

    ConfigFile fromFifo;
    const auto note = fromFifo.takeSetAsideNote();
    EXPECT_EQ (note, "Not a regular file: " + ini.getFullPathName() + ". It was kept as " + aside.getFullPathName()
                         + ", and the defaults are used.");
    EXPECT_EQ (fromFifo.errorText(), note);
    // Taking the note clears it, so the message is handed out once.
    EXPECT_TRUE (fromFifo.takeSetAsideNote().isEmpty());
    EXPECT_TRUE (test::isFifo (aside));
    EXPECT_TRUE (ini.existsAsFile() && ! test::isFifo (ini));

    // A link to a FIFO goes aside as the link, and what it leads to stays as it is.
    ASSERT_TRUE (ini.deleteFile() && aside.createSymbolicLink (ini, false));
    const ConfigFile fromLink;
    // The first name is still taken by the FIFO, so the link gets the next number and nothing set
    // aside earlier is overwritten.
    EXPECT_TRUE (folder.getChildFile ("config-unreadable(2).ini").isSymbolicLink());
    EXPECT_TRUE (test::isFifo (aside));
}

TEST (ConfigFile, AStrayByteCostsOnlyItsLineAndAFileWithoutSettingsIsSetAside)
{
    const auto folder = ConfigFile().appFolder();
    const auto ini = folder.getChildFile ("config.ini"), aside = folder.getChildFile ("config-unreadable.ini");
    const auto cache = folder.getChildFile ("cache").getFullPathName().toStdString();

    // Builds a file with valid settings before and after the middle part, which shows that damage
    // in one line costs neither side. It has no cacheFolder line, so the default folder is
    // expected in the result.
    const auto settings = [] (const std::string& middle)
    {
        return "theme=Light\r\nlastLoopFolder=/loops\r\n" + middle
               + "\r\nwindowScale=12500\r\nautoConvertTempo=0\r\nautoConvertDelay=7";
    };
    // The same settings as the program writes them back: every key, in its fixed order, with the
    // missing ones filled in.
    const auto written = [&] (const std::string& sampleFolder, const std::string& mediaFolders = "")
    {
        return "cacheFolder=" + cache + "\r\ntheme=Light\r\nlastLoopFolder=/loops\r\nlastSampleFolder=" + sampleFolder
               + "\r\nwindowScale=12500\r\nautoConvertTempo=0\r\nautoConvertDelay=7\r\nmediaExplorerFolders="
               + mediaFolders;
    };
    const auto defaults = "cacheFolder=" + cache
                          + "\r\ntheme=\r\nlastLoopFolder=\r\nlastSampleFolder=\r\nwindowScale=10000\r\n"
                            "autoConvertTempo=1\r\nautoConvertDelay=5\r\nmediaExplorerFolders=";
    // Widens each character by a zero byte, which is valid UTF-16 for ASCII text only.
    const auto utf16 = [] (const std::string& text, const std::string& mark, bool isLittleEndian)
    {
        auto bytes = mark;

        for (const auto c : text)
            bytes += isLittleEndian ? std::string { c, '\0' } : std::string { '\0', c };

        return bytes;
    };
    const auto noise = [] (size_t size)
    {
        // The fixed seed gives the same bytes in every run, so a failure can be repeated.
        juce::Random random (29);
        std::string bytes (size, '\0');
        std::ranges::generate (bytes, [&] { return static_cast<char> (random.nextInt (256)); });
        return bytes;
    };

    const std::string sampleFolder = "lastSampleFolder=/samples";
    // The texts with a NUL are built with an explicit length, as the constructor from a bare
    // pointer would stop at the first NUL. Such a byte costs the whole value or key, but in a list
    // of folders only the one entry: /a;/b\0c;/d becomes /a;/d.
    const struct
    {
        const char* name;
        std::string bytes;
        std::string expected; ///< empty: the file is set aside whole and the defaults are written
    } cases[] {
        { "a NUL in a value", settings (std::string ("lastSampleFolder=/a\0b\0c", 24)), written ("") },
        { "a NUL in a media folder", settings (std::string ("mediaExplorerFolders=/a;/b\0c;/d", 31)),
          written ("", "/a;/d") },
        { "a NUL in a key", settings (std::string ("mediaExplorer\0Folders=/a", 24)), written ("") },
        { "64 kB of junk in the middle", settings (noise (64 << 10) + "\r\n" + sampleFolder), written ("/samples") },
        // A stray byte is written as its stand-in, which reads back as the byte.
        { "a byte of another encoding", settings ("lastSampleFolder=/caf\xe9"), written ("/caf\uefe9") },
        { "bytes that decode shorter", settings ("lastSampleFolder=/\xc1\xbf\xc0\x80"),
          written ("/\uefc1\uefbf\uefc0\uef80") },
        { "UTF-16 LE with its mark", utf16 (settings (sampleFolder), "\xff\xfe", true), written ("/samples") },
        { "UTF-16 BE with its mark", utf16 (settings (sampleFolder), "\xfe\xff", false), written ("/samples") },
        { "UTF-16 LE without a mark", utf16 (settings (sampleFolder), "", true), "" },
        { "1 MB of binary", noise (1 << 20), "" },
        { "20 MB", settings (sampleFolder) + "\r\n" + std::string (20 << 20, 'x'), "" },
    };

    const auto bytesOf = [] (const juce::File& file)
    {
        juce::MemoryBlock bytes;
        file.loadFileAsData (bytes);
        return std::string (static_cast<const char*> (bytes.getData()), bytes.getSize());
    };

    for (const auto& [name, bytes, expected] : cases)
    {
        // The file set aside by an earlier case has to go first, or the next would get a numbered
        // name and the checks below would look at the old one.
        ASSERT_TRUE (ini.replaceWithData (bytes.data(), bytes.size()) && (! aside.exists() || aside.deleteFile()));
        ConfigFile config;
        const auto isSetAside = expected.empty();

        // The constructor has already rewritten the file, so this compares what is on disk, byte
        // for byte, and not just the values in memory.
        EXPECT_EQ (bytesOf (ini), isSetAside ? defaults : expected) << name;
        EXPECT_EQ (config.takeSetAsideNote().isNotEmpty(), isSetAside) << name;
        EXPECT_EQ (aside.existsAsFile(), isSetAside) << name;

        EXPECT_TRUE (! isSetAside || bytesOf (aside) == bytes) << name << ": kept whole";
    }
}

TEST (ConfigFile, ALargeFileKeepsItsSettings)
{
    const auto ini = ConfigFile().appFolder().getChildFile ("config.ini");
    // The entry has 32 characters, so 40000 of them make 1.28 million bytes, more than the 1 MiB
    // asserted below. Size alone is no reason to set such a file aside, unlike the 20 MB above.
    const auto folders = juce::String::repeatedString ("/home/someone/a folder of loops;", 40000);
    ASSERT_TRUE (ini.replaceWithText ("windowScale=12500\nmediaExplorerFolders=" + folders));
    ASSERT_GT (ini.getSize(), 1 << 20);

    const ConfigFile config;
    EXPECT_EQ (config.values().windowScale, 12500);
    EXPECT_EQ (config.values().mediaExplorerFolders, folders);
    EXPECT_TRUE (config.errorText().isEmpty());
}

} // namespace quarvel
