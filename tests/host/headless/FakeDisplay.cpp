#include "headless/FakeDisplay.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <iostream>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace quarvel::test
{
namespace
{
constexpr int firstNumber = 700, lastNumber = 999;
constexpr std::size_t replySize = 32;

/** The core requests that have a reply. No extension is there, so a client asks for no other. */
constexpr std::array<std::uint8_t, 40> requestsWithReplies { 3,  14,  15,  16,  17,  20,  21,  23,  26,  31,
                                                             38, 39,  40,  43,  44,  47,  48,  49,  50,  52,
                                                             73, 83,  84,  85,  86,  87,  91,  92,  97,  98,
                                                             99, 101, 103, 106, 108, 110, 116, 117, 118, 119 };

bool readAll (int socket, void* data, std::size_t size)
{
    for (auto* at = static_cast<char*> (data); size > 0;)
    {
        const auto got = read (socket, at, size);

        if (got <= 0)
            return false;

        at += got;
        size -= static_cast<std::size_t> (got);
    }

    return true;
}

bool writeAll (int socket, const std::vector<std::uint8_t>& data)
{
    return send (socket, data.data(), data.size(), MSG_NOSIGNAL) == static_cast<ssize_t> (data.size());
}

/** Little-endian, as the client on this machine speaks. */
struct Writer
{
    std::vector<std::uint8_t> bytes;

    Writer& u8 (std::uint32_t value) { return put (value, 1); }
    Writer& u16 (std::uint32_t value) { return put (value, 2); }
    Writer& u32 (std::uint32_t value) { return put (value, 4); }
    Writer& pad (std::size_t count) { return put (0, count); }

    Writer& put (std::uint32_t value, std::size_t count)
    {
        for (std::size_t byte = 0; byte < count; ++byte)
            bytes.push_back (byte < 4 ? static_cast<std::uint8_t> (value >> (8 * byte)) : 0);

        return *this;
    }
};

/** One screen of 640 by 480 at 24 bits, with its one true-colour visual. */
std::vector<std::uint8_t> setupReply()
{
    constexpr std::uint32_t root = 0x100, colormap = 0x20, visual = 0x21;
    Writer body;
    body.u32 (1).u32 (0x200000).u32 (0x1fffff).u32 (0);
    body.u16 (4).u16 (0xffff).u8 (1).u8 (2).u8 (0).u8 (0).u8 (32).u8 (32).u8 (8).u8 (255).pad (4);
    body.u8 ('F').u8 ('a').u8 ('k').u8 ('e');
    body.u8 (1).u8 (1).u8 (32).pad (5).u8 (24).u8 (32).u8 (32).pad (5);
    body.u32 (root).u32 (colormap).u32 (0xffffff).u32 (0).u32 (0);
    body.u16 (640).u16 (480).u16 (169).u16 (127).u16 (1).u16 (1).u32 (visual).u8 (0).u8 (0).u8 (24).u8 (1);
    body.u8 (24).pad (1).u16 (1).pad (4);
    body.u32 (visual).u8 (4).u8 (8).u16 (256).u32 (0xff0000).u32 (0xff00).u32 (0xff).pad (4);

    Writer reply;
    reply.u8 (1).pad (1).u16 (11).u16 (0).u16 (static_cast<std::uint32_t> (body.bytes.size() / 4));
    reply.bytes.insert (reply.bytes.end(), body.bytes.begin(), body.bytes.end());
    return reply.bytes;
}
} // namespace

FakeDisplay::FakeDisplay (std::optional<int> endAtIn, Answers answersIn) : endAt (endAtIn), answers (answersIn)
{
    for (int candidate = firstNumber; candidate <= lastNumber && listener < 0; ++candidate)
    {
        const auto socketFd = socket (AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        const auto path = "/tmp/.X11-unix/X" + std::to_string (candidate);
        std::memcpy (address.sun_path + 1, path.data(), path.size());
        const auto length = static_cast<socklen_t> (offsetof (sockaddr_un, sun_path) + 1 + path.size());

        if (bind (socketFd, reinterpret_cast<const sockaddr*> (&address), length) == 0 && listen (socketFd, 4) == 0)
        {
            listener = socketFd;
            number = candidate;
        }
        else
        {
            close (socketFd);
        }
    }

    if (std::string folder = "/tmp/fake-display-XXXXXX"; mkdtemp (folder.data()) != nullptr)
        if (const auto fifo = folder + "/authority"; mkfifo (fifo.c_str(), 0600) == 0)
            authorityFile = fifo;

    if (listener >= 0 && ! authorityFile.empty())
        server = std::thread ([this] { serve(); });
}

FakeDisplay::~FakeDisplay()
{
    end();

    if (server.joinable())
        server.join();

    closeSocket (listener);

    if (! authorityFile.empty())
    {
        unlink (authorityFile.c_str());
        rmdir (authorityFile.substr (0, authorityFile.rfind ('/')).c_str());
    }

    if (waker >= 0)
        close (waker);
}

std::vector<std::uint8_t> FakeDisplay::requestCodes() const
{
    const std::scoped_lock lock (sockets);
    return opcodes;
}

std::string FakeDisplay::name() const
{
    return number < 0 || authorityFile.empty() ? std::string() : ":" + std::to_string (number);
}

void FakeDisplay::end()
{
    // Wakes the server from its read or its accept; it closes the sockets itself.
    const std::scoped_lock lock (sockets);

    for (const auto socketFd : { listener, connection })
        if (socketFd >= 0)
            shutdown (socketFd, SHUT_RDWR);

    // A reader that stays lets the server's opening of the authority file return, now and later.
    if (waker < 0 && ! authorityFile.empty())
        waker = open (authorityFile.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
}

void FakeDisplay::hangUpOnGreeting()
{
    // The client reads its authority file between connecting and sending its greeting, which it then writes to a
    // connection that takes nothing more: its look at the connection just before finds it open for writing, as it
    // would not one that was closed. The server refuses anyone else from now on.
    refuse();
    shutdown (connection, SHUT_RD);
    letClientReadAuthority();

    // Until the client, or an end, hangs up the connection.
    pollfd hangUp { .fd = connection, .events = 0, .revents = 0 };

    while (poll (&hangUp, 1, -1) < 0 && errno == EINTR)
    {
    }

    closeSocket (connection);
}

void FakeDisplay::letClientReadAuthority()
{
    // Returns once the client has opened it; it reads no entry.
    if (const auto fifo = open (authorityFile.c_str(), O_WRONLY | O_CLOEXEC); fifo >= 0)
        close (fifo);
}

void FakeDisplay::closeSocket (int& socketFd)
{
    const std::scoped_lock lock (sockets);

    if (socketFd >= 0)
        close (std::exchange (socketFd, -1));
}

void FakeDisplay::serve()
{
    // One client at a time, as a host makes and closes instances one after the other.
    for (bool ended = false; ! ended;)
    {
        const auto accepted = accept4 (listener, nullptr, nullptr, SOCK_CLOEXEC);

        if (accepted < 0)
            break;

        {
            const std::scoped_lock lock (sockets);
            connection = accepted;
        }

        if (answers == Answers::nothing)
        {
            keepSilent();
            continue;
        }

        if (endAt == 0)
        {
            hangUpOnGreeting();
            break;
        }

        letClientReadAuthority();

        if (greet())
            for (std::uint32_t sequence = 1; answer (sequence); ++sequence)
            {
            }

        // The server refuses before it hangs up: a client that the hang-up makes connect anew, as a host's next
        // instance does a few milliseconds later, would otherwise find a server that never takes it, and wait for
        // ever on the authority file.
        ended = endAt == requestCount.load();

        if (ended)
            refuse();

        closeSocket (connection);
    }

    refuse();
    hangUpOnQueued();
}

void FakeDisplay::keepSilent()
{
    letClientReadAuthority();

    // What the client says goes unanswered, until it hangs up or the display ends.
    for (std::array<std::uint8_t, 256> ignored {}; read (connection, ignored.data(), ignored.size()) > 0;)
    {
    }

    closeSocket (connection);
}

void FakeDisplay::hangUpOnQueued()
{
    // Clients that connected before the refusal wait in the listener's queue, and then on the authority file: each is
    // hung up on and let read it. None can join them now.
    if (fcntl (listener, F_SETFL, O_NONBLOCK) != 0)
        return;

    for (int queued; (queued = accept4 (listener, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;)
    {
        {
            const std::scoped_lock lock (sockets);
            connection = queued;
        }

        closeSocket (connection);
        letClientReadAuthority();
    }
}

void FakeDisplay::refuse()
{
    // An X server that has gone refuses, yet its number stays taken until the host is done: another X server starting
    // beside the host would otherwise take it, and the host's next connection would wait on the authority file that
    // nobody writes any more.
    const std::scoped_lock lock (sockets);

    if (listener >= 0)
        shutdown (listener, SHUT_RDWR);
}

bool FakeDisplay::greet()
{
    struct
    {
        std::uint8_t order, unused;
        std::uint16_t major, minor, nameLength, dataLength, pad;
    } request {};

    if (! readAll (connection, &request, sizeof (request)))
        return false;

    const auto padded = [] (std::size_t size) { return (size + 3) & ~std::size_t { 3 }; };
    std::vector<std::uint8_t> authorisation (padded (request.nameLength) + padded (request.dataLength));

    return readAll (connection, authorisation.data(), authorisation.size()) && writeAll (connection, setupReply());
}

bool FakeDisplay::answer (std::uint32_t sequence)
{
    std::array<std::uint8_t, 4> header {};

    if (! readAll (connection, header.data(), header.size()))
        return false;

    const auto words = static_cast<std::size_t> (header[2] | header[3] << 8);

    // A request of length 0 is a big one, which this server never allows.
    if (words == 0)
        return false;

    std::vector<std::uint8_t> rest (words * 4 - header.size());

    if (! readAll (connection, rest.data(), rest.size()))
        return false;

    {
        const std::scoped_lock lock (sockets);
        opcodes.push_back (header[0]);
    }

    if (endAt == ++requestCount)
    {
        // Unbuffered, as the client may not live to flush it.
        std::cerr << "the display hung up at a request of code " << static_cast<int> (header[0]) << "\n";
        return false;
    }

    if (std::find (requestsWithReplies.begin(), requestsWithReplies.end(), header[0]) == requestsWithReplies.end())
        return true;

    Writer reply;
    reply.u8 (1).pad (1).u16 (sequence).pad (replySize - 4);
    return writeAll (connection, reply.bytes);
}
} // namespace quarvel::test
