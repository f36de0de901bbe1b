#include "core/events/ProcessEvents.h"

namespace quarvel
{
namespace
{
template <typename Event>
EventEmitter<const Event&>& listOf()
{
    static EventEmitter<const Event&> list;
    return list;
}
} // namespace

Subscription subscribePlayerEvent (std::function<void (const PlayerEvent&)> listener)
{
    return listOf<PlayerEvent>().subscribe (std::move (listener));
}

void publishPlayerEvent (const PlayerEvent& event)
{
    listOf<PlayerEvent>().publish (event);
}

Subscription subscribeNoteEvent (std::function<void (const NoteEvent&)> listener)
{
    return listOf<NoteEvent>().subscribe (std::move (listener));
}

void publishNoteEvent (const NoteEvent& event)
{
    listOf<NoteEvent>().publish (event);
}

Subscription subscribePositionInfo (std::function<void (const HostPosition&)> listener)
{
    return listOf<HostPosition>().subscribe (std::move (listener));
}

void publishPositionInfo (const HostPosition& position)
{
    listOf<HostPosition>().publish (position);
}

} // namespace quarvel
