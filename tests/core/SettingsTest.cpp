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
    EXPECT_TRUE (test::waitUntil ([&] { return announcements == 1; }));

    settings.set (setting::pageNo, 3);
    settings.set (setting::bpm, 90);
    EXPECT_EQ (announcements, 1);
}

TEST (Settings, TemplatesAreSharedWithNobody)
{
    Context context;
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
    const auto values =
        ConfigValues::parse (" theme = \"Light\" \n=Dark\rnonsense\r\nwindowScale=12\nautoConvertTempo=yes\n"
                             "autoConvertDelay=600\ncacheFolder=relative\nmediaExplorerFolders=");

    EXPECT_EQ (values.theme, "Light");
    EXPECT_EQ (values.windowScale, 10000);
    EXPECT_FALSE (values.autoConvertTempo);
    EXPECT_EQ (values.autoConvertDelay, 60);
    EXPECT_EQ (values.cacheFolder, juce::File());
    EXPECT_EQ (values.mediaExplorerFolders, juce::String());
}

TEST (ConfigFile, InstancesKeepEachOthersChanges)
{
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

    context.settings.set (setting::theme, "Purple");

    ConfigFile after;
    EXPECT_EQ (after.values().mediaExplorerFolders, "/a;/b");
    EXPECT_EQ (after.values().windowScale, 15000);
    EXPECT_EQ (after.values().theme, "Purple");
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
    ASSERT_TRUE (config.appFolder().deleteRecursively() && config.appFolder().create());

    EXPECT_FALSE (config.change ([] (ConfigValues& values) { values.theme = "Light"; }));
    EXPECT_TRUE (config.errorText().isNotEmpty());
    EXPECT_EQ (config.values().theme, "Light");

    const ConfigFile blocked;
    EXPECT_TRUE (blocked.errorText().startsWith ("Could not create app data folder: "));
    EXPECT_NE (blocked.values().cacheFolder, juce::File());
}

TEST (ConfigFile, WhatCannotBeReadIsSetAsideAndReported)
{
    const auto folder = ConfigFile().appFolder();
    const auto ini = folder.getChildFile ("config.ini"), aside = folder.getChildFile ("config-unreadable.ini");

    ASSERT_TRUE (ini.deleteFile());
    test::makeFifo (ini);

    ConfigFile fromFifo;
    const auto note = fromFifo.takeSetAsideNote();
    EXPECT_EQ (note, "Not a regular file: " + ini.getFullPathName() + ". It was kept as " + aside.getFullPathName()
                         + ", and the defaults are used.");
    EXPECT_EQ (fromFifo.errorText(), note);
    EXPECT_TRUE (fromFifo.takeSetAsideNote().isEmpty());
    EXPECT_TRUE (test::isFifo (aside));
    EXPECT_TRUE (ini.existsAsFile() && ! test::isFifo (ini));

    // A link to a FIFO goes aside as the link, and what it leads to stays as it is.
    ASSERT_TRUE (ini.deleteFile() && aside.createSymbolicLink (ini, false));
    const ConfigFile fromLink;
    EXPECT_TRUE (folder.getChildFile ("config-unreadable(2).ini").isSymbolicLink());
    EXPECT_TRUE (test::isFifo (aside));
}

TEST (ConfigFile, ALargeFileKeepsItsSettings)
{
    const auto ini = ConfigFile().appFolder().getChildFile ("config.ini");
    const auto folders = juce::String::repeatedString ("/home/someone/a folder of loops;", 40000);
    ASSERT_TRUE (ini.replaceWithText ("windowScale=12500\nmediaExplorerFolders=" + folders));
    ASSERT_GT (ini.getSize(), 1 << 20);

    const ConfigFile config;
    EXPECT_EQ (config.values().windowScale, 12500);
    EXPECT_EQ (config.values().mediaExplorerFolders, folders);
    EXPECT_TRUE (config.errorText().isEmpty());
}

} // namespace quarvel
