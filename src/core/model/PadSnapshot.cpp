/*
 * Flattens a box into the plain fields that pads and LEDs read, decoding a beat box's data here so
 * that readers need not.
 */
#include "core/model/PadSnapshot.h"

#include "core/beat/BeatData.h"

namespace quarvel
{

PadInfo PadInfo::fromBox (const Box& box)
{
    const auto kind = box.kind();

    // Only the id is kept; the other fields take their defaults, so `loops` and `followsVelocity`
    // are true.
    if (kind == BoxKind::empty)
        return { .id = box.id() };

    return { .kind = kind,
             .id = box.id(),
             .color = box.color(),
             .group = box.group(),
             .note = box.note(),
             .bpm = box.bpm (0),
             .lengthBars = box.lengthBars(),
             .error = box.hasError(),
             .hasFile = box.hasFile(),
             .loops = box.loops(),
             .stopsOnRelease = box.stopsOnRelease(),
             .followsVelocity = box.followsVelocity(),
             .choke = box.choke(),
             .beat = kind == BoxKind::beat ? std::make_shared<const BeatData> (BeatData::fromVar (box[boxKey::data]))
                                           : nullptr };
}

} // namespace quarvel
