#pragma once

#include "core/Published.h"
#include "core/events/EventEmitter.h"
#include "core/model/LaunchpadData.h"
#include "core/model/PadSnapshot.h"

namespace quarvel
{

/** The boxes and the arrangement of the open project. It belongs to the message thread, except where noted.

    Every change goes through `edit`, which republishes the pad snapshot and tells the listeners; the grid, the LEDs
    and the arrangement follow from that. Never change a record that `box` or `data` returned.
*/
class BoxModel
{
public:
    enum class Change
    {
        edited,
        replaced ///< by a load, undo or redo: whatever was read from the model before is stale
    };

    BoxModel();

    const juce::var& data() const { return launchpadData; }
    Box box (int id) const { return boxIn (launchpadData, id); }
    Box boxAt (int page, int pad) const { return box (isPad (pad) ? boxIdAt (page, pad) : 0); }

    /** Make related changes in one call. The function must not call back into the model's editing functions. */
    void edit (const std::function<void (juce::var& launchpadData)>&);

    // Shorthands for `edit`. They ignore an id that is no box id.
    void editBox (int id, const std::function<void (juce::DynamicObject& record)>&);
    void setBox (int id, const juce::var& record);
    void setProperty (int id, const juce::Identifier& key, const juce::var& value);

    /** Takes over a whole model, which must pass `isLaunchpadData` and be shared with nobody. */
    void replace (juce::var newData);

    /** A deep copy. Any thread but the audio thread. */
    juce::var copyData() const;

    /** Any thread, without waiting. */
    Published<PadSnapshot>::Reader pads() const noexcept { return snapshot.read(); }

    EventEmitter<Change> changes;

private:
    void apply (const std::function<void (juce::var&)>&, Change);

    juce::var launchpadData;
    juce::CriticalSection copyLock; // keeps edits away from a host that saves on another thread
    Published<PadSnapshot> snapshot;
    std::uint64_t revision = 0;
};

} // namespace quarvel
