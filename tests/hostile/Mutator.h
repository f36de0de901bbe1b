#pragma once

#include <juce_core/juce_core.h>

#include <random>

namespace quarvel::test
{

/** Damages sound data in the ways that find faults. Whatever it does follows from its seed alone. */
class Mutator
{
public:
    explicit Mutator (std::uint64_t seed) : random (seed) {}

    size_t below (size_t limit) { return limit == 0 ? 0 : random() % limit; }
    bool oneIn (size_t chances) { return below (chances) == 0; }
    const auto& oneOf (const auto& choices) { return choices[below (std::size (choices))]; }

    /** A number at some limit, a text that means something somewhere, or a value of an unexpected type. */
    juce::var value();

    /** A copy with about one value in `rarity` replaced, dropped or repeated. It is still JSON. */
    juce::var json (const juce::var&, size_t rarity);

    /** Breaks the syntax of JSON, XML or lines of settings. */
    std::string text (std::string);

    /** Overwrites, drops and repeats bytes, mostly near the ends, where files keep their headers and directories. */
    std::string bytes (std::string);

    /** Adds a chunk of a known name and of any content to a WAV or AIFF file. Other files stay as they are. */
    std::string chunks (std::string);

private:
    size_t placeIn (const std::string&);
    std::string number (size_t width, bool bigEndian);

    std::mt19937_64 random;
};

/** Calls `tryInput` for a test's share of the inputs, which it gives in thousandths, and expects it to say whether the
    input was accepted.

    QUARVEL_FUZZ_INPUTS is the number of inputs for all tests together, and QUARVEL_FUZZ_SEED each test's first seed.
    Every seed is printed before it is tried, so the output's last line names an input that crashed or hung.
*/
void fuzz (int share, const std::function<bool (Mutator&)>& tryInput);

std::string bytesOf (const juce::File&);
juce::File writeBytes (const juce::File&, const std::string&);

/** A whole number as a file stores it. */
std::string stored (std::uint64_t value, size_t width, bool bigEndian = false);

} // namespace quarvel::test
