/*
 * Fills a box's record from a described audio file, and turns a box that plays a file from sample
 * to loop or back. Two tables of key-value pairs, one for both kinds and one for loops alone,
 * decide what is written, and every change to a record is made inside editBox. A conversion first
 * silences the box's voice, then edits the record. Its result tells the caller whether the audio
 * must be loaded again.
 */
#include "samples/boxes/BoxEdits.h"

#include "core/Context.h"
#include "music-tools/Tools.h"
#include "samples/boxes/SampleDescription.h"
#include "samples/conversion/SampleSlots.h"

namespace quarvel
{
namespace
{
constexpr int fullVolume = 100;

// Also serves as the list of keys that convertToSample removes, so a key added here is cleared
// there too.
juce::NamedValueSet loopValuesOf (const SampleFile& file)
{
    return { { boxKey::length, file.length },
             { boxKey::loop, file.loop },
             { boxKey::group, file.group },
             { boxKey::obpm, file.obpm },
             { boxKey::bpm, file.bpm } };
}

juce::NamedValueSet valuesOf (const SampleFile& file, const juce::String& storedPath)
{
    juce::NamedValueSet values { { boxKey::name, file.name }, { boxKey::color, file.color },
                                 { boxKey::icon, file.icon }, { boxKey::filePath, storedPath },
                                 { boxKey::vol, fullVolume }, { boxKey::pan, 0 },
                                 { boxKey::out, 0 },          { boxKey::instrument, file.instrument } };

    // A key of 0 is not written at all, so a key already in the record stays, whatever the mode.
    if (file.key != 0)
        values.set (boxKey::key, file.key);

    return values;
}

// Unless the mode is replace, only missing or void properties are filled. A value of 0 counts as
// present: a vol of 0 stays 0 and does not become 100.
void write (juce::DynamicObject& record, const juce::NamedValueSet& values, FillMode mode)
{
    for (const auto& [key, value] : values)
        if (mode == FillMode::replace || record.getProperty (key).isVoid())
            record.setProperty (key, value);
}

void silenceVoice (SampleBank& samples, int boxId)
{
    // Held over both the lookup and the call, since the voice is used through a bare pointer.
    const juce::ScopedLock lock (samples.sampleLock);

    if (auto* voice = samples.findBoxVoice (boxId))
        voice->silence();
}

KindConversion convertToSample (Context& context, int boxId)
{
    silenceVoice (context.samples, boxId);
    context.boxes.editBox (boxId,
                           [] (juce::DynamicObject& record)
                           {
                               record.setProperty (boxKey::type, (int) BoxKind::sample);

                               // The default-made file only supplies the names; its values are not
                               // used.
                               for (const auto& loopValue : loopValuesOf ({}))
                                   record.removeProperty (loopValue.name);
                           });

    // The tempo ratio was left as it is, so nothing needs reloading.
    return KindConversion::done;
}

KindConversion convertToLoop (Context& context, const Box& box, juce::String& whyNot)
{
    const auto source = context.fileOf (box);
    auto file = describeSample (source, readSampleInfo (source), ProjectTempo::of (context));
    const auto oldRatio = box.tempoRatio();

    // Checked before anything is touched, so a refusal leaves record and voice alone. The ratio is
    // a divisor below.
    if (file.error || oldRatio <= 0.0)
    {
        whyNot = file.error ? file.message : "The sample's tempo ratio is not a usable number.";
        return KindConversion::impossible;
    }

    // A loop plays at a whole tempo, so a stretched sample may have to move a little.
    file.bpm = (int) juce::jlimit<double> (Tools::minBpm, Tools::maxBpm, std::round (file.obpm / oldRatio));
    // Taken from the rounded and limited tempo, so that ratio and bpm agree. With an obpm of 100,
    // an old ratio of 0.9 gives 111 bpm and a new ratio of about 0.901; 0.8 gives 125 bpm and
    // stays 0.8.
    const auto newRatio = file.obpm / (double) file.bpm;

    silenceVoice (context.samples, box.id());
    context.boxes.editBox (box.id(),
                           [&] (juce::DynamicObject& record)
                           {
                               record.setProperty (boxKey::type, (int) BoxKind::loop);
                               record.setProperty (boxKey::tempoRatio, newRatio);
                               write (record, loopValuesOf (file), FillMode::replace);
                           });

    return newRatio == oldRatio ? KindConversion::done : KindConversion::needsReload;
}
} // namespace

void fillBoxFromFile (Context& context, int boxId, const SampleFile& file, BoxKind kind, FillMode mode)
{
    jassert (playsAudioFile (kind) && ! file.error);
    const auto values = valuesOf (file, context.toRelativePath (file.filePath));

    context.boxes.editBox (boxId,
                           [&] (juce::DynamicObject& record)
                           {
                               // Error, type and id are set in either mode; the mode governs only
                               // the values written after them.
                               record.removeProperty (boxKey::error);
                               record.setProperty (boxKey::type, (int) kind);
                               record.setProperty (boxKey::id, boxId);
                               write (record, values, mode);

                               if (kind == BoxKind::loop)
                                   write (record, loopValuesOf (file), mode);
                           });
}

// Looks only at boxes after boxId, without wrapping round. Returns 0 when none is empty or boxId
// is not valid.
int findFreeBox (const Context& context, int boxId)
{
    if (isBoxId (boxId))
        for (auto id = boxId + 1; id <= numBoxes; ++id)
            if (context.boxes.box (id).isEmpty())
                return id;

    return 0;
}

KindConversion convertBoxKind (Context& context, int boxId, BoxKind newKind, juce::String* whyNot)
{
    const auto box = context.boxes.box (boxId);
    juce::String reason;
    auto result = KindConversion::impossible;

    if (! playsAudioFile (box.kind()) || ! playsAudioFile (newKind))
        reason = "Only sample and loop boxes can be converted.";
    else if (box.kind() == newKind)
        result = KindConversion::done;
    else
        result = newKind == BoxKind::sample ? convertToSample (context, boxId) : convertToLoop (context, box, reason);

    // Written on success too, as an empty string, so no old reason lingers.
    if (whyNot != nullptr)
        *whyNot = reason;

    return result;
}
} // namespace quarvel
