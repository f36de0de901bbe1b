#include "plugin/OrvAudioProcessor.h"

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    // On Linux the message loop may run on a thread other than the host's, where it would fire the timers of an
    // instance that is only half built.
    const juce::MessageManagerLock pauseMessageLoop;
    return new quarvel::OrvAudioProcessor();
}
