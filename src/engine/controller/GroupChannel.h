#pragma once

#include "core/Context.h"

namespace quarvel
{
/** The MIDI channel, from 1 to 16, on which a group's notes go out. Any thread. */
inline int getGroupChannel (const Context& context, int group)
{
    constexpr int previewChannel = 4;

    if (context.settings.get (setting::notePreview) || ! isGroup (group))
        return previewChannel;

    return context.settings.get (setting::groupChannel[static_cast<size_t> (group - 1)]);
}
} // namespace quarvel
