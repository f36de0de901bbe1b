#include "plugin/OrvAudioProcessor.h"

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new quarvel::OrvAudioProcessor();
}
