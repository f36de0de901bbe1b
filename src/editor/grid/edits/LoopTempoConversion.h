#pragma once

#include "samples/SampleTools.h"

namespace quarvel
{
class OrvAudioProcessor;

/** Stretches loop boxes to a new tempo behind the spinner, as soon as the loader is free. Message thread. */
class LoopTempoConversion : private juce::Timer
{
public:
    explicit LoopTempoConversion (OrvAudioProcessor&);
    ~LoopTempoConversion() override;

    /** To the tempo that the change-tempo dialog left in "tmp". */
    void convertSelectedTempo();

    /** To the project's tempo, on every page. */
    void convertTempoAll();

private:
    void convert (int bpm, const std::function<bool (int boxId)>& isWanted);
    void afterTempoConversion();
    void timerCallback() override;

    OrvAudioProcessor& processor;
    SampleTools sampleTools;
};
} // namespace quarvel
