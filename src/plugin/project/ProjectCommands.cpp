/*
 * Starts, opens, reopens and saves projects, and reports what went wrong. An opened file goes from
 * openProjectFile to openContent, which checks that it could be read and that its signature
 * matches, and on to loadData, which hands the text to the processor. The timer then watches the
 * loading until timerCallback finishes it. The context's projectHasFile flag tells a project with
 * a file from one that has only a name, and adoptFile sets it once a load or a save has succeeded.
 */
#include "plugin/project/ProjectCommands.h"

#include "core/files/StoredPaths.h"
#include "core/project/ProjectFile.h"
#include "core/project/ProjectState.h"
#include "music-tools/Tools.h"
#include "plugin/OrvAudioProcessor.h"

namespace quarvel
{
namespace
{
// The watch doubles as the loading state: isLoading is true exactly while this timer runs.
constexpr int loadWatchPeriodMs = 100;

/** Far more than a project of hundreds of boxes takes, and read in a moment. */
constexpr juce::int64 maxQuickReadBytes = 4 << 20;
} // namespace

ProjectCommands::ProjectCommands (OrvAudioProcessor& owner) : processor (owner), context (owner.context) {}

juce::File ProjectCommands::currentFile() const
{
    return context.toAbsolutePath (context.settings.get (setting::fileName));
}

// The name alone proves nothing: newProject stores a default file name too, and a file of that
// name may exist without being this project's. Hence the flag is tested along with the file.
bool ProjectCommands::canSaveInPlace() const
{
    const auto file = currentFile();
    return context.projectHasFile && file.existsAsFile() && file.hasFileExtension (projectExtension);
}

void ProjectCommands::newProject()
{
    auto& settings = context.settings;
    // Ends the watch on a load still under way, so that timerCallback does not finish it on top of
    // the new project.
    stopTimer();

    if (settings.get (setting::timelineActive))
        context.modalEvents.publish (ModalTypes::CloseTimeline);

    processor.closeEditors();
    processor.sampleLoader.abandonJobs();
    processor.controllerPanel.allSoundsOff();

    settings.set (setting::timelineStartActive, false);
    settings.set (setting::timelineEndActive, false);
    settings.set (setting::timelineTempStartActive, false);
    settings.set (setting::pageNo, 0);
    settings.set (setting::newProjectName, defaultProjectName);
    settings.set (setting::fileName, juce::String (defaultProjectName) + projectExtension);

    context.projectHasFile = false;
    context.selection = {};
    context.boxClipboard = {};
    context.timelineClipboard.clear();
    context.undoHistory.clear();
    context.samples.clear();
    context.boxes.replace (makeDefaultLaunchpadData());

    // Published after the context has been reset, so that a listener reading it finds the new
    // project.
    context.modalEvents.publish (ModalTypes::SetWindowTitle, defaultProjectName);
    context.modalEvents.publish (ModalTypes::RefreshViews);
    context.launchpadEvents.publish ({ LaunchpadEvent::reinitialise });
}

void ProjectCommands::openProjectFile (const juce::File& file)
{
    // The size of a FIFO or a device reads 0, and the reader refuses them at once.
    if (file.getSize() <= maxQuickReadBytes)
    {
        juce::String reason;
        const auto content = readProjectFile (file, &reason);
        return openContent (file, content, reason);
    }

    // The file is captured by value, as the caller's reference may be gone when the thread reads
    // it. The result is posted back because the spinner and openContent belong to the message
    // thread.
    const auto read = [this, file] (const JobRunner::Worker& worker)
    {
        juce::String reason;
        auto content = readProjectFile (file, &reason);
        worker.post (
            [this, file, content = std::move (content), reason]
            {
                processor.hideSpinnerOnly();
                openContent (file, content, reason);
            });
    };

    // When the reader refuses the job, no posted answer would come to hide a spinner, so none is
    // shown.
    if (reader.start (read, {}))
        processor.showSpinner ("Loading data...");
}

void ProjectCommands::openContent (const juce::File& file, const std::optional<ProjectFileContent>& content,
                                   const juce::String& reason)
{
    if (! content)
        return reportUnreadableFile (reason);

    if (content->signatureMatches)
        return loadData (file, content->text);

    // The question may be answered after this object is gone, hence the weak reference, and after
    // the content is gone, hence the copied text.
    processor.showConfirm (
        "File signature error",
        "The file '" + file.getFileName() + "' seem to be corrupted. Are you sure you want to open this file?", "OK",
        [self = juce::WeakReference (this), file, text = content->text] (bool confirmed)
        {
            if (confirmed && self != nullptr)
                self->loadData (file, text);
        });
}

void ProjectCommands::reopenProject()
{
    processor.closeEditors();

    // A project that was never saved has a name, and maybe somebody else's file of that name in its folder.
    if (const auto file = currentFile(); context.projectHasFile && file.existsAsFile())
        openProjectFile (file);
    else
        processor.showAlert ("File Not Found", "The file '" + withStrayBytes (context.settings.get (setting::fileName))
                                                   + "' could not be found.");
}

void ProjectCommands::saveProject (const juce::File& file)
{
    processor.showSpinner ("Saving the file...");

    // The paths are changed in the captured state, not in the open project, which takes the new
    // file's place and name only after the write has succeeded.
    auto state = ProjectState::capture (context.settings, context.boxes);
    state.moveTo (file);
    const auto written = writeProjectFile (file, state.toText());

    // Saving over the project's own file skips this. The test must come before adoptFile, which
    // changes what currentFile returns.
    if (written.wasOk() && ! (context.projectHasFile && file == currentFile()))
    {
        context.rebaseBoxPaths (file.getParentDirectory(), context.settings.get (setting::relativePaths));
        adoptFile (file);
        context.modalEvents.publish (ModalTypes::RefreshViews);
    }

    processor.hideSpinnerOnly();

    if (written.failed())
        processor.showAlert ("Save Error", written.getErrorMessage());
}

void ProjectCommands::loadData (const juce::File& file, const juce::String& text)
{
    processor.showSpinner ("Loading data...");

    if (juce::String whyNot; ! processor.loadProjectState (text, file, &whyNot))
    {
        processor.hideSpinnerOnly();
        return reportUnreadableFile (whyNot);
    }

    // Reached only when the state was accepted. The spinner stays up from here until timerCallback
    // hides it.
    adoptFile (file);
    startTimer (loadWatchPeriodMs);
}

void ProjectCommands::reportUnreadableFile (const juce::String& reason)
{
    const juce::String apology = "Apologies! We encountered an error while loading the file";
    processor.showAlert ("File Loading Error", reason.isEmpty() ? apology : apology + "\n\n" + reason);
}

void ProjectCommands::adoptFile (const juce::File& file)
{
    context.projectHasFile = true;
    context.settings.set (setting::fileName, toStoredFileName (file));
    context.settings.set (setting::newProjectName, file.getFileNameWithoutExtension());
    context.modalEvents.publish (ModalTypes::SetWindowTitle, file.getFileName());
}

void ProjectCommands::adoptHostTempo()
{
    if (processor.isStandalone || ! context.settings.get (setting::autoConvertTempo))
        return;

    // The host's tempo is rounded but the project's is truncated for the comparison: a host at
    // 127.6 gives 128, which a project at 128.4 already matches, so nothing is converted.
    const auto bpm = std::round (processor.hostTransport.hostBpm.load());

    if (Tools::isAcceptedBpm (bpm) && bpm != std::trunc (context.settings.get (setting::bpm)))
    {
        context.settings.set (setting::bpm, bpm);
        processor.sendLaunchpadMessage (GridCommand::convertAllLoops);
    }
}

void ProjectCommands::timerCallback()
{
    if (processor.sampleLoader.isBusy())
        return processor.updateProgressSpinner();

    // Without an audio device the samples cannot be loaded yet, and the start-up shows what it is waiting for.
    if (processor.startup.isProjectLoading())
        return;

    // Stopped first, so that these closing steps run once for a load and isLoading is already
    // false when the views refresh.
    stopTimer();
    processor.hideSpinnerOnly();
    context.modalEvents.publish (ModalTypes::RefreshViews);
    processor.reportFileLoading();
    adoptHostTempo();

    // The arranger follows its setting, but may lie behind the media explorer.
    if (context.settings.get (setting::timelineActive))
        context.modalEvents.publish (ModalTypes::OpenTimeline);
}

} // namespace quarvel
