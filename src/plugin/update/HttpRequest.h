#pragma once

#include <juce_core/juce_core.h>

#include <stop_token>

namespace quarvel
{

struct HttpRequest
{
    juce::String url;
    juce::String method = "GET";
    juce::StringPairArray headers {};
    juce::var body {}; ///< sent as JSON if it is a record with at least one property
};

struct HttpResponse
{
    juce::String error; ///< empty whenever a readable reply came, whatever its status
    juce::StringPairArray headers;
    juce::var json; ///< void for a reply of another type
    juce::String text;
    int statusCode = 0;
};

/** Blocks until the whole reply has been read, so it is for worker threads. A stop request makes it fail early. */
HttpResponse sendHttpRequest (const HttpRequest&, std::stop_token = {});

} // namespace quarvel
