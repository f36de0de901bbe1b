#include "plugin/XlibOutputBuffer.h"

#include <X11/Xlib.h>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <dlfcn.h>
#include <malloc.h>
#include <type_traits>

namespace quarvel
{
namespace
{
/** Whether the fields on either side of the buffer's hold what libX11's functions read there: the socket, the event
    queue's length and the last request read before them, the largest request and the display's name after them.
    Xlib's header puts the buffer's start, write position and end between the last request read and the largest
    request, and XOpenDisplay has set all of these before the display's first request can break it. */
bool isLaidOutAsXlibReadsIt (::Display* display, const _XPrivDisplay fields, const XlibReadings& xlib)
{
    return fields->fd == xlib.connectionNumber (display) && fields->qlen == xlib.queueLength (display)
           && fields->last_request_read == xlib.lastRequestRead (display)
           && static_cast<long> (fields->max_request_size) == xlib.maxRequestSize (display)
           && fields->display_name == xlib.displayName (display);
}

std::uintptr_t addressOf (const char* pointer)
{
    return reinterpret_cast<std::uintptr_t> (pointer);
}
} // namespace

OutputBuffer giveRoomToBrokenDisplay (::Display* display, const XlibReadings& xlib, std::size_t bufferSize)
{
    auto* const fields = reinterpret_cast<_XPrivDisplay> (display);

    if (! isLaidOutAsXlibReadsIt (display, fields, xlib))
        return OutputBuffer::unknown;

    // The start, the write position and the end of Xlib's output buffer.
    auto* const start = fields->private12;
    const auto position = addressOf (fields->private13), end = addressOf (fields->private14);

    if (start == nullptr || position < addressOf (start) || end < position)
        return OutputBuffer::unknown;

    // XOpenDisplay gives the buffer a heap block of its own, which holds Xlib's room, and must hold the room given. The
    // block is asked about only once the fields around the buffer's are known to be libX11's, so the start is the
    // block's.
    const auto block = malloc_usable_size (start);
    const auto room = end - addressOf (start);

    if (room > block)
        return OutputBuffer::unknown;

    if (room > 0)
        return OutputBuffer::hasRoom;

    if (bufferSize > block)
        return OutputBuffer::unknown;

    // Without room, the write position is at the start already.
    fields->private14 = start + bufferSize;
    return OutputBuffer::roomGiven;
}

std::size_t xlibBufferSize()
{
    constexpr long fallback = 16384, least = 2048;
    const auto* const chosen = std::getenv ("XLIBBUFFERSIZE");

    // In kilobytes. A number too large for a long's bytes wraps round, in libX11 as here, and most often ends below the
    // least.
    const auto chosenBytes = [chosen]
    { return static_cast<long> (1024ul * static_cast<unsigned long> (std::strtol (chosen, nullptr, 10))); };

    return static_cast<std::size_t> (std::max (chosen != nullptr ? chosenBytes() : fallback, least));
}
XlibReadings findXlibReadings (void* library)
{
    const auto find = [library] (auto& function, const char* name)
    { function = reinterpret_cast<std::remove_reference_t<decltype (function)>> (dlsym (library, name)); };

    XlibReadings readings;
    find (readings.connectionNumber, "XConnectionNumber");
    find (readings.queueLength, "XQLength");
    find (readings.lastRequestRead, "XLastKnownRequestProcessed");
    find (readings.maxRequestSize, "XMaxRequestSize");
    find (readings.displayName, "XDisplayString");
    return readings;
}

} // namespace quarvel
