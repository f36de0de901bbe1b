/*
 * Converts step lists between a fixed array of entries and a stored run-length array. In the
 * stored form a value up to `runBase` is an entry, and a larger one stands for as many zeros as it
 * exceeds `runBase` by. fromRunLength and toRunLength convert whole lists. withVelocity edits the
 * stored form directly, so that entries past the bound it decodes to are carried over.
 */
#include "core/beat/StepList.h"

#include "core/Values.h"

namespace quarvel
{
namespace
{
// The loudest velocity is the last value that is not a run, so three zeros are stored as `runBase`
// + 3.
constexpr int runBase = StepList::maxVelocity;
constexpr int packedVelocity = 100;

using Entry = std::numeric_limits<std::int16_t>;

int readEntry (const juce::var& element)
{
    // Limited to 16 bits, so the cast in fromRunLength loses nothing.
    return readInt (element, 0, Entry::min(), Entry::max());
}

int limitVelocity (int velocity)
{
    // Anything louder would read back as a run of zeros.
    return juce::jlimit (0, StepList::maxVelocity, velocity);
}

/** Runs of zeros become one value each; those at the end are left out unless something is to follow them. */
template <typename Entries>
juce::Array<juce::var> encodeRuns (const Entries& entries, bool keepsTrailingZeros)
{
    juce::Array<juce::var> stored;
    int gap = 0;

    for (const int entry : entries)
    {
        if (entry == 0)
        {
            ++gap;
            continue;
        }

        // Writes the pending run before the entry that ends it and resets the count. The entries
        // 0, 0, 90, 0 become `runBase` + 2 and 90, with the last zero dropped.
        if (gap > 0)
            stored.add (runBase + std::exchange (gap, 0));

        stored.add (entry);
    }

    if (keepsTrailingZeros && gap > 0)
        stored.add (runBase + gap);

    return stored;
}
} // namespace

StepList StepList::fromRunLength (const juce::var& stored)
{
    StepList list;
    const auto* values = stored.getArray();

    if (values == nullptr)
        return list;

    size_t next = 0;

    for (const auto& element : *values)
    {
        // A run may carry `next` past the end, so this is tested before each element is used.
        if (next >= list.entries.size())
            break;

        const auto value = readEntry (element);

        if (value > runBase)
            next += static_cast<size_t> (value - runBase);
        else
            list.entries[next++] = static_cast<std::int16_t> (value);
    }

    return list;
}

StepList StepList::fromHex (const juce::String& digits)
{
    StepList list;
    const auto bits = static_cast<std::uint32_t> (digits.getHexValue32());

    // The lowest bit is step 0: the digit 5 sets steps 0 and 2.
    for (int step = 0; step < maxSteps; ++step)
        if ((bits >> step & 1u) != 0)
            list.setVelocity (step, packedVelocity);

    return list;
}

juce::var StepList::toRunLength() const
{
    return encodeRuns (entries, false);
}

juce::var StepList::withVelocity (const juce::var& stored, int step, int velocity)
{
    std::vector<int> decoded;
    juce::Array<juce::var> beyond;

    if (const auto* values = stored.getArray())
    {
        for (const auto& element : *values)
        {
            // Once something lies beyond the bound, the rest is copied unread, which keeps its
            // order and its values.
            if (! beyond.isEmpty() || decoded.size() >= maxStoredEntries)
            {
                beyond.add (element);
                continue;
            }

            const auto value = readEntry (element);

            if (value <= runBase)
            {
                decoded.push_back (value);
                continue;
            }

            // A run across the bound is split there.
            const auto zeros = static_cast<size_t> (value - runBase), room = maxStoredEntries - decoded.size();
            // The added entries are zeros. With room for 10, a run of 25 puts 10 here and leaves a
            // run of 15 for `beyond`.
            decoded.resize (decoded.size() + std::min (zeros, room));

            if (zeros > room)
                beyond.add (runBase + static_cast<int> (zeros - room));
        }
    }

    const auto index = velocityIndex (juce::jlimit (0, maxSteps - 1, step));
    // The stored form drops zeros at the end, so the step may lie past what was decoded.
    decoded.resize (std::max (decoded.size(), index + 1));
    decoded[index] = limitVelocity (velocity);

    // With more to follow, the zeros at the end have to be written, or the entries in `beyond`
    // would move to earlier positions.
    auto result = encodeRuns (decoded, ! beyond.isEmpty());
    result.addArray (beyond);
    return result;
}

void StepList::setVelocity (int step, int velocity)
{
    // The step is used as given, whereas withVelocity limits it first, so the caller has to pass
    // one within range.
    entries[velocityIndex (step)] = static_cast<std::int16_t> (limitVelocity (velocity));
}
} // namespace quarvel
