/*
 * Copies clips as property records and turns such records back into clips. Copying stores each
 * position as an offset from the first clip, so the records hold no absolute place. Pasting
 * rebuilds the clips around those offsets, shifts them to the focused cell and offers the batch
 * whole or not at all. The writer and the reader must agree on the keys, including which ones
 * belong to loops and which to samples.
 */
#include "timeline/editing/TimelineClipboard.h"

#include "core/model/BoxIds.h"
#include "core/model/BoxKeys.h"

#include <algorithm>

namespace quarvel
{
namespace
{
namespace key
{
const juce::Identifier offsetTime { "offsetTime" };
const juce::Identifier offsetCol { "offsetCol" };
const juce::Identifier velocity { "vel" };
const juce::Identifier shift { "shift" };
} // namespace key

// With the anchor at bar 4, lane 2, a clip at bar 6, lane 1 stores the offsets 2 and -1.
juce::var toRecord (const TimelineSlot& clip, const TimelineSlot& anchor)
{
    const juce::DynamicObject::Ptr record = new juce::DynamicObject;
    record->setProperty (boxKey::type, static_cast<int> (clip.clipKind));
    record->setProperty (boxKey::id, clip.boxId);
    record->setProperty (key::offsetTime, clip.startBar - anchor.startBar);
    record->setProperty (key::offsetCol, clip.lane - anchor.lane);

    if (clip.clipKind == BoxKind::loop)
    {
        record->setProperty (boxKey::length, clip.numBars());
        record->setProperty (boxKey::group, clip.group);
    }
    else
    {
        record->setProperty (key::velocity, clip.velocity);
        record->setProperty (key::shift, clip.shift);
    }

    return record.get();
}

std::optional<TimelineSlot> fromRecord (const juce::var& record)
{
    const auto isKind = [&] (BoxKind kind)
    { return static_cast<int> (record[boxKey::type]) == static_cast<int> (kind); };
    const int boxId = record[boxKey::id];

    // A missing property converts to 0, so the id and the kind are checked before a clip is built
    // from them.
    if (! isBoxId (boxId) || ! (isKind (BoxKind::loop) || isKind (BoxKind::sample)))
        return std::nullopt;

    auto clip = TimelineSlot::emptyAt (record[key::offsetTime], record[key::offsetCol]);
    clip.boxId = clip.voiceId = boxId;
    clip.clipKind = isKind (BoxKind::loop) ? BoxKind::loop : BoxKind::sample;

    if (clip.clipKind == BoxKind::loop)
    {
        // A length of 4 moves the end bar by 3. A missing or zero length counts as one bar, and an
        // oversized one is cut to the timeline's maximum.
        clip.endBar += std::clamp (static_cast<int> (record[boxKey::length]), 1, maxTimelineBars) - 1;
        clip.group = record[boxKey::group];
    }
    else
    {
        // The default applies only when the property is absent; a plain lookup would give 0.
        clip.velocity = record.getProperty (key::velocity, defaultClipVelocity);
        clip.shift = record[key::shift];
    }

    return clip;
}
} // namespace

std::vector<juce::var> toClipboardRecords (const ClipList& clips)
{
    std::vector<juce::var> records;

    for (const auto& clip : clips)
        records.push_back (toRecord (clip, clips.front()));

    return records;
}

std::optional<ClipList> planPaste (const std::vector<juce::var>& records, const ClipSelection& selection,
                                   const ResolvedTimeline& timeline, bool strictMode)
{
    const auto& target = selection.focus();

    if (records.empty() || ! target || target->occupied())
        return std::nullopt;

    ClipList clips;

    // An unreadable record is skipped without stopping the rest, and the others keep their
    // offsets. With the focus at bar 10, an offset of 2 lands on bar 12.
    for (const auto& record : records)
        if (const auto clip = fromRecord (record))
            clips.push_back (movedBy (*clip, { target->startBar, target->lane }));

    return canPlaceClips (clips, timeline, strictMode) ? std::optional (clips) : std::nullopt;
}
} // namespace quarvel
