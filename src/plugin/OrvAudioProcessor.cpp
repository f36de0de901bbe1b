#include "plugin/OrvAudioProcessor.h"

namespace quarvel
{

OrvAudioProcessor::OrvAudioProcessor()
    : AudioProcessor (BusesProperties().withOutput ("Output 1", juce::AudioChannelSet::stereo()))
{
}

} // namespace quarvel
