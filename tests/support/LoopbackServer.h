/*
 * Serves one canned HTTP reply from a background thread, so that a client can be tested without a
 * network. The constructor binds the listener before it starts the thread, so the address holds as
 * soon as the object exists. The thread gathers the request and then writes the reply, and an
 * atomic flag hands the received text over to the test's thread.
 */
#pragma once

#include "support/Deadline.h"

#include <juce_core/juce_core.h>

#include <optional>

namespace quarvel::test
{

/** A web server on this machine that takes one request. Given no reply, it holds the connection open in silence. */
class LoopbackServer
{
public:
    static juce::String reply (const juce::String& body, const juce::String& type = "application/json; charset=utf-8",
                               int status = 200)
    {
        // The connection stays open after the reply, so the client finds the end by this length.
        // It counts bytes: a body of "é" has 2.
        return "HTTP/1.1 " + juce::String (status) + " Status\r\nServer: loopback\r\nContent-Type: " + type
               + "\r\nContent-Length: " + juce::String (body.getNumBytesAsUTF8()) + "\r\n\r\n" + body;
    }

    explicit LoopbackServer (const juce::String& replyText = {})
    {
        setenv ("no_proxy", host, 1);
        // Port 0 lets the system pick a free one, which address() reads back.
        listener.createListener (0, host);
        thread.emplace ([this, replyText] (std::stop_token stop) { serve (replyText, stop); });
    }

    juce::String address() const
    {
        return "http://" + juce::String (host) + ":" + juce::String (listener.getBoundPort());
    }

    /** Empty until the whole request has come. */
    juce::String request() const { return complete ? received : juce::String(); }

private:
    static constexpr const char* host = "127.0.0.1";

    static bool waitForInput (juce::StreamingSocket& socket, const std::stop_token& stop)
    {
        // Waits in slices of 20 ms, so a stop request ends even a silent wait. 0 is a timeout,
        // below 0 an error.
        while (! stop.stop_requested())
            if (const auto ready = socket.waitUntilReady (true, 20); ready != 0)
                return ready > 0;

        return false;
    }

    void serve (const juce::String& replyText, const std::stop_token& stop)
    {
        if (! waitForInput (listener, stop))
            return;

        connection.reset (listener.waitForNextConnection());

        while (! hasWholeRequest())
        {
            char bytes[4096];
            const auto count = waitForInput (*connection, stop) ? connection->read (bytes, sizeof (bytes), false) : 0;

            if (count <= 0)
                return;

            received += juce::String::fromUTF8 (bytes, count);
        }

        // Set before the reply goes out, so a client that has its answer finds the request here
        // too.
        complete = true;
        connection->write (replyText.toRawUTF8(), static_cast<int> (replyText.getNumBytesAsUTF8()));
    }

    bool hasWholeRequest() const
    {
        // A missing length reads as 0, so a GET is whole at its blank line. With headerEnd at 60
        // and a length of 10, it takes 74 characters.
        const auto bodyLength = received.fromFirstOccurrenceOf ("Content-Length:", false, true).getIntValue();
        const auto headerEnd = received.indexOf ("\r\n\r\n");

        return headerEnd >= 0 && received.length() >= headerEnd + 4 + bodyLength;
    }

    juce::StreamingSocket listener;
    std::unique_ptr<juce::StreamingSocket> connection;
    juce::String received;
    std::atomic<bool> complete { false };
    std::optional<JoinedThread> thread; // last, so that it goes first
};

} // namespace quarvel::test
