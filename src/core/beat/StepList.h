#pragma once

#include <juce_core/juce_core.h>

#include <array>
#include <cstdint>

namespace quarvel
{
/** The steps of one track, expanded: a velocity and a time shift for each of 32 steps, interleaved. */
struct StepList
{
    static constexpr int maxSteps = 32;
    static constexpr int maxVelocity = 127;

    /** How much of a stored array an edit reads: far more than the 64 entries that a beat uses. */
    static constexpr size_t maxStoredEntries = 4096;

    /** Reads the stored array, in which a value above 127 stands for (value - 127) zeros. Whatever lies past the last
        step is dropped, and anything but an array is silent. */
    static StepList fromRunLength (const juce::var& stored);

    /** Reads the library's packed form: 32 bits, bit k a hit of velocity 100 on step k. */
    static StepList fromHex (const juce::String& digits);

    /** The stored array; zeros at the end are left out. */
    juce::var toRunLength() const;

    /** A stored array with one step's velocity changed, and every other entry as it was. What lies past
        `maxStoredEntries` is kept exactly as it was stored, since a later version may have put it there. */
    static juce::var withVelocity (const juce::var& stored, int step, int velocity);

    /** 1 to 127 for a hit, otherwise the step is silent. */
    int velocityAt (int step) const { return entries[velocityIndex (step)]; }

    /** In 1/200 of a step; negative is early. */
    int shiftAt (int step) const { return entries[velocityIndex (step) + 1]; }

    void setVelocity (int step, int velocity);

    bool operator== (const StepList&) const = default;

    std::array<std::int16_t, 2 * maxSteps> entries {};

private:
    static size_t velocityIndex (int step) { return 2 * static_cast<size_t> (step); }
};
} // namespace quarvel
