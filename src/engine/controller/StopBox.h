#pragma once

#include "core/model/PadSnapshot.h"

namespace quarvel
{
/** Whether this is a stop box for the group. One of group 0 stops them all. */
inline bool stopsGroup (const PadInfo& box, int group) noexcept
{
    return box.kind == BoxKind::stop && (box.group == group || box.group == 0);
}
} // namespace quarvel
