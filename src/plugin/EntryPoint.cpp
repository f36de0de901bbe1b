#include "plugin/MessageLoopPause.h"
#include "plugin/OrvAudioProcessor.h"

#if JucePlugin_Build_Standalone
#include <juce_audio_plugin_client/juce_audio_plugin_client.h>
#include <juce_audio_utils/juce_audio_utils.h>

// This one relies on the two above.
#include <juce_audio_plugin_client/Standalone/juce_StandaloneFilterWindow.h>
#endif

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    // On Linux the message loop may run on a thread other than the host's, where it would fire the timers of an
    // instance that is only half built. A loop that never answers, as one that waits for an X display that never does,
    // is not waited for.
    const quarvel::MessageLoopPause pauseMessageLoop;
    auto processor = std::make_unique<quarvel::OrvAudioProcessor>();

#if JucePlugin_Build_Standalone
    processor->findDeviceManager = []
    {
        auto* holder = juce::StandalonePluginHolder::getInstance();
        return holder != nullptr ? &holder->deviceManager : nullptr;
    };
#endif

    return processor.release();
}
