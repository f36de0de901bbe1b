#pragma once

#include "core/BuildSettings.h"

#include <juce_events/juce_events.h>

#include <thread>

namespace quarvel
{
struct EditorHooks;
struct HttpResponse;

struct UpdateCheckResult
{
    juce::String title, message;
    juce::String link {}; ///< where the newer version is; empty when there is none, or no web site
};

/** What to tell the user of this release, given the version service's reply. */
UpdateCheckResult judgeVersionReply (const HttpResponse&, const juce::String& webSite);

/** Asks the version service for the latest release, on a thread of its own, and shows the outcome if a window is open
    by then. Message thread. Destroying it cancels the request and joins the thread. */
class UpdateCheck : private juce::AsyncUpdater
{
public:
    explicit UpdateCheck (EditorHooks& hooksToUse) : hooks (hooksToUse) {}

    /** Does nothing while an answer is still awaited. */
    void start();
    bool isRunning() const { return worker.joinable(); }

    /** Without a version service there is nobody to ask, and the menu does not offer a check. */
    bool isAvailable() const { return versionService.isNotEmpty(); }

    /** Both as https://host. Without a service, every check fails at once. */
    juce::String versionService = buildSettings.versionService;
    juce::String webSite = buildSettings.webSite;

private:
    void handleAsyncUpdate() override;

    EditorHooks& hooks;
    UpdateCheckResult result; // The worker's, until it has been joined.
    std::jthread worker;
};

} // namespace quarvel
