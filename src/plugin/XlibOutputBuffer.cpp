#include "plugin/XlibOutputBuffer.h"

#include <X11/Xlib.h>
#include <algorithm>
#include <cstdlib>

namespace quarvel
{
OutputBuffer giveRoomToBrokenDisplay (::Display* display, const XlibReadings&, std::size_t bufferSize)
{
    // The start, the write position and the end of Xlib's output buffer.
    auto* const fields = reinterpret_cast<_XPrivDisplay> (display);

    if (fields->private14 != fields->private12)
        return OutputBuffer::hasRoom;

    fields->private13 = fields->private12;
    fields->private14 = fields->private12 + bufferSize;
    return OutputBuffer::roomGiven;
}

std::size_t xlibBufferSize()
{
    constexpr long fallback = 16384, least = 2048;
    const auto* const chosen = std::getenv ("XLIBBUFFERSIZE");
    return static_cast<std::size_t> (
        std::max (chosen != nullptr ? 1024 * std::strtol (chosen, nullptr, 10) : fallback, least));
}
} // namespace quarvel
