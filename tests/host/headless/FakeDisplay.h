#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace quarvel::test
{
/** An X server of a few lines, for a host that shows no window: it greets, answers every request that wants a reply
    with an empty one, and hangs up at the moment that it is told, which makes every step of a client's set-up a place
    where the display can end. It listens on an abstract socket, so it needs no folder and leaves nothing behind. Made,
    ended and destroyed on one thread; it serves on a thread of its own.
*/
class FakeDisplay
{
public:
    /** Hangs up as request number `endAt` arrives, counted over all its clients, or as the first client connects when
        that is 0; never by itself when it is empty. After that it refuses. */
    explicit FakeDisplay (std::optional<int> endAt);
    ~FakeDisplay();

    /** What DISPLAY names it by, or empty when no display number was free. */
    std::string name() const;

    /** Hangs up now, if it has not yet. */
    void end();

    /** The requests that it has read. */
    int requests() const { return requestCount.load(); }

    /** The major codes of the requests that it has read, in order. */
    std::vector<std::uint8_t> requestCodes() const;

private:
    void serve();
    bool greet();
    bool answer (std::uint32_t sequence);
    void closeSocket (int& socketFd);

    const std::optional<int> endAt;
    int number = -1;
    mutable std::mutex sockets;
    std::vector<std::uint8_t> opcodes;
    int listener = -1, connection = -1;
    std::atomic<int> requestCount { 0 };
    std::thread server;
};
} // namespace quarvel::test
