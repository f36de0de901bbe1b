#pragma once

#include "core/BuildSettings.h"
#include "core/Context.h"
#include "core/Version.h"
#include "core/events/GridCommand.h"
#include "engine/BlockMidiOutput.h"
#include "engine/HostTransport.h"
#include "engine/InstrumentPanelProcessor.h"
#include "engine/beats/BeatEngine.h"
#include "engine/beats/BeatLibrary.h"
#include "engine/controller/ControllerPanelProcessor.h"
#include "engine/keymaps/KeyMapStore.h"
#include "engine/loops/LoopPlayerProcessor.h"
#include "engine/voices/SamplePlayerProcessor.h"
#include "plugin/EditorHooks.h"
#include "plugin/HostBlockSplitter.h"
#include "plugin/LoadReport.h"
#include "plugin/ModuleStartup.h"
#include "plugin/TempoFollower.h"
#include "plugin/update/UpdateCheck.h"
#include "samples/SampleLoader.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace juce
{
class AudioDeviceManager;
}

namespace quarvel
{
class HostState;
struct ProjectState;

/** One instance of QUARVEL: what the host talks to, and the owner of the Context and of the modules that work on it.
    The host's callbacks come on the host's threads; everything else belongs to the message thread. */
class OrvAudioProcessor : public juce::AudioProcessor, public EditorHooks, public juce::VST3ClientExtensions
{
public:
    OrvAudioProcessor();
    ~OrvAudioProcessor() override;

    const juce::String getName() const override { return productName; }
    double getTailLengthSeconds() const override { return 0.0; }
    bool acceptsMidi() const override { return true; }
    bool producesMidi() const override { return true; }
    bool isMidiEffect() const override { return false; }

    // The project is the one program. Hosts list programs by name, and take one without a name for a fault.
    int getNumPrograms() override { return 1; }
    int getCurrentProgram() override { return 0; }
    void setCurrentProgram (int) override {}
    const juce::String getProgramName (int) override { return "Default"; }
    void changeProgramName (int, const juce::String&) override {}

    bool isBusesLayoutSupported (const BusesLayout&) const override;
    void prepareToPlay (double sampleRate, int blockSize) override;
    void releaseResources() override;
    void processBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&) override;
    using AudioProcessor::processBlock;

    bool hasEditor() const override { return true; }
    juce::AudioProcessorEditor* createEditor() override; // Defined beside the window, in editor/.

    void getStateInformation (juce::MemoryBlock&) override;
    void setStateInformation (const void* data, int sizeInBytes) override;

#if JUCE_MAJOR_VERSION >= 8
    juce::VST3ClientExtensions* getVST3ClientExtensions() override
    {
        return this;
    }
#endif

    /** In a VST3 host, hands the host a processor that plays blocks longer than it announced in pieces. */
    int32_t queryIAudioProcessor (const Steinberg::TUID, void** object) override;

    /** The project's text, as the host's state and project files hold it. Any thread but the audio thread. */
    juce::String createProjectState() const;

    /** Replaces the project; `source` is the file that the text came from, if any. Returns false, having changed
        nothing, for a text that is no project, and then `whyNot` says why. What the text held that could not be read
        is reported when the project has loaded. Any thread but the audio thread. */
    bool loadProjectState (const juce::String& text, const juce::File& source = {}, juce::String* whyNot = nullptr);

    void showSpinner (const juce::String& title, const juce::String& message = {});
    void hideSpinnerOnly();

    /** Also stops the sample loader's job. */
    void hideSpinner();

    /** Shows in the spinner what the sample loader is doing. */
    void updateProgressSpinner();

    /** Says, once, what of the last project's text could not be read, or that a host's state was refused, and lists
        the boxes whose files did not load. */
    void reportFileLoading();

    void closeEditors();
    void setTheme (const juce::String& name);
    void sendLaunchpadMessage (GridCommand);

    const bool isStandalone = wrapperType == wrapperType_Standalone;

    /** The application's audio and MIDI devices; null in a host, which keeps its own. */
    std::function<juce::AudioDeviceManager*()> findDeviceManager = [] { return nullptr; };

    /** Whether views offer their developer commands. They ask once, when the window opens. */
    bool getDevFlag() const
    {
        return developerMode;
    }
    bool developerMode = buildSettings.developerMode;

    Context context;
    Settings& settings = context.settings;

    KeyMapStore keyMapStore { settings };
    BeatLibrary beatLibrary { settings, context.config.appFolder().getChildFile (UserBeats::fileName) };
    HostTransport hostTransport;
    SampleLoader sampleLoader { context };
    SamplePlayerProcessor samplePlayer { context };
    InstrumentPanelProcessor instrumentPanel { settings };
    BeatEngine beats { context };
    LoopPlayerProcessor loopPlayer { context, samplePlayer };
    ControllerPanelProcessor controllerPanel { context, beats, samplePlayer, loopPlayer };

    /** Loops wait to be converted to the host's tempo. Until they are, those loops are silent. */
    std::atomic<bool> tempoConversionPending { false };

    /** Set by the first prepareToPlay: from then on the rate that samples are loaded at is known. */
    std::atomic<bool> deviceReady { false };

    ModuleStartup startup { context, sampleLoader, *this, deviceReady };
    TempoFollower tempoFollower { context, sampleLoader, loopPlayer, hostTransport, startup, tempoConversionPending };
    UpdateCheck updateCheck { *this };

private:
    void applyProjectState (const ProjectState&);
    void applyTheme();
    void playInPieces (juce::AudioBuffer<float>&, juce::MidiBuffer&, int pieceSize);
    void playPiece (juce::AudioBuffer<float>&, int start, int numSamples, juce::MidiBuffer&,
                    const juce::AudioPlayHead*);
    void processPanel (juce::AudioBuffer<float>&, int start, int numSamples, juce::MidiBuffer&, const HostPlayState&);
    void leaveControllerPanel();
    void standBy (juce::MidiBuffer&);
    void playControllerPanel (juce::AudioBuffer<float>&, int start, int numSamples, const juce::MidiBuffer& midiIn);
    void startAfresh();

    LoadReport loadReport;
    BlockMidiOutput midiOutput;
    bool controllerPanelRan = false; // In the last block.
    const std::unique_ptr<HostState> hostState;
    HostBlockSplitter blockSplitter { *this };

    // For a block longer than the host announced, which is played in pieces of the announced length.
    PiecePlayHead piecePlayHead;
    juce::MidiBuffer blockInput, pieceMidi, blockOutputSpare;
    bool blockOutputSpareIsUnused = false;

    double preparedRate = 0.0;

    JUCE_DECLARE_WEAK_REFERENCEABLE (OrvAudioProcessor)
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OrvAudioProcessor)
};

} // namespace quarvel
