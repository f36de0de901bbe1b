/*
 * Runs changes to the boxes through `apply`, which makes the change under the copy lock, builds a
 * new pad snapshot and then tells the listeners. The shorthands only wrap their work in a function
 * for `edit`, and `copyData` takes the same lock, so a copy never catches a change half made.
 */
#include "core/model/BoxModel.h"

namespace quarvel
{

BoxModel::BoxModel()
{
    replace (makeDefaultLaunchpadData());
}

void BoxModel::edit (const std::function<void (juce::var&)>& change)
{
    apply (change, Change::edited);
}

void BoxModel::editBox (int id, const std::function<void (juce::DynamicObject&)>& change)
{
    if (isBoxId (id))
        edit ([&] (juce::var& data) { change (boxRecordIn (data, id)); });
}

void BoxModel::setBox (int id, const juce::var& record)
{
    if (isBoxId (id))
        edit ([&] (juce::var& data) { placeBox (data, id, record); });
}

void BoxModel::setProperty (int id, const juce::Identifier& key, const juce::var& value)
{
    // The clone keeps a list or object in the value from being shared with the caller.
    editBox (id, [&] (juce::DynamicObject& record) { record.setProperty (key, value.clone()); });
}

void BoxModel::replace (juce::var newData)
{
    apply ([&] (juce::var& data) { data.swapWith (newData); }, Change::replaced);
}

juce::var BoxModel::copyData() const
{
    const juce::ScopedLock guard (copyLock);
    return launchpadData.clone();
}

void BoxModel::apply (const std::function<void (juce::var&)>& change, Change kind)
{
    {
        const juce::ScopedLock guard (copyLock);
        change (launchpadData);
    }

    jassert (isLaunchpadData (launchpadData));

    auto next = std::make_unique<PadSnapshot>();
    next->revision = ++revision;

    for (int id = 1; id <= numBoxes; ++id)
        next->pads[static_cast<size_t> (id)] = PadInfo::fromBox (box (id));

    // Published before the event, so that a listener that reads `pads` already finds this
    // revision.
    snapshot.publish (std::move (next));
    changes.publish (kind);
}

} // namespace quarvel
