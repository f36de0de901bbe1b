/*
 * Ties the shared parts of an instance together. Subscriptions made in the constructor copy
 * certain settings to the config file and rebuild the timeline when boxes or timeline settings
 * change. The rest converts box paths between stored and absolute form and drops voices that are
 * no longer needed.
 */
#include "core/Context.h"

#include "core/arrangement/ProjectTimeline.h"
#include "core/arrangement/SoloMute.h"
#include "core/files/StoredPaths.h"
#include "core/settings/DefaultSettings.h"

namespace quarvel
{
namespace
{
constexpr int maxLogLines = 1000;
}

Context::Context()
{
    // The defaults go in before the subscriptions exist, so filling them in neither writes the
    // config file nor rebuilds the timeline. The direct call at the end makes the first timeline.
    initDefaultSettings (settings, config.values());
    configSubscription = settings.changes.subscribe ([this] (SettingKey key) { storeInConfig (key); });
    timelineSettingsSubscription = settings.watch (timelineSettings(), [this] { rebuildTimeline(); });
    timelineBoxesSubscription = boxes.changes.subscribe ([this] (BoxModel::Change) { rebuildTimeline(); });
    rebuildTimeline();
}

Context::~Context() = default;

juce::File Context::getDocFolder() const
{
    return resolveStoredPath (settings.get (setting::docFolder));
}

juce::File Context::toAbsolutePath (const juce::String& storedPath) const
{
    return resolveStoredPath (storedPath, getDocFolder());
}

juce::String Context::toRelativePath (const juce::File& file) const
{
    return settings.get (setting::relativePaths) ? toStoredPath (file, getDocFolder()) : toStoredPath (file);
}

void Context::rebaseBoxPaths (const juce::File& docFolder, bool relativePaths)
{
    // The old folder is captured now because this also runs after the setting has changed, when
    // getDocFolder() gives the new one.
    const auto rebase = [&, oldFolder = getDocFolder()] (juce::var& data)
    {
        makeBoxPathsAbsolute (data, oldFolder);

        if (relativePaths)
            makeBoxPathsRelative (data, docFolder);
    };

    // Absolute paths hold in any folder, so no listener and no host that saves meanwhile finds a box without its file.
    boxes.edit ([this] (juce::var& data) { makeBoxPathsAbsolute (data, getDocFolder()); });
    // Undo states hold paths of their own, relative to the old folder, so they need the same
    // conversion.
    undoHistory.rewrite (rebase);

    // Copied boxes get absolute paths whatever the new setting says, so pasting them later still
    // finds their files. A record whose file cannot be resolved keeps its path.
    for (const auto& record : boxClipboard.records)
        if (const Box box (record, 0); box.hasFile() && ! isAbsoluteStoredPath (box.filePath()))
            if (const auto file = fileOf (box); file != juce::File())
                record.getDynamicObject()->setProperty (boxKey::filePath, toStoredPath (file));

    settings.set (setting::docFolder, toStoredPath (docFolder));
    settings.set (setting::relativePaths, relativePaths);
    boxes.edit (rebase);
}

bool Context::selectionHasBoxOfType (BoxKind kind) const
{
    return std::ranges::any_of (selectedBoxIds(),
                                [&] (int id) { return boxes.box (id).kind() == kind && ! boxes.box (id).hasError(); });
}

void Context::releaseUnusedSamples()
{
    std::vector<int> used;

    // Box ids count from 1, so the last one is numBoxes itself.
    for (int id = 1; id <= numBoxes; ++id)
        if (playsAudioFile (boxes.box (id).kind()))
            used.push_back (id);

    samples.keepOnlyBoxVoices (used);
}

void Context::rebuildTimeline()
{
    auto timeline = resolveProjectTimeline (*this);
    // The voices are created before the arrangement gets the timeline that refers to them, and
    // before the move gives that timeline away.
    samples.createMirrorVoices (timeline.mirrorVoiceIds());
    arrangement.install (std::move (timeline), lanesEnabledBy (settings));
}

void Context::appendReportLine (const juce::String& line)
{
    debugLog.add (line);
    // Drops the oldest lines: 1001 lines lose one, while a shorter log gives a negative count that
    // becomes 0.
    debugLog.removeRange (0, std::max (0, debugLog.size() - maxLogLines));
}

void Context::storeInConfig (SettingKey changed)
{
    const auto store = [&] (auto key, auto field)
    {
        // Only the entry for the changed key writes to the config. A failed write ends up in the
        // debug log, and the setting keeps its new value.
        if (changed == key && ! config.change ([&] (ConfigValues& values) { values.*field = settings.get (key); }))
            appendReportLine (config.errorText());
    };

    store (setting::theme, &ConfigValues::theme);
    store (setting::windowScale, &ConfigValues::windowScale);
    store (setting::autoConvertTempo, &ConfigValues::autoConvertTempo);
    store (setting::lastLoopFolder, &ConfigValues::lastLoopFolder);
    store (setting::lastSampleFolder, &ConfigValues::lastSampleFolder);
}

} // namespace quarvel
