#pragma once

#include "samples/SampleTools.h"

namespace quarvel
{
class OrvAudioProcessor;

/** Turns sample boxes into loop boxes and sees their audio through the loader, behind the spinner. Message thread. */
class LoopConverter
{
public:
    explicit LoopConverter (OrvAudioProcessor&);

    /** Publishes ConversionDone and calls back once the audio is ready: at once if it needs no converting, and never
        after the converter has gone. A busy loader is waited for. */
    void convert (const std::vector<int>& boxIds, std::function<void()> onDone = {});

private:
    OrvAudioProcessor& processor;
    SampleTools tools;
};

} // namespace quarvel
