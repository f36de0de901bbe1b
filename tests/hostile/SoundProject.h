#pragma once

#include "hostile/Mutator.h"

namespace quarvel::test
{

/** A small project that uses every kind of box and every key, with its audio files in the test's home. */
class SoundProject
{
public:
    /** They fill the first pads of the first page. */
    static constexpr int numBoxesInUse = 8;

    /** Box 1 plays this tone as it is, on the first output. */
    static constexpr double toneFrequency = 440.0;

    SoundProject();

    /** As a host's state and a project file hold it. */
    std::string text() const;

    /** With hostile values in the boxes, the arrangement and the settings, and now and then a broken syntax. */
    std::string mutated (Mutator&) const;

private:
    juce::var boxes, timeline, properties;
};

} // namespace quarvel::test
