#include "plugin/OrvAudioProcessor.h"

#include "assets/JuceCompat.h"
#include "core/files/SafeWrite.h"
#include "core/files/StoredPaths.h"
#include "plugin/DisplayLoss.h"
#include "plugin/HostState.h"
#include "themes/ThemeRegistry.h"

namespace quarvel
{
namespace
{
/** BusesProperties is protected, so only a processor can name it. */
template <typename BusesProperties>
BusesProperties withStereoOutputs (BusesProperties buses)
{
    for (int pair = 1; pair <= numOutputPairs; ++pair)
        buses.addBus (false, "Output " + juce::String (pair), juce::AudioChannelSet::stereo());

    return buses;
}

/** QUARVEL has no parameters, so without this a host would close an edited project without offering to save it. */
void markHostProjectUnsaved (juce::AudioProcessor& processor)
{
    processor.updateHostDisplay (juce::AudioProcessorListener::ChangeDetails().withNonParameterStateChanged (true));
}
} // namespace

OrvAudioProcessor::OrvAudioProcessor()
    : AudioProcessor (withStereoOutputs (BusesProperties())),
      midiOutput (wrapperType == wrapperType_VST3 && vst3WrapperDropsSysExFraming),
      hostState (std::make_unique<HostState> (
          context, [this] (const auto& state) { applyProjectState (state); },
          [this] { markHostProjectUnsaved (*this); }))
{
    settings.set (setting::standalone, isStandalone);
    applyTheme();

    // Only an Xlib that the watch cannot reach leaves JUCE's display to be guarded here.
    surviveLossOfDisplay();

    startup.onLoaded = [this]
    {
        // The host may have started before the samples were there.
        loopPlayer.rejoinTimeline();

        // Without a window the report is kept, for the window to show when it opens.
        if (hasWindow)
            reportFileLoading();
    };

    // A project that is loading reports when it has loaded.
    loadReport.onAdded = [this]
    {
        if (hasWindow && ! startup.isProjectLoading())
            reportFileLoading();
    };
}

OrvAudioProcessor::~OrvAudioProcessor() = default;

//==============================================================================
void OrvAudioProcessor::getStateInformation (juce::MemoryBlock& destination)
{
    if (const auto unread = hostState->unreadState())
        return destination.append (unread->getData(), unread->getSize());

    const auto text = createProjectState();
    destination.append (text.toRawUTF8(), text.getNumBytesAsUTF8() + 1);
}

void OrvAudioProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    if (juce::String whyNot;
        ! loadProjectState (storedText (data, static_cast<size_t> (std::max (sizeInBytes, 0))), {}, &whyNot))
    {
        juce::String warning ("Warning! The project that the host restored could not be read, so the project that was "
                              "open before stays.");

        // What the host holds may be the user's work, which a later version or a mended file may still read: the host
        // must not store the project that stays over it. An empty state holds nothing to lose.
        if (data != nullptr && sizeInBytes > 0)
        {
            hostState->keepUnread ({ data, static_cast<size_t> (sizeInBytes) });
            warning << " The host's state is kept as it came until the project is changed.";
        }

        loadReport.keep (warning + "\n\n" + whyNot);
    }
}

juce::String OrvAudioProcessor::createProjectState() const
{
    return hostState->save().toText();
}

bool OrvAudioProcessor::loadProjectState (const juce::String& text, const juce::File& source, juce::String* whyNot)
{
    auto state = ProjectState::fromText (text, whyNot);

    // A host's state may hold settings alone, but a file that does is no project.
    if (state && source != juce::File() && state->launchpadData.isVoid())
    {
        if (whyNot != nullptr)
            *whyNot = "It holds no boxes.";

        state.reset();
    }

    if (! state)
        return false;

    if (source != juce::File())
    {
        // No pad may play the last project's audio meanwhile, and files that have changed on disk must be read again.
        context.samples.clear();

        // A project is where its file is now, not where it was saved: or saving a copy would replace the original.
        state->set (setting::docFolder, toStoredPath (source.getParentDirectory()));
        state->set (setting::fileName, toStoredFileName (source));
        state->hasFile = true;
    }

    tempoFollower.expectNewProject();
    hostState->restore (*state);

    if (source != juce::File())
        hostState->reportEdit();

    return true;
}

void OrvAudioProcessor::applyProjectState (const ProjectState& state)
{
    sampleLoader.abandonJobs();

    for (const auto& [index, value] : state.properties)
        settings.setVar ({ index }, value);

    // What was said of the project before is of no use any more.
    loadReport.keep (state.notes.isEmpty() ? juce::String()
                                           : "Warning! Some of the project could not be read; the rest is loaded.\n\n"
                                                 + state.notes.joinIntoString ("\n"));

    context.selection = {};
    context.boxClipboard = {};
    context.timelineClipboard.clear();
    settings.set (setting::timelineTempStartActive, false);
    context.undoHistory.clear();

    if (! state.launchpadData.isVoid())
    {
        // Under a playing host the groups would go on, with whatever now lies in their boxes.
        controllerPanel.allSoundsOff();
        context.boxes.replace (state.launchpadData.clone());
    }

    const auto fileName = settings.get (setting::fileName);
    settings.set (setting::newProjectName, withStrayBytes (fileName.substring (0, fileName.lastIndexOfChar ('.'))));

    // The states of earlier versions do not say whether the project has a file; only one that was never saved kept
    // the first name.
    context.projectHasFile = state.hasFile.value_or (fileName != juce::String (defaultProjectName) + projectExtension);

    // Saves and renders that were killed left their temporaries beside the project, which only the next save there
    // would clear otherwise.
    if (context.projectHasFile && context.toAbsolutePath (fileName).existsAsFile())
        removeStaleTemporaries (context.getDocFolder());

    // Under a host, its tempo and metre hold, whatever the project was saved with.
    tempoFollower.followHostAgain();

    applyTheme();
    context.modalEvents.publish (ModalTypes::RefreshViews);
    startup.initModules();
}

//==============================================================================
void OrvAudioProcessor::showSpinner (const juce::String& title, const juce::String& message)
{
    context.modalEvents.publish (ModalTypes::ShowSpinner, SpinnerMessage { title, message }.toVar());
}

void OrvAudioProcessor::hideSpinnerOnly()
{
    context.modalEvents.publish (ModalTypes::HideSpinner);
}

void OrvAudioProcessor::hideSpinner()
{
    hideSpinnerOnly();
    sampleLoader.stopJob();
}

void OrvAudioProcessor::updateProgressSpinner()
{
    constexpr int keptLength = 50;
    const auto file = sampleLoader.getProgressFile();
    const auto shortened = file.substring (0, keptLength) + "...";
    showSpinner (sampleLoader.getProgressTitle(), file.length() > shortened.length() ? shortened : file);
}

void OrvAudioProcessor::reportFileLoading()
{
    constexpr int width = 500, height = 400;

    const auto project = loadReport.take();
    const auto errors = sampleLoader.takeLoadErrors();
    const auto files =
        errors.isNotEmpty() ? "Warning! Some files were not loaded properly.\n\n" + errors : juce::String();

    if (project.isNotEmpty())
        openGenericTextDialog ("Error loading the project", files.isEmpty() ? project : project + "\n\n" + files, width,
                               height);
    else if (files.isNotEmpty())
        openGenericTextDialog ("Error loading files", files, width, height);
}

void OrvAudioProcessor::closeEditors()
{
    if (settings.get (setting::pageEdited))
        context.modalEvents.publish (ModalTypes::ClosePageEditor);

    if (settings.get (setting::boxEdited))
        context.modalEvents.publish (ModalTypes::CloseBoxEditor);
}

void OrvAudioProcessor::setTheme (const juce::String& name)
{
    settings.set (setting::theme, name);
    applyTheme();
    onThemeChanged();
}

void OrvAudioProcessor::sendLaunchpadMessage (GridCommand command)
{
    context.modalEvents.publish (ModalTypes::LaunchpadMessage, makeRecord ({ { "msg", static_cast<int> (command) } }));
}

void OrvAudioProcessor::applyTheme()
{
    kx::ThemeRegistry::getInstance().selectByName (settings.get (setting::theme));
}

} // namespace quarvel
