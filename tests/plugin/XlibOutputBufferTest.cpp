#include "plugin/XlibOutputBuffer.h"

#include <X11/Xlib.h>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <type_traits>
#include <xcb/xcb.h>

namespace quarvel
{
void PrintTo (OutputBuffer buffer, std::ostream* out)
{
    constexpr const char* names[] { "has room", "room given", "unknown" };
    *out << names[static_cast<int> (buffer)];
}

namespace
{
/** The part of a display that Xlib's header shows, the buffer's fields among it. */
using DisplayFields = std::remove_pointer_t<_XPrivDisplay>;

/** Xlib as the plug-in finds it: loaded by name, never linked. */
struct Xlib
{
    void* const library = dlopen ("libX11.so.6", RTLD_NOW | RTLD_NODELETE);

    template <typename Function>
    Function find (const char* name) const
    {
        return library != nullptr ? reinterpret_cast<Function> (dlsym (library, name)) : nullptr;
    }

    const XlibReadings readings = library != nullptr ? findXlibReadings (library) : XlibReadings {};

    const decltype (&XOpenDisplay) openDisplay = find<decltype (&XOpenDisplay)> ("XOpenDisplay");
    const decltype (&XCloseDisplay) closeDisplay = find<decltype (&XCloseDisplay)> ("XCloseDisplay");
};

const Xlib xlib;

using FreeingBuffer = std::unique_ptr<char, decltype (&std::free)>;

FreeingBuffer heapBlock (std::size_t size)
{
    return { static_cast<char*> (std::calloc (1, size)), &std::free };
}

/** A display's fields, byte for byte. */
using DisplayBytes = std::array<unsigned char, sizeof (DisplayFields)>;

DisplayBytes bytesOf (const DisplayFields& fields)
{
    DisplayBytes bytes {};
    std::memcpy (bytes.data(), &fields, sizeof fields);
    return bytes;
}

/** Where two displays' fields first differ, if they do. */
std::optional<std::size_t> firstDifference (const DisplayBytes& before, const DisplayBytes& after)
{
    const auto differing = std::ranges::mismatch (before, after).in1;
    return differing == before.end()
               ? std::nullopt
               : std::optional<std::size_t> (static_cast<std::size_t> (differing - before.begin()));
}

/** A display in memory, with the values that libX11 reads of it where this system's Xlib header puts them. */
struct FakeDisplay
{
    explicit FakeDisplay (std::size_t allocated) : buffer (heapBlock (allocated))
    {
        fields.fd = 7;
        fields.qlen = 3;
        fields.last_request_read = 41;
        fields.request = 42;
        fields.max_request_size = 65535;
        fields.display_name = name.data();
        fields.private11 = fields.private12 = fields.private13 = fields.private14 = buffer.get();
    }

    ::Display* display() { return reinterpret_cast<::Display*> (&fields); }

    std::string name = ":7";
    FreeingBuffer buffer;
    DisplayFields fields {};
};

/** Readings of another Xlib, which keeps one of the values elsewhere than this system's header says. */
XlibReadings elsewhere (std::function<void (XlibReadings&)> change)
{
    auto readings = xlib.readings;
    change (readings);
    return readings;
}
} // namespace

// A display whose connection broke while XCB had the socket: its buffer is given its room back only where it is laid
// out as this libX11 lays it out, and its block is as large as the room. Anywhere else nothing of it is written.
TEST (XlibOutputBuffer, GivesRoomOnlyToADisplayLaidOutAsThisXlibLaysItOut)
{
    ASSERT_TRUE (xlib.readings.complete());
    const auto room = xlibBufferSize();

    struct Case
    {
        const char* what;
        std::size_t allocated;
        std::function<void (DisplayFields&)> arrange;
        XlibReadings readings;
        OutputBuffer expected;
    };

    const auto none = [] (DisplayFields&) {};
    const Case cases[] {
        { "a buffer as this libX11 makes it, without room", room, none, xlib.readings, OutputBuffer::roomGiven },
        { "a larger block than the room", 4 * room, none, xlib.readings, OutputBuffer::roomGiven },
        { "a buffer with room", room, [] (DisplayFields& f) { f.private14 += 100; }, xlib.readings,
          OutputBuffer::hasRoom },
        { "requests waiting in a buffer with room", room,
          [] (DisplayFields& f)
          {
              f.private13 += 64;
              f.private14 += 2048;
          },
          xlib.readings, OutputBuffer::hasRoom },

        // Another libX11's buffer, smaller than this one's room.
        { "a buffer of half the room", room / 2, none, xlib.readings, OutputBuffer::unknown },
        { "a buffer 64 bytes short of the room", room - 64, none, xlib.readings, OutputBuffer::unknown },
        { "room past the end of its block", room / 2, [room] (DisplayFields& f) { f.private14 += room; }, xlib.readings,
          OutputBuffer::unknown },

        // Fields that are not the buffer's.
        { "no buffer", room, [] (DisplayFields& f) { f.private12 = f.private13 = f.private14 = nullptr; },
          xlib.readings, OutputBuffer::unknown },
        { "a write position past the end", room, [] (DisplayFields& f) { f.private13 += 8; }, xlib.readings,
          OutputBuffer::unknown },
        { "a write position before the start", room,
          [] (DisplayFields& f)
          {
              f.private12 += 8;
              f.private14 += 8;
          },
          xlib.readings, OutputBuffer::unknown },
        { "an end before the start", room,
          [] (DisplayFields& f)
          {
              f.private12 += 8;
              f.private13 += 8;
          },
          xlib.readings, OutputBuffer::unknown },

        // An Xlib that keeps the fields around the buffer's elsewhere.
        { "the socket elsewhere", room, none,
          elsewhere ([] (XlibReadings& r) { r.connectionNumber = [] (::Display*) { return 8; }; }),
          OutputBuffer::unknown },
        { "the event queue elsewhere", room, none,
          elsewhere ([] (XlibReadings& r) { r.queueLength = [] (::Display*) { return 0; }; }), OutputBuffer::unknown },
        { "the last request read elsewhere", room, none,
          elsewhere ([] (XlibReadings& r) { r.lastRequestRead = [] (::Display*) { return 42ul; }; }),
          OutputBuffer::unknown },
        { "the largest request elsewhere", room, none,
          elsewhere ([] (XlibReadings& r) { r.maxRequestSize = [] (::Display*) { return 0l; }; }),
          OutputBuffer::unknown },
        { "the display's name elsewhere", room, none,
          elsewhere ([] (XlibReadings& r)
                     { r.displayName = [] (::Display*) { return static_cast<char*> (nullptr); }; }),
          OutputBuffer::unknown },
    };

    for (const auto& [what, allocated, arrange, readings, expected] : cases)
    {
        SCOPED_TRACE (what);
        FakeDisplay fake (allocated);
        arrange (fake.fields);

        auto expectedBytes = bytesOf (fake.fields);

        if (expected == OutputBuffer::roomGiven)
        {
            auto given = fake.fields;
            given.private14 = given.private12 + room;
            expectedBytes = bytesOf (given);
        }

        EXPECT_EQ (giveRoomToBrokenDisplay (fake.display(), readings, room), expected);
        EXPECT_EQ (firstDifference (expectedBytes, bytesOf (fake.fields)), std::nullopt);
    }
}

// The displays that this system's libX11 makes, with the buffer's size that XOpenDisplay reads from the environment
// and without: live, and as XCB has the socket.
TEST (XlibOutputBuffer, KnowsTheDisplaysOfThisSystemsXlib)
{
    auto* const xlibXcb = dlopen ("libX11-xcb.so.1", RTLD_NOW | RTLD_NODELETE);
    auto* const xcb = dlopen ("libxcb.so.1", RTLD_NOW | RTLD_NODELETE);

    if (xlibXcb == nullptr || xcb == nullptr)
        GTEST_SKIP() << "no libX11-xcb, through which XCB can take the socket";

    const auto connectionOf =
        reinterpret_cast<xcb_connection_t* (*) (::Display*)> (dlsym (xlibXcb, "XGetXCBConnection"));
    const auto sendNothing = reinterpret_cast<decltype (&xcb_no_operation)> (dlsym (xcb, "xcb_no_operation"));
    ASSERT_TRUE (connectionOf != nullptr && sendNothing != nullptr && xlib.openDisplay != nullptr);

    // XOpenDisplay's least and its default, and sizes between and above.
    for (const auto* const chosen : { static_cast<const char*> (nullptr), "1", "4", "64" })
    {
        SCOPED_TRACE (chosen != nullptr ? chosen : "none chosen");

        if (chosen != nullptr)
            setenv ("XLIBBUFFERSIZE", chosen, 1);

        auto* const display = xlib.openDisplay (nullptr);
        unsetenv ("XLIBBUFFERSIZE");
        ASSERT_NE (display, nullptr);
        const std::unique_ptr<::Display, decltype (&XCloseDisplay)> closing (display, xlib.closeDisplay);

        if (chosen != nullptr)
            setenv ("XLIBBUFFERSIZE", chosen, 1);

        const auto room = xlibBufferSize();
        unsetenv ("XLIBBUFFERSIZE");
        auto& fields = *reinterpret_cast<DisplayFields*> (display);

        // Xlib has the socket, and its whole room.
        EXPECT_EQ (static_cast<std::size_t> (fields.private14 - fields.private12), room);
        const auto live = bytesOf (fields);
        EXPECT_EQ (giveRoomToBrokenDisplay (display, xlib.readings, room), OutputBuffer::hasRoom);
        EXPECT_EQ (firstDifference (live, bytesOf (fields)), std::nullopt);

        // XCB takes the socket back for a request of its own, and Xlib's buffer is left without room.
        sendNothing (connectionOf (display));
        ASSERT_EQ (fields.private14, fields.private12);
        const auto withoutRoom = fields;

        EXPECT_EQ (giveRoomToBrokenDisplay (display, xlib.readings, room), OutputBuffer::roomGiven);
        EXPECT_EQ (fields.private13, fields.private12);
        EXPECT_EQ (static_cast<std::size_t> (fields.private14 - fields.private12), room);

        // The connection is whole: Xlib takes the socket again as it closes the display.
        fields = withoutRoom;
    }
}
} // namespace quarvel
