/*
 * Asks the version service on a worker thread and shows the verdict on the message thread. start()
 * launches the worker, which sends the request, stores the outcome of judgeVersionReply() in
 * `result` and triggers handleAsyncUpdate(). That joins the worker before it reads `result`, so
 * the two threads need no lock.
 */
#include "plugin/update/UpdateCheck.h"

#include "core/Values.h"
#include "core/Version.h"
#include "plugin/EditorHooks.h"
#include "plugin/update/HttpRequest.h"

namespace quarvel
{
namespace
{
constexpr int statusOk = 200;

juce::String addressOf (const juce::String& host, const char* path)
{
    return host.isEmpty() ? host : host.trimCharactersAtEnd ("/") + path;
}

/** Part by part, where a missing part is 0 and a part counts as far as its digits go. */
std::strong_ordering compareVersions (const juce::String& a, const juce::String& b)
{
    const auto partsOfA = juce::StringArray::fromTokens (a, ".", {});
    const auto partsOfB = juce::StringArray::fromTokens (b, ".", {});

    // Parts are compared as numbers, so 2.10 is above 2.9. An index past the end gives an empty
    // string, which reads as 0, so 2.4 equals 2.4.0.
    for (int i = 0; i < std::max (partsOfA.size(), partsOfB.size()); ++i)
        if (const auto order = partsOfA[i].getIntValue() <=> partsOfB[i].getIntValue(); std::is_neq (order))
            return order;

    return std::strong_ordering::equal;
}
} // namespace

UpdateCheckResult judgeVersionReply (const HttpResponse& reply, const juce::String& webSite)
{
    const auto latestNumber = readInt (reply.json["versionNo"], -1);
    const auto latest = readText (reply.json["version"]);

    if (reply.error.isNotEmpty() || reply.statusCode != statusOk || latestNumber < 0 || latest.isEmpty())
        return { "Check for Updates", "Could not check for updates.\nPlease check your internet connection." };

    const juce::String running (versionText);
    const auto yours = "\n\nYour version: " + running;

    if (latestNumber > releaseNumber)
        return { "Upgrade Available",
                 "A new major version of QUARVEL is available!" + yours + "\nLatest version: " + latest,
                 addressOf (webSite, "/") };

    // The release number outranks the text: when release 3 runs and the latest is 2, this one
    // counts as a preview whatever the two texts say.
    const auto order = latestNumber < releaseNumber ? std::strong_ordering::less : compareVersions (latest, running);

    if (std::is_gt (order))
        return { "Update Available", "An update for QUARVEL is available!" + yours + "\nLatest version: " + latest,
                 addressOf (webSite, "/downloads") };

    return { "QUARVEL is Up to Date", std::is_lt (order) ? "You are running a preview version of QUARVEL." + yours
                                                               + "\nLatest release: " + latest
                                                         : "You have the most recent version (" + running + ")." };
}

void UpdateCheck::start()
{
    // The worker stays joinable until handleAsyncUpdate() joins it, so a finished check whose
    // dialog is still to come also blocks a second one, which would overwrite `result`.
    if (isRunning())
        return;

    worker = std::jthread (
        [this, url = addressOf (versionService, "/api/app/version?uid=quarvel"), site = webSite] (std::stop_token stop)
        {
            result = judgeVersionReply (url.isEmpty() ? HttpResponse() : sendHttpRequest ({ url }, stop), site);

            // A stop request comes from the destruction of the worker, when there is no longer an
            // object to receive the update.
            if (! stop.stop_requested())
                triggerAsyncUpdate();
        });
}

void UpdateCheck::handleAsyncUpdate()
{
    worker.join();
    hooks.openCheckForUpdatesDialog (result.title, result.message, result.link);
}

} // namespace quarvel
