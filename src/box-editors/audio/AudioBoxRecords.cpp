/*
 * Derives values from box records for the sample and loop editors: tempos, names, id lists, and
 * what the template inherits. The tempo functions supply the fallbacks that the template values
 * and the reset for a new file both rely on. Apart from the reset, which writes to the box, and
 * the dump, which adds a log line, the functions just compute a result.
 */
#include "box-editors/audio/AudioBoxRecords.h"

#include "box-editors/BoxRecords.h"
#include "box-editors/audio/DspSettings.h"
#include "core/Context.h"
#include "core/Values.h"
#include "core/model/BoxTexts.h"
#include "music-tools/Tools.h"
#include "samples/conversion/ConversionSettings.h"

namespace quarvel
{
namespace
{
constexpr int bpmOfLoopWithoutOne = 100;

void addValues (juce::NamedValueSet& target, const juce::NamedValueSet& values)
{
    // A value already in the target under the same key is replaced, so later additions win.
    for (const auto& [key, value] : values)
        target.set (key, value);
}
} // namespace

int playedBpm (const Box& box)
{
    return box.bpm (bpmOfLoopWithoutOne);
}

double recordedBpm (const Box& box)
{
    // Falls back on the played tempo, so a loop without a recorded one counts as recorded at the
    // speed it plays at.
    return box.originalBpm (playedBpm (box));
}

juce::String nameForKey (const Box& box, int newKey)
{
    // The added space keeps a key at the end of a loop's name from being the last word, so that it
    // can be replaced as well. If nothing was replaced, the plain name is returned without that
    // space.
    const auto name = box.kind() == BoxKind::loop ? box.name() + " " : box.name();
    const auto renamed = nameWithKey (name, box.key(), newKey);
    return renamed != name ? renamed : box.name();
}

std::vector<int> parseBoxIds (const juce::String& text)
{
    std::vector<int> ids;

    // Order and duplicates are kept: "3,3" gives 3 twice. An empty text gives an empty list.
    for (const auto& word : juce::StringArray::fromTokens (text, ",", {}))
        if (const auto id = Tools::numberValue (word); isBoxId (id))
            ids.push_back (id);

    return ids;
}

juce::String joinBoxIds (const std::vector<int>& ids)
{
    juce::StringArray words;

    for (const auto id : ids)
        words.add (juce::String (id));

    // The ids 3 and 7 give "3,7", which parseBoxIds reads back; an empty list gives an empty text.
    return words.joinIntoString (",");
}

juce::var toArray (const std::vector<int>& numbers)
{
    juce::Array<juce::var> array;

    for (const auto number : numbers)
        array.add (number);

    return array;
}

// Collects the conversion settings, then what both kinds share, then what belongs to one kind. The
// file path is the resolved full path, and a loop's tempos are stored with their fallbacks
// applied, so the template has numbers even where the box has none.
juce::NamedValueSet templateValuesOf (const Context& context, const Box& box)
{
    auto values = DspSettings::fromBox (box).toValues();

    addValues (values, { { boxKey::name, box.name() },
                         { boxKey::filePath, context.fileOf (box).getFullPathName() },
                         { boxKey::vol, box.volume() },
                         { boxKey::pan, box.pan() },
                         { boxKey::out, box.outputPair() },
                         { boxKey::icon, box.icon() },
                         { boxKey::color, box.color() } });

    if (box.kind() == BoxKind::sample)
        addValues (values, { { boxKey::enableVel, box.followsVelocity() },
                             { boxKey::off, box.stopsOnRelease() },
                             { boxKey::choke, toArray (box.choke()) } });
    else
        addValues (values, { { boxKey::loop, box.loops() },
                             { boxKey::length, box.lengthBars() },
                             { boxKey::group, box.group() },
                             { boxKey::bpm, playedBpm (box) },
                             { boxKey::obpm, recordedBpm (box) },
                             { boxKey::instrument, box.instrument() },
                             { boxKey::key, box.key() } });

    return values;
}

bool resetConversionForNewFile (Context& context, int boxId)
{
    const auto box = context.boxes.box (boxId);

    // The open loaded the new file as it is; a sample's filters, speed and transposition are the box's own.
    if (box.kind() == BoxKind::sample)
        return ConversionSettings::fromBox (box) != ConversionSettings {};

    const auto projectBpm = static_cast<int> (context.settings.get (setting::bpm));
    // The recorded tempo is rounded for the comparison: 119.6 counts as 120, so in a project at
    // 120 such a loop is not converted.
    const auto retimes = box.kind() == BoxKind::loop && context.settings.get (setting::autoConvertTempo)
                         && std::lround (recordedBpm (box)) != projectBpm;

    auto values = DspSettings().toValues();
    // The void value makes changeBox remove the key, whereas the other settings are overwritten
    // with their defaults.
    values.set (boxKey::stretch, {});

    // Added after the defaults so that it overrides them. A loop recorded at 90 in a project at
    // 120 gets the ratio 0.75 and the tempo 120.
    if (retimes)
        addValues (values, { { boxKey::tempoRatio, recordedBpm (box) / projectBpm }, { boxKey::bpm, projectBpm } });

    // Written even if the tempo stays, since the old file's conversion must go in either case.
    changeBox (context, boxId, values);
    return retimes;
}

void boxDebugDump (Context& context, int boxId)
{
    juce::String line;
    line << "Box " << boxId << ": " << toJson (context.boxes.box (boxId).record(), true);

    // A box without audio in a slot is reported by its record alone.
    if (const auto slot = context.samples.getBoxSlot (boxId))
    {
        line << ", plays " << slot->sourcePath << ", " << slot->length << " samples at " << slot->sampleRate << " Hz";

        // Tells a cached file that has since vanished from disk apart from audio that was not
        // converted to a file at all.
        if (slot->convertedFile.isNotEmpty())
            line << ", cached in " << slot->convertedFile
                 << (juce::File (slot->convertedFile).existsAsFile() ? "" : " (missing)");
    }

    context.appendReportLine (line);
}

} // namespace quarvel
