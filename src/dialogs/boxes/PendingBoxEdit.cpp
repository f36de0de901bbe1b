/*
 * Writes the filled-in fields of an edit to the selected boxes as one change. apply() adds an undo
 * step, edits the records, brings the loader's mix in line with them and asks for the LEDs to be
 * refreshed. Empty fields are skipped, so those properties keep their values.
 */
#include "dialogs/boxes/PendingBoxEdit.h"

#include "core/Context.h"
#include "core/model/BoxTexts.h"
#include "samples/SampleLoader.h"

namespace quarvel
{
namespace
{
void writeKey (int key, const Box& box, juce::DynamicObject& record)
{
    // Works from the old key to get the new name, so it runs before the record's key changes.
    if (const auto name = nameWithKey (box.name(), box.key(), key); name != box.name())
        record.setProperty (boxKey::name, name);

    // Key 0 is stored as a missing property.
    if (key == 0)
        record.removeProperty (boxKey::key);
    else
        record.setProperty (boxKey::key, key);
}

void writeToBox (const PendingBoxEdit& edit, const Box& box)
{
    auto* record = box.record().getDynamicObject();

    if (record == nullptr)
        return;

    const auto write = [record] (const juce::Identifier& key, const auto& value)
    {
        if (value.has_value())
            record->setProperty (key, *value);
    };

    write (boxKey::icon, edit.icon);
    write (boxKey::color, edit.color);
    write (boxKey::out, edit.out);
    write (boxKey::vol, edit.vol);
    write (boxKey::pan, edit.pan);
    write (boxKey::instrument, edit.instrument);

    if (edit.key)
        writeKey (*edit.key, box, *record);

    if (box.kind() == BoxKind::loop)
    {
        write (boxKey::group, edit.group);
        write (boxKey::length, edit.length);
        write (boxKey::obpm, edit.obpm);
        write (boxKey::loop, edit.loop);
    }
    else if (box.kind() == BoxKind::sample)
    {
        write (boxKey::choke, edit.choke);
        write (boxKey::enableVel, edit.enableVel);
        write (boxKey::off, edit.off);
    }
}
} // namespace

void PendingBoxEdit::apply (Context& context, SampleLoader& loader) const
{
    const auto ids = context.selectedBoxIds();

    if (ids.empty() || isEmpty())
        return;

    // Pushed before the edit, and after the early return so that an empty edit leaves no undo
    // step.
    context.undoHistory.push();
    context.boxes.edit (
        [&] (juce::var& data)
        {
            for (const auto id : ids)
                writeToBox (*this, boxIn (data, id));
        });

    // Boxes are read back after the edit, as the call takes all three values: with only pan
    // edited, volume and outputs come from the box.
    if (vol || pan || out)
        for (const auto id : ids)
            if (const auto box = context.boxes.box (id); playsAudioFile (box.kind()))
                loader.setBoxMix (id, box.volume(), box.pan(), box.outputPair());

    context.launchpadEvents.publish ({ LaunchpadEvent::refreshLeds });
}

} // namespace quarvel
