#include "plugin/update/HttpRequest.h"

#include "core/Values.h"

namespace quarvel
{
namespace
{
constexpr int maxRedirects = 5;
constexpr int maxReplyBytes = 1 << 20;

// JUCE notices a cancellation only between its waits for the socket, so this also bounds how long a stop can take.
constexpr int timeoutMs = 10000;

juce::URL urlWithBody (const HttpRequest& request)
{
    const juce::URL url (request.url);
    auto* body = request.body.getDynamicObject();
    const auto hasBody = body != nullptr && ! body->getProperties().isEmpty();

    return hasBody ? url.withPOSTData (toJson (request.body)) : url;
}

juce::String headerLines (const juce::StringPairArray& headers)
{
    juce::String lines;

    for (const auto& name : headers.getAllKeys())
        lines << name << ": " << headers[name] << "\n";

    return lines;
}
} // namespace

HttpResponse sendHttpRequest (const HttpRequest& request, std::stop_token stop)
{
    juce::WebInputStream stream (urlWithBody (request), false);
    stream.withCustomRequestCommand (request.method)
        .withExtraHeaders (headerLines (request.headers))
        .withConnectionTimeout (timeoutMs)
        .withNumRedirectsToFollow (maxRedirects);

    juce::MemoryOutputStream reply;
    auto connected = false;

    {
        const std::stop_callback cancelOnStop (stop, [&stream] { stream.cancel(); });
        connected = stream.connect (nullptr);

        if (connected)
            reply.writeFromInputStream (stream, maxReplyBytes);
    }

    HttpResponse response;
    response.statusCode = std::max (0, stream.getStatusCode());
    response.headers = stream.getResponseHeaders();

    if (! connected || stream.isError())
    {
        response.error = "HTTP request failed, check your internet connection";
        return response;
    }

    response.text = reply.toString();

    // On Linux JUCE loses a reply's first header, so a reply that seems to have no type may well be JSON.
    if (const auto type = response.headers["Content-Type"]; type.isEmpty())
        response.json = parseJson (response.text);
    else if (type.containsWholeWord ("application/json"))
        response.error = parseJson (response.text, response.json).getErrorMessage();

    return response;
}

} // namespace quarvel
