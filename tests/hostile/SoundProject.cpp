#include "hostile/SoundProject.h"

#include "core/Values.h"
#include "core/settings/SettingKeys.h"
#include "engine/controller/LaunchpadMidiMapper.h"
#include "support/AudioFiles.h"
#include "support/TemporaryHome.h"

namespace quarvel::test
{
namespace
{
// Output 2 carries only the loop, box 3, and rarely at its file's level of 0.5. The arrangement's first bar plays it in
// two lanes at once, through the box's voice and a mirror, and the two add up. The file lasts 50 ms, less than the
// stretcher's window: stretched to a host's 120 BPM, a pass peaks at 0.64. At the project's 240 BPM it lasts 41 ms, and
// at 48 kHz the end ramp of 1000 samples halves it. A loop pressed alone waits for the bar line: at 120 BPM, up to 2 s.
constexpr auto boxesText = R"([
    { "type": 5, "id": 1, "name": "Tone", "filePath": "tone.wav", "color": 6, "icon": 41, "vol": 100, "pan": 0, "out": 0,
      "off": false, "enableVel": true, "choke": [2], "instrument": 1, "key": 3, "error": false },
    { "type": 5, "id": 2, "name": "Bent", "filePath": "hit.wav", "vol": 80, "pan": -30, "out": 15, "off": true,
      "lpf": 3000, "hpf": 100, "transpose": 2, "stretch": 1.5 },
    { "type": 6, "id": 3, "name": "Loop", "filePath": "hit.wav", "color": 9, "icon": 50, "vol": 100, "out": 1,
      "group": 2, "loop": true, "length": 1, "bpm": 240, "obpm": 200, "tempoRatio": 0.83, "key": 5, "warning": false },
    { "type": 2, "name": "Beat", "color": 3, "group": 3, "loop": true, "beat": 1, "active": true, "pulsing": false,
      "data": { "y": "Beat", "a": "Pop", "b": "Verse", "c": "1", "m": "1", "r": false, "t": 100, "sn": 4, "sd": 4,
                "s": 16, "q": 16, "v": 100, "w": 10, "st": 2, "sv": 90, "e": 5, "u": 5, "g": [
        { "n": 36, "na": "Kick", "v": 90, "w": 20, "st": 1, "sv": 80, "e": 20, "u": 20, "f": -10, "l": 3, "mu": false,
          "so": false, "d": [100, 134, 100, 0, 60] },
        { "n": 38, "d": [130, 127] } ] } },
    { "type": 1, "name": "Note", "color": 14, "no": 49, "group": 1, "preset": 1, "iconPresent": true, "iconNo": 60 },
    { "type": 7, "name": "Tempo", "color": 2, "bpm": 240 },
    { "type": 3, "name": "Stop", "color": 5, "group": 4, "flashing": false },
    { "type": 4, "name": "Program", "no": 3, "group": 1 } ])";

constexpr auto timelineText = R"([
    { "l": [0, 3, 0, 3, 0, 0, 0, 0], "s": [{ "i": 1, "v": 90, "s": 0.25 }, {}, { "i": 2, "s": -0.1 }] },
    { "l": [3, -1], "s": [{ "i": 2 }] },
    {} ])";

std::string jsonOf (const juce::var& value)
{
    return juce::JSON::toString (value, true).toStdString();
}

std::string modelText (const juce::var& boxes, const juce::var& timeline)
{
    std::string text = R"({"timeline": )" + jsonOf (timeline) + R"(, "pages": [[)";

    for (int id = 1; id <= numBoxes; ++id)
    {
        text += id == 1 ? "" : (padOfBox (id) == 0 ? "],[" : ",");
        text += id <= boxes.size() ? jsonOf (boxes[id - 1]) : "{}";
    }

    return text + "]]}";
}

std::string attribute (const std::string& name, const std::string& value)
{
    std::string text = " " + name + "=\"";

    for (const auto c : value)
        text += c == '"' ? "&quot;" : (c == '&' ? "&amp;" : std::string (1, c));

    return text + "\"";
}

std::string documentText (const std::string& model, const juce::var& properties)
{
    auto text = R"(<?xml version="1.0" encoding="UTF-8"?><saveData version="1")" + attribute ("data", model);

    if (auto* record = properties.getDynamicObject())
        for (const auto& [name, value] : record->getProperties())
            text += attribute (name.toString().toStdString(), value.toString().toStdString());

    return text + "/>";
}
} // namespace

SoundProject::SoundProject()
    : boxes (parseJson (boxesText)), timeline (parseJson (timelineText)), properties (makeRecord())
{
    constexpr double fileRate = 11025.0;
    writeAudio (home().getChildFile ("tone.wav"), sine (toneFrequency, 0.5, fileRate), fileRate);
    writeAudio (home().getChildFile ("hit.wav"), sine (220.0, 0.05, fileRate), fileRate);

    const auto set = [this] (SettingKey key, const juce::var& value)
    { properties.getDynamicObject()->setProperty (settingsTable()[key.index].id, value); };

    for (const auto& info : settingsTable())
        if (info.rules.project)
            set (info.key, info.fallback);

    set (setting::docFolder, home().getFullPathName());
    set (setting::launchpadType, controllerType::launchpad);
    set (setting::bpm, 240);
    set (setting::timelineActive, true);
    set (setting::timelineLoop, true);
    set (setting::timelineEnd, 2);
}

std::string SoundProject::text() const
{
    return documentText (modelText (boxes, timeline), properties);
}

std::string SoundProject::mutated (Mutator& mutator) const
{
    constexpr size_t rarities[] { 3, 6, 15 };
    const auto rarity = mutator.oneOf (rarities);
    auto changedBoxes = boxes.clone();

    // One box that is no record would have the whole project refused.
    for (auto& box : *changedBoxes.getArray())
        if (const auto changed = mutator.json (box, rarity); isRecord (changed) || mutator.oneIn (10))
            box = changed;

    auto model = modelText (changedBoxes, mutator.json (timeline, rarity));

    if (mutator.oneIn (6))
        model = mutator.text (model);

    const auto document = documentText (model, mutator.json (properties, 2 * rarity));
    return mutator.oneIn (8) ? mutator.text (document) : document;
}

} // namespace quarvel::test
