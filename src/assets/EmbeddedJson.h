#pragma once

#include <juce_core/juce_core.h>

namespace quarvel
{
/** A file of resources/json, parsed anew so that the caller may change it. Void when there is no such file. */
juce::var getEmbeddedJson (juce::StringRef fileName);
} // namespace quarvel
