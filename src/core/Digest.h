#pragma once

#include <juce_core/juce_core.h>

namespace quarvel
{
/** The SHA-256 digest of the text's UTF-8 bytes, as 64 lower-case hexadecimal digits. */
juce::String sha256Hex (const juce::String& text);
} // namespace quarvel
