/*
 * Fills a fresh settings store with the values that have to be worked out at run time. Each one
 * passes through Settings::set, so the rules of its row in the settings table still apply and
 * listeners hear of what changed. Remembered values win, and the documents folder and the system's
 * theme step in for an empty loop folder or theme.
 */
#include "core/settings/DefaultSettings.h"

#include "core/files/StoredPaths.h"
#include "core/settings/ConfigFile.h"
#include "core/settings/Settings.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace quarvel
{
namespace
{
constexpr auto noteTemplate = R"({ "type": 1, "color": 14, "preset": 1, "name": "CR 1", "no": 49, "group": 1 })";

constexpr auto beatTemplate = R"({ "type": 2, "color": 1, "name": "New", "group": 1, "loop": true, "data": { "g": [
    { "n": 36, "d": [] }, { "n": 38, "d": [] }, { "n": 50, "d": [] }, { "n": 45, "d": [] } ] } })";

constexpr auto sampleTemplate = R"({ "type": 5, "color": 1, "out": 0, "filePath": "", "name": "New", "icon": 0,
    "vol": 100, "pan": 0, "id": 0, "loop": true, "length": 0 })";

constexpr auto loopTemplate = R"({ "type": 5, "color": 1, "out": 0, "filePath": "", "name": "New", "icon": 0,
    "vol": 100, "pan": 0, "id": 56, "group": 1, "loop": true, "length": 1, "enableVel": false, "bpm": 100 })";

juce::String systemTheme()
{
    return juce::Desktop::getInstance().isDarkModeActive() ? "Dark" : "Light";
}
} // namespace

void initDefaultSettings (Settings& settings, const ConfigValues& config)
{
    // One counter for the whole process, atomic so that two instances never share a number. It is
    // raised before it is read, so the first instance gets 1 and 0 remains the table's default.
    static std::atomic<int> instanceCount { 0 };
    settings.set (setting::instanceId, ++instanceCount);

    settings.set (setting::lastNote, juce::JSON::parse (noteTemplate));
    settings.set (setting::lastBeat, juce::JSON::parse (beatTemplate));
    settings.set (setting::lastSample, juce::JSON::parse (sampleTemplate));
    settings.set (setting::lastLoop, juce::JSON::parse (loopTemplate));

    const auto documentsFolder = juce::File::getSpecialLocation (juce::File::userDocumentsDirectory);
    const auto documents = documentsFolder.getFullPathName();
    settings.set (setting::docFolder, toStoredPath (documentsFolder));
    settings.set (setting::lastLoopFolder, config.lastLoopFolder.isNotEmpty() ? config.lastLoopFolder : documents);
    // An empty sample folder stays empty, unlike the loop folder above.
    settings.set (setting::lastSampleFolder, config.lastSampleFolder);

    settings.set (setting::theme, config.theme.isNotEmpty() ? config.theme : systemTheme());
    // Limited by the key's rules: a remembered 0 becomes 7500.
    settings.set (setting::windowScale, config.windowScale);
    settings.set (setting::autoConvertTempo, config.autoConvertTempo);
}

} // namespace quarvel
