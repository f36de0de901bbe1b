/*
 * Creates, edits and converts the records that describe boxes. A new record is filled from a
 * template in the settings, and edits to a box or to a template go through the same routine, in
 * which a void value removes its key. Conversion to loops handles a whole list of boxes, reports
 * those it had to refuse and returns the ids of those to reload.
 */
#include "box-editors/BoxRecords.h"

#include "plugin/OrvAudioProcessor.h"
#include "samples/boxes/BoxEdits.h"
#include "samples/boxes/SampleDescription.h"

namespace quarvel
{
namespace
{
constexpr int fallbackLoopBpm = 120;

/** What a new box takes from the template of its kind. */
struct Recipe
{
    Setting<juce::var> source;
    std::vector<juce::Identifier> keys;         ///< written as null when the template lacks them
    std::vector<juce::Identifier> optionalKeys; ///< left out then, since their presence turns something on
};

// Kinds without a template give an empty result, and makeBoxRecord then returns the bare record of
// that kind.
std::optional<Recipe> recipeFor (BoxKind kind)
{
    using namespace boxKey;

    switch (kind)
    {
        case BoxKind::note:
            return Recipe { setting::lastNote, { color, preset, name, no, group, iconPresent, iconNo }, {} };
        case BoxKind::beat: return Recipe { setting::lastBeat, { color, name, group, beat, data }, {} };
        case BoxKind::sample:
            return Recipe { setting::lastSample,
                            { color, out, filePath, name, icon, vol, pan, group, off },
                            { choke, hpf, lpf, tempoRatio, transpose, stretch } };
        case BoxKind::loop:
            return Recipe { setting::lastLoop,
                            { color, out, filePath, name, icon, vol, pan, group, loop, length, enableVel },
                            { hpf, lpf, tempoRatio, transpose } };
        default: return {};
    }
}

// Values are cloned, so a nested object or array in the set is not shared with the record. One set
// can therefore be applied to both a box and a template.
void changeRecord (juce::DynamicObject& record, const juce::NamedValueSet& values)
{
    for (const auto& [key, value] : values)
    {
        if (value.isVoid())
            record.removeProperty (key);
        else
            record.setProperty (key, value.clone());
    }
}

/** False when the loop needs no stretching to play at the project's tempo. */
bool retimeToProject (Context& context, int boxId)
{
    const auto projectBpm = ProjectTempo::of (context).bpm;
    // A missing tempo reads as 0 and fails the check below, so such a loop is left as it is.
    const auto recordedBpm = readInt (context.boxes.box (boxId)[boxKey::obpm], 0);

    if (recordedBpm < 1 || recordedBpm == projectBpm)
        return false;

    // A loop recorded at 90 in a project at 120 gets the ratio 0.75; the cast keeps the division
    // out of whole numbers. The recorded tempo itself is not changed, so a later retiming starts
    // from 90 again and ratios do not pile up.
    changeBox (context, boxId,
               { { boxKey::tempoRatio, recordedBpm / static_cast<double> (projectBpm) }, { boxKey::bpm, projectBpm } });
    return true;
}
} // namespace

juce::var makeBoxRecord (const Settings& settings, BoxKind kind, int boxId)
{
    const auto result = Box::makeRecord (kind);
    const auto recipe = recipeFor (kind);

    if (! recipe)
        return result;

    // The var refers to a shared object, so writing through this reference fills the record that
    // is returned, although result is const.
    auto& record = *result.getDynamicObject();
    const auto source = settings.get (recipe->source); // a deep copy, so the box shares nothing with the template

    for (const auto& key : recipe->keys)
        record.setProperty (key, source[key]);

    if (kind == BoxKind::loop)
    {
        // A template with only a tempo of 100 gives 100 for both values; one with neither gives
        // 120 for both.
        const auto bpm = readInt (source[boxKey::bpm], fallbackLoopBpm);
        record.setProperty (boxKey::bpm, bpm);
        record.setProperty (boxKey::obpm, readInt (source[boxKey::obpm], bpm));
    }

    // Of the kinds that get this far, only a note is stored without its box id.
    if (kind != BoxKind::note)
        record.setProperty (boxKey::id, boxId);

    for (const auto& key : recipe->optionalKeys)
        if (! source[key].isVoid())
            record.setProperty (key, source[key]);

    return result;
}

void changeBox (Context& context, int boxId, const juce::NamedValueSet& values)
{
    context.boxes.editBox (boxId, [&values] (juce::DynamicObject& record) { changeRecord (record, values); });
}

void rememberInTemplate (Settings& settings, Setting<juce::var> boxTemplate, const juce::NamedValueSet& values)
{
    const auto stored = settings.get (boxTemplate);
    // Anything that is not a record, such as a template never stored, is replaced by a new one.
    const auto changed = isRecord (stored) ? stored : makeRecord();

    changeRecord (*changed.getDynamicObject(), values);
    // The change was made to a copy, so it takes effect only when it is stored back.
    settings.set (boxTemplate, changed);
}

void clearBox (OrvAudioProcessor& processor, int boxId)
{
    auto& context = processor.context;

    // Playback stops while the box still has its old record, and unused samples are released last,
    // when the record no longer names one.
    processor.loopPlayer.stopBox (boxId);
    context.boxes.setBox (boxId, Box::makeRecord());
    context.releaseUnusedSamples();
}

void convertToSample (OrvAudioProcessor& processor, int boxId)
{
    processor.loopPlayer.stopBox (boxId);
    convertBoxKind (processor.context, boxId, BoxKind::sample);
}

// A refused box does not stop the others: its quoted name and the reason are added to the list,
// and the loop goes on. The result keeps the order of the ids passed in.
std::vector<int> convertToLoops (OrvAudioProcessor& processor, const std::vector<int>& boxIds,
                                 juce::StringArray& refused)
{
    auto& context = processor.context;
    std::vector<int> toReload;

    for (const auto id : boxIds)
    {
        juce::String whyNot;
        const auto result = convertBoxKind (context, id, BoxKind::loop, &whyNot);

        if (result == KindConversion::impossible)
        {
            refused.add (juce::String (context.boxes.box (id).name()).quoted() + ": " + whyNot);
            continue;
        }

        // With the setting off, the second half is not evaluated and the loop keeps its tempo
        // values.
        const auto retimed = context.settings.get (setting::autoConvertTempo) && retimeToProject (context, id);

        // Either reason is enough, and a box with both is still listed once.
        if (retimed || result == KindConversion::needsReload)
            toReload.push_back (id);
    }

    return toReload;
}

} // namespace quarvel
