/*
 * Hashes a text's UTF-8 bytes with JUCE's SHA-256 class.
 */
#include "core/Digest.h"

#include <juce_cryptography/juce_cryptography.h>

namespace quarvel
{
juce::String sha256Hex (const juce::String& text)
{
    return juce::SHA256 (text.toUTF8()).toHexString();
}
} // namespace quarvel
