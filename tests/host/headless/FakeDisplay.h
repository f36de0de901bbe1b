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
    where the display can end, the greeting included. Or it is one that has stopped answering: it takes every
    connection and lets the client read its authority, and then says nothing. It listens on an abstract socket, and
    removes the authority file that it makes. Made, ended and destroyed on one thread; it serves on a thread of its own.
*/
class FakeDisplay
{
public:
    enum class Answers
    {
        everything,
        nothing,
    };

    /** Hangs up as request number `endAt` arrives, counted over all its clients, or as the first client writes its
        greeting when that is 0; never by itself when it is empty. After that it refuses. A display that answers
        nothing keeps each client until the client hangs up. */
    explicit FakeDisplay (std::optional<int> endAt, Answers answers = Answers::everything);
    ~FakeDisplay();

    /** What DISPLAY names it by, or empty when no display number was free or it could not be set up. */
    std::string name() const;

    /** What XAUTHORITY is to name for a client of it: a pipe, which the server holds each client at, between its
        connecting and its greeting, until it has served it or hung up on it. */
    std::string authority() const { return authorityFile; }

    /** Hangs up now, if it has not yet. */
    void end();

    /** The requests that it has read. */
    int requests() const { return requestCount.load(); }

    /** The major codes of the requests that it has read, in order. */
    std::vector<std::uint8_t> requestCodes() const;

private:
    void serve();
    void keepSilent();
    bool greet();
    bool answer (std::uint32_t sequence);
    void closeSocket (int& socketFd);
    void letClientReadAuthority();
    void hangUpOnGreeting();
    void refuse();
    void hangUpOnQueued();

    const std::optional<int> endAt;
    const Answers answers;
    int number = -1;
    mutable std::mutex sockets;
    std::vector<std::uint8_t> opcodes;
    int listener = -1, connection = -1, waker = -1;
    std::string authorityFile;
    std::atomic<int> requestCount { 0 };
    std::thread server;
};
} // namespace quarvel::test
