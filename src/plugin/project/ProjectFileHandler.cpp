/*
 * Turns the project commands published as modal events into dialogs, questions and background
 * work. Opening and saving end in ProjectCommands, rendering in renderArrangement and exporting in
 * ProjectExporter. Rendering and exporting first wait in afterLoading for the samples, then ask
 * about overwriting, then write on the writer's thread and report on the outcome. Since nearly
 * every step is answered later, callbacks that could come after this object has gone are wrapped
 * in guarded.
 */
#include "plugin/project/ProjectFileHandler.h"

#include "core/events/ProcessEvents.h"
#include "core/files/SafeWrite.h"
#include "core/files/StoredPaths.h"
#include "plugin/OrvAudioProcessor.h"
#include "plugin/project/ArrangementRenderer.h"
#include "plugin/project/ProjectExporter.h"
#include "samples/audio/AudioWriter.h"

namespace quarvel
{
namespace
{
/** The spinner starts unseen and fades in, which it cannot do once a render holds up the message thread. */
constexpr int spinnerFadeInMs = 400;

struct RenderFormat
{
    const char* name;
    const char* extension;
    const char* wildcard;
};

// The first entry is also the fallback for a name that findRenderFormat does not know.
constexpr RenderFormat renderFormats[] {
    { "WAV", ".wav", "*.wav" },
    { "AIF", ".aiff", "*.aif;*.aiff" },
    { "MP3", ".mp3", "*.mp3" },
};

// The reference points into a table that lasts as long as the program, so renderProject can keep
// it through its delayed callbacks.
const RenderFormat& findRenderFormat (const juce::String& name)
{
    const auto found = std::ranges::find_if (renderFormats, [&] (const auto& format) { return name == format.name; });
    return found != std::end (renderFormats) ? *found : renderFormats[0];
}

juce::String projectWildcard()
{
    return juce::String ("*") + projectExtension;
}

juce::String describe (const ProjectExporter::Outcome& outcome, const juce::File& folder)
{
    const auto errors = outcome.failed > 0 ? " with " + juce::String (outcome.failed) + " error(s)" : "";
    return "Exported " + juce::String (outcome.exported) + " file(s)" + errors + " to:\n" + folder.getFullPathName();
}
} // namespace

// Wraps a callback so that it does nothing once the handler has been destroyed, which lets the
// callback itself capture a plain `this`. The return type is deduced, so this definition has to
// stand before its first use.
template <typename Callback>
auto ProjectFileHandler::guarded (Callback callback)
{
    return [self = juce::WeakReference (this), callback = std::move (callback)] (auto&&... args)
    {
        if (self != nullptr)
            callback (args...);
    };
}

ProjectFileHandler::ProjectFileHandler (OrvAudioProcessor& owner)
    : chooseFile ([this] (const FileRequest& request, FileChosen onChosen) { dialogs.choose (request, onChosen); }),
      commands (owner),
      processor (owner),
      subscription (owner.context.modalEvents.subscribe ([this] (ModalTypes type, const juce::var& payload)
                                                         { handleCommand (type, payload); }))
{
}

// Commands that replace the open project ask about discarding it first. Saving, rendering and
// exporting leave it open, and ask only where a file would be overwritten.
void ProjectFileHandler::handleCommand (ModalTypes type, const juce::var& payload)
{
    switch (type)
    {
        case ModalTypes::NewProject: return askToDiscard ([this] { commands.newProject(); });
        case ModalTypes::ReloadProject: return askToDiscard ([this] { commands.reopenProject(); });
        case ModalTypes::OpenProject: return askToDiscard ([this] { chooseProjectToOpen(); });
        case ModalTypes::SaveProjectAs: return chooseProjectToSave();
        case ModalTypes::RenderProject: return chooseRenderFormat();
        case ModalTypes::ExportProject: return chooseExportFolder();

        case ModalTypes::SaveProject:
            return commands.canSaveInPlace() ? commands.saveProject (commands.currentFile()) : chooseProjectToSave();

        case ModalTypes::OpenProjectFile:
            // A path with another extension is ignored before the question is asked, so playback
            // goes on as well.
            if (const auto file = resolveStoredPath (payload.toString()); file.hasFileExtension (projectExtension))
                askToDiscard ([this, file] { commands.openProjectFile (file); });

            return;

        // ProjectCommands publishes on the same channel, with types such as SetWindowTitle and
        // RefreshViews that are not for this handler.
        default: return;
    }
}

//==============================================================================
void ProjectFileHandler::chooseProjectToOpen()
{
    publishPlayerEvent ({ PlayerEvent::Stop });
    processor.closeEditors();
    processor.showSpinner ("Loading the file...");

    chooseFile ({ FileRequest::Kind::openFile, "Open file", processor.context.getDocFolder(), projectWildcard() },
                [this] (const juce::File& file)
                {
                    // Comes before the test, as a cancelled dialog answers too, with no file. It
                    // also comes before the opening, which may show a spinner of its own for a
                    // large file.
                    processor.hideSpinnerOnly();

                    if (file != juce::File())
                        commands.openProjectFile (file);
                });
}

void ProjectFileHandler::chooseProjectToSave()
{
    chooseFile ({ FileRequest::Kind::saveFile, "Save project as", commands.currentFile(), projectWildcard() },
                [this] (const juce::File& file) { saveAsProject (file); });
}

void ProjectFileHandler::saveAsProject (const juce::File& chosen)
{
    if (chosen == juce::File())
        return;

    // The extension is appended, never swapped: "mix.v2" keeps its ".v2" and gets the project's
    // extension after it.
    const juce::File file (chosen.getFullPathName()
                           + (chosen.hasFileExtension (projectExtension) ? "" : projectExtension));
    // Asked about the completed name, which may be that of an existing file even where the name
    // chosen in the dialog was not.
    askToOverwrite (file, [this, file] { commands.saveProject (file); });
}

//==============================================================================
void ProjectFileHandler::chooseRenderFormat()
{
    if (processor.context.arrangement.snapshot()->clips().empty())
        return processor.showAlert ("No content to render",
                                    "Please add loops or samples to the Arrangement window to begin.");

    processor.openRenderDialog (
        guarded ([this] (juce::String format, int bitrate) { renderProject (format, bitrate); }));
}

void ProjectFileHandler::renderProject (const juce::String& formatName, int bitrate)
{
    const auto render = [this, bitrate, &format = findRenderFormat (formatName)]
    {
        // Holds up the message thread until the whole arrangement has been played, which is why
        // afterLoading gives the spinner time to appear.
        auto rendered = renderArrangement (processor);
        processor.hideSpinnerOnly();

        // No clip means that it was too long or that memory for it could not be had; a clip of
        // length 0 means that nothing was played between the markers.
        if (! rendered)
            return processor.showAlert ("Render Project", "The arrangement is too long to render at once. "
                                                          "Please set the start and end markers around a part of it.");
        if (rendered->length() == 0)
            return processor.showAlert ("Render Project", "The project is empty. Nothing to render.");

        const auto proposed = processor.context.toAbsolutePath (projectName() + format.extension);

        // A std::function copies what it holds, so the clip goes in a shared pointer: copying the
        // callback then does not copy the audio.
        chooseFile ({ FileRequest::Kind::saveFile, "Save Rendered Audio", proposed, format.wildcard },
                    [this, bitrate, &format,
                     clip = std::make_shared<const AudioClip> (std::move (*rendered))] (const juce::File& file) mutable
                    {
                        auto audio = std::move (clip); // The dialog outlives its answer, and must not keep the audio.

                        // "take" becomes "take.mp3" when MP3 was picked, while a name that has an
                        // extension already is kept as typed.
                        if (file != juce::File())
                            saveRenderedAudio (file.hasFileExtension ({}) ? file.withFileExtension (format.extension)
                                                                          : file,
                                               std::move (audio), bitrate);
                    });
    };

    afterLoading ("Rendering project...", render);
}

void ProjectFileHandler::saveRenderedAudio (const juce::File& file, std::shared_ptr<const AudioClip> clip, int bitrate)
{
    // Shared by the job, which fills it in on the writer's thread, and the report, which reads it
    // after the job has ended. The job's own copy of the clip pointer keeps the audio alive
    // meanwhile.
    const auto result = std::make_shared<juce::Result> (juce::Result::ok());
    const auto write = [=] { *result = writeAudioFile (file, clip->buffer, clip->sampleRate, bitrate); };

    const auto report = [this, result]
    {
        // Tested first, because this is a failure as well and would otherwise be shown with the
        // writer's own message.
        if (result->getErrorMessage().startsWith (cannotCreateFile))
            processor.showAlert ("Save Error", "Could not open file for writing.");
        else if (result->failed())
            processor.showAlert ("Save Error", result->getErrorMessage());
    };

    askToOverwrite (file, [=, this] { writeInBackground ("Saving file...", write, report); });
}

//==============================================================================
void ProjectFileHandler::chooseExportFolder()
{
    chooseFile ({ FileRequest::Kind::folder, "Choose export folder", processor.context.getDocFolder() },
                [this] (const juce::File& folder) { exportFiles (folder); });
}

void ProjectFileHandler::exportFiles (const juce::File& parentFolder)
{
    static constexpr auto spinnerTitle = "Exporting project...";

    const auto prepare = [this, parentFolder]
    {
        // Made only after the wait, as its constructor collects the slots of the samples that are
        // loaded at that moment, and on the message thread, where the project may be read.
        const auto exporter = std::make_shared<ProjectExporter> (processor.context, parentFolder, projectName());
        const auto outcome = std::make_shared<ProjectExporter::Outcome>();
        const auto write = [=] { *outcome = exporter->run(); };

        const auto report = [this, outcome, folder = exporter->folder]
        {
            // Boxes that failed do not make the export an error: they are counted in the message.
            // Only a project file that could not be written does.
            if (outcome->projectFile.wasOk())
                processor.showAlert ("Export Complete", describe (*outcome, folder));
            else
                processor.showAlert ("Export Error", outcome->projectFile.getErrorMessage());
        };

        // The spinner makes way for the question, and writeInBackground shows it again. Nothing
        // has been written so far, so a refusal leaves the disk as it was.
        processor.hideSpinnerOnly();
        askToOverwrite (exporter->projectFile, [=, this] { writeInBackground (spinnerTitle, write, report); });
    };

    if (parentFolder != juce::File())
        afterLoading (spinnerTitle, prepare);
}

//==============================================================================
void ProjectFileHandler::askToDiscard (std::function<void()> discard)
{
    // Playback stops before the question is answered, and stays stopped when the answer is no.
    publishPlayerEvent ({ PlayerEvent::Stop });
    ask ("Are you sure you want to discard your changes?", std::move (discard));
}

void ProjectFileHandler::askToOverwrite (const juce::File& file, std::function<void()> write)
{
    // A new file needs no question, so the write starts within this call instead of after an
    // answer.
    if (! file.existsAsFile())
        return write();

    ask ("The file '" + file.getFileName() + "' already Exists. \nAre you sure you want to overwrite it?",
         std::move (write));
}

void ProjectFileHandler::ask (const juce::String& question, std::function<void()> onConfirmed)
{
    // Guarded here once for all callers, whose callbacks capture a plain `this`.
    processor.showConfirm ("Warning", question, "OK",
                           guarded (
                               [onConfirmed = std::move (onConfirmed)] (bool confirmed)
                               {
                                   if (confirmed)
                                       onConfirmed();
                               }));
}

/** A render or an export made while samples are still being loaded or converted would miss some of them. So would one
    made while loops wait for a conversion to the host's tempo: they are silent until it has been made. */
void ProjectFileHandler::afterLoading (const juce::String& spinnerTitle, std::function<void()> work)
{
    // The work has to hide this spinner itself, as both the render and the export do.
    processor.showSpinner (spinnerTitle);
    juce::Timer::callAfterDelay (
        spinnerFadeInMs, guarded (
                             [this, work]
                             {
                                 // Each stage is guarded anew, since the handler may be destroyed
                                 // during any of the waits.
                                 processor.tempoFollower.whenConverted (
                                     guarded ([this, work] { processor.sampleLoader.whenIdle (guarded (work)); }));
                             }));
}

/** The job never looks for a stop request: closing the window waits for it, so the file is written all the same. */
void ProjectFileHandler::writeInBackground (const juce::String& spinnerTitle, std::function<void()> write,
                                            std::function<void()> report)
{
    // Ends an earlier job before the next one starts, unlike the project reader, which ignores a
    // second request.
    writer.stop();
    processor.showSpinner (spinnerTitle);

    // The report takes no result from the job: it reads what the write left in the state that the
    // two share.
    writer.start ([write] (const JobRunner::Worker&) { write(); },
                  [this, report] (bool)
                  {
                      processor.hideSpinnerOnly();
                      report();
                  });
}

/** The project's name as the name of a file. It came from a project file, so it could be anything, such as "..". */
juce::String ProjectFileHandler::projectName() const
{
    const auto name = juce::File::createLegalFileName (processor.settings.get (setting::newProjectName));
    // Names such as "." and ".." are legal characters throughout, but would make the export folder
    // the chosen folder itself or its parent. An empty name falls back to the default as well.
    return name.containsOnly (". ") ? defaultProjectName : name;
}

} // namespace quarvel
