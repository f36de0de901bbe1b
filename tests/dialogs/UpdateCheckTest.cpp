/*
 * Runs the HTTP client and the update check against a server on the loopback interface that hands
 * out a prepared reply. The first tests call sendHttpRequest directly. The later ones go through
 * the Help menu to the dialog, judge a reply without any network, or destroy the instance while
 * its request is pending. The server's address has to be in versionService before a check starts,
 * and the answer arrives later through the message loop, so the tests poll for it.
 */
#include "dialogs/texts/TextContents.h"
#include "plugin/update/HttpRequest.h"
#include "support/LoopbackServer.h"
#include "support/WindowRig.h"

#include <gmock/gmock.h>

namespace quarvel::test
{
namespace
{
using testing::HasSubstr;
using testing::StartsWith;

// Type and status are parameters so that a case can pair a readable record with a wrong content
// type or an error status.
juce::String versionReply (int number, const juce::String& version, const char* type = "application/json",
                           int status = 200)
{
    const auto record = makeRecord ({ { "versionNo", number }, { "version", version } });
    return LoopbackServer::reply (juce::JSON::toString (record), type, status);
}

TEST (Http, SendsHeadersAndBodyAndLeavesTheStatusToTheCaller)
{
    // Status 500 comes with valid JSON on purpose: the error must stay empty and the body must
    // still be parsed.
    const LoopbackServer server (LoopbackServer::reply (R"({"a": 2})", "application/json; charset=utf-8", 500));
    HttpRequest request { .url = server.address() + "/p?q=1", .method = "PUT", .body = makeRecord ({ { "b", 3 } }) };
    request.headers.set ("A", "1");
    request.headers.set ("B", "2");

    const auto response = sendHttpRequest (request);

    EXPECT_EQ (response.error, "");
    EXPECT_EQ (response.statusCode, 500);
    EXPECT_EQ (readInt (response.json["a"], 0), 2);
    // The second matcher needs A and B on adjacent lines, so it also fixes the order in which
    // headers are sent.
    EXPECT_THAT (server.request().toStdString(),
                 AllOf (StartsWith ("PUT /p?q=1 "), HasSubstr ("A: 1\r\nB: 2\r\n"), HasSubstr (R"("b": 3)")));
}

TEST (Http, ReportsARefusedConnectionAndBrokenJson)
{
    // The temporary server is destroyed at the end of this statement, so nothing listens at the
    // address any more.
    const auto closedAddress = LoopbackServer().address();
    const auto refused = sendHttpRequest ({ closedAddress });
    EXPECT_EQ (refused.error, "HTTP request failed, check your internet connection");
    EXPECT_EQ (refused.statusCode, 0);

    const LoopbackServer server (LoopbackServer::reply ("oops"));
    const auto broken = sendHttpRequest ({ server.address() });
    EXPECT_NE (broken.error, "");
    EXPECT_EQ (broken.text, "oops");
}

TEST (UpdateCheck, EachKindOfReplyGivesItsMessage)
{
    // The number outranks the version: 2 with "1.0" is an upgrade, 0 with "9.0" is older than this
    // build. With equal numbers the version parts compare as integers, so 1.10 is newer than
    // 1.2.0, while 1.2 and 1.2.0-beta count as equal to it. The 50000 open brackets check that
    // deep nesting ends in a message.
    const struct
    {
        juce::String reply;
        const char *title, *opening;
        bool offersDownload = false;
    } cases[] {
        { versionReply (2, "1.0"), "Upgrade Available", "A new major version", true },
        { versionReply (1, "1.10"), "Update Available", "An update for", true },
        { versionReply (1, "1.2.1").replace ("Server: loopback\r\n", {}), "Update Available", "An update", true },
        { versionReply (1, "1.2"), "QUARVEL is Up to Date", "You have the most recent version (1.2.0)." },
        { versionReply (1, "1.2.0-beta"), "QUARVEL is Up to Date", "You have the most recent" },
        { versionReply (1, "1.1.9"), "QUARVEL is Up to Date", "You are running a preview" },
        { versionReply (0, "9.0"), "QUARVEL is Up to Date", "You are running a preview" },
        { versionReply (2, "2.0", "application/json", 404), "Check for Updates", "Could not check" },
        { versionReply (2, "2.0", "text/html"), "Check for Updates", "Could not check" },
        { LoopbackServer::reply ("{}"), "Check for Updates", "Could not check" },
        { LoopbackServer::reply (juce::String::repeatedString ("[", 50000)), "Check for Updates", "Could not check" },
    };

    WindowRig rig;
    rig.processor.updateCheck.webSite = "https://site.invalid";

    for (const auto& [reply, title, opening, offersDownload] : cases)
    {
        // Cut short because one of the replies is 50000 characters long.
        SCOPED_TRACE (reply.substring (0, 200));
        const LoopbackServer server (reply);
        rig.processor.updateCheck.versionService = server.address();

        rig.chooseMenuItem ("Help", "Check for Updates");
        ASSERT_TRUE (waitUntil ([&] { return rig.find<CheckForUpdatesContent>() != nullptr; }));
        auto& dialog = *rig.find<CheckForUpdatesContent>();

        EXPECT_EQ (dialog.getTitle(), title);
        EXPECT_THAT (findFirst<kx::TextField> (dialog)->getText().toStdString(), StartsWith (opening));
        EXPECT_EQ (findByText (dialog, "Download") != nullptr, offersDownload);
        EXPECT_TRUE (server.request().startsWith ("GET /api/app/version?uid=quarvel "));

        if (offersDownload)
            rig.saveSnapshots ("dialog-update");

        // Closed before the next case, whose wait would otherwise find this dialog and not its
        // own.
        clickText (dialog, "Close");
    }
}

TEST (UpdateCheck, LinksToTheSiteForAnUpgradeAndToTheDownloadsForAnUpdate)
{
    const auto linkFor = [] (int number, const juce::String& site)
    {
        HttpResponse reply;
        reply.statusCode = 200;
        reply.json = makeRecord ({ { "versionNo", number }, { "version", "99" } });
        return judgeVersionReply (reply, site).link;
    };

    // A missing slash is added here and an existing one is not doubled in the next case. Without a
    // site there is no link.
    EXPECT_EQ (linkFor (releaseNumber + 1, "https://site.invalid"), "https://site.invalid/");
    EXPECT_EQ (linkFor (releaseNumber, "https://site.invalid/"), "https://site.invalid/downloads");
    EXPECT_EQ (linkFor (releaseNumber, {}), "");
}

TEST (UpdateCheck, AnInstanceUnloadsWhileTheServerStaysSilent)
{
    const LoopbackServer server;
    // Declared outside the block because the callback refers to it for as long as the rig lives.
    auto answers = 0;

    {
        Rig rig;
        rig.processor.openCheckForUpdatesDialog = [&] (auto...) { ++answers; };
        rig.processor.updateCheck.versionService = server.address();
        rig.processor.updateCheck.start();
        // Without this wait the rig could be gone before the request was even sent.
        ASSERT_TRUE (waitUntil ([&] { return server.request().isNotEmpty(); }));
    }

    // Anything the destroyed instance had left in the message queue would be counted here.
    deliverMessages();
    EXPECT_EQ (answers, 0);
}
} // namespace
} // namespace quarvel::test
