#pragma once

#include "core/voices/SampleSlot.h"
#include "samples/jobs/JobRunner.h"

namespace quarvel
{
class SampleLoader;

/** Stretches a file to another tempo in the background. It touches no voice. Only the message thread calls it. */
class StretchLoader
{
public:
    /** Replaces the job in hand. The callback gets null when the file cannot be converted. */
    void start (const SampleLoader&, const juce::File&, double tempoRatio,
                std::function<void (SampleSlotPtr)> onLoaded);

    /** Ends the job in hand; its callback is never called. */
    void cancel() { runner.abandon(); }

private:
    JobRunner runner { "PreviewStretchLoader" };
};
} // namespace quarvel
