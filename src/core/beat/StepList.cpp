#include "core/beat/StepList.h"

#include "core/Values.h"

namespace quarvel
{
namespace
{
constexpr int runBase = StepList::maxVelocity;
constexpr int packedVelocity = 100;
} // namespace

StepList StepList::fromRunLength (const juce::var& stored)
{
    StepList list;
    const auto* values = stored.getArray();

    if (values == nullptr)
        return list;

    using Entry = std::numeric_limits<std::int16_t>;
    size_t next = 0;

    for (const auto& element : *values)
    {
        if (next >= list.entries.size())
            break;

        const auto value = readInt (element, 0, Entry::min(), Entry::max());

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

    for (int step = 0; step < maxSteps; ++step)
        if ((bits >> step & 1u) != 0)
            list.setVelocity (step, packedVelocity);

    return list;
}

juce::var StepList::toRunLength() const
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

        if (gap > 0)
            stored.add (runBase + std::exchange (gap, 0));

        stored.add (entry);
    }

    return stored;
}

void StepList::setVelocity (int step, int velocity)
{
    // Anything louder would read back as a run of zeros.
    entries[velocityIndex (step)] = static_cast<std::int16_t> (juce::jlimit (0, maxVelocity, velocity));
}
} // namespace quarvel
