#include "core/events/ProcessEvents.h"

namespace quarvel
{
namespace
{
// The lists are made as the library is loaded. Made on first use, the position list would be made by the first block
// of the first instance: a static made there registers its destructor with the C library, which then allocates.
EventEmitter<const PlayerEvent&> playerEvents;
EventEmitter<const NoteEvent&> noteEvents;
EventEmitter<const HostPosition&> positionEvents;
} // namespace

Subscription subscribePlayerEvent (std::function<void (const PlayerEvent&)> listener)
{
    return playerEvents.subscribe (std::move (listener));
}

void publishPlayerEvent (const PlayerEvent& event)
{
    playerEvents.publish (event);
}

Subscription subscribeNoteEvent (std::function<void (const NoteEvent&)> listener)
{
    return noteEvents.subscribe (std::move (listener));
}

void publishNoteEvent (const NoteEvent& event)
{
    noteEvents.publish (event);
}

Subscription subscribePositionInfo (std::function<void (const HostPosition&)> listener)
{
    return positionEvents.subscribe (std::move (listener));
}

void publishPositionInfo (const HostPosition& position)
{
    positionEvents.publish (position);
}

} // namespace quarvel
