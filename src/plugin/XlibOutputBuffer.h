#pragma once

#include <cstddef>

// Xlib's display, which this header names without Xlib's macros.
struct _XDisplay;

namespace quarvel
{
/** What libX11's own functions read of a display, from wherever that libX11 keeps it. None of them locks the display
    or touches its connection, so the exit handler of a broken display can ask them. */
struct XlibReadings
{
    int (*connectionNumber) (_XDisplay*) = nullptr;
    int (*queueLength) (_XDisplay*) = nullptr;
    unsigned long (*lastRequestRead) (_XDisplay*) = nullptr;
    long (*maxRequestSize) (_XDisplay*) = nullptr;
    char* (*displayName) (_XDisplay*) = nullptr;

    bool complete() const
    {
        return connectionNumber != nullptr && queueLength != nullptr && lastRequestRead != nullptr
               && maxRequestSize != nullptr && displayName != nullptr;
    }
};

/** The reading functions of a libX11 loaded with dlopen; those it lacks are null. Any thread. */
XlibReadings findXlibReadings (void* library);

/** What a broken display's output buffer was found to be. */
enum class OutputBuffer
{
    /** Xlib owns the socket, and writes its requests into the buffer, where they stay unsent. */
    hasRoom,
    /** The buffer had no room, as XCB had the socket, and it has its whole room now. */
    roomGiven,
    /** The display is not laid out as this libX11 is known to lay it out, or its buffer is smaller than the room that
        it would be given: nothing of it was written. */
    unknown,
};

/** Gives Xlib's output buffer of a display whose connection broke the room that it lost, where it has none, so that
    Xlib can go on writing the requests that it is still asked for into a buffer that it never sends.

    Xlib's buffer has no room while XCB has the socket, as it has in XOpenDisplay until Xlib's first request: Xlib
    takes the socket to make room, and a broken connection refuses it. Xlib would then write the request that it is
    making through a null pointer. The room given is `bufferSize` bytes, from the buffer's start.

    The buffer's fields are private to Xlib, so they are written only where the display is what libX11 1.8 makes it:
    the fields on either side of them hold what libX11's own functions read there, the start, the write position and
    the end of the buffer are in order, and the heap block at the start holds at least the room. Anything else leaves
    every byte of the display as it was. Call it on the thread whose request broke the connection, from the display's
    exit handler; `xlib` must be complete.
*/
OutputBuffer giveRoomToBrokenDisplay (_XDisplay* display, const XlibReadings& xlib, std::size_t bufferSize);

/** The size of the output buffer that XOpenDisplay gives a display, found as libX11 1.8 finds it. Any thread. */
std::size_t xlibBufferSize();
} // namespace quarvel
