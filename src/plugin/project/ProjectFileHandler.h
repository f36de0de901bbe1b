#pragma once

#include "core/events/ModalTypes.h"
#include "plugin/project/FileDialogs.h"
#include "plugin/project/ProjectCommands.h"
#include "samples/jobs/JobRunner.h"

namespace quarvel
{
struct AudioClip;

/** Carries out the File menu's commands: it asks the questions, runs the file dialogs and hands the work to
    ProjectCommands, the renderer and the exporter. It lives as long as the window. Message thread. */
class ProjectFileHandler
{
public:
    explicit ProjectFileHandler (OrvAudioProcessor&);

    /** Asks first when the file exists. A name without the project extension gets it. */
    void saveAsProject (const juce::File&);

    /** Renders the arrangement and asks where to save it. The format is "WAV", "AIF" or "MP3". */
    void renderProject (const juce::String& format, int bitrate);

    /** Exports into a folder of the project's name inside this one. */
    void exportFiles (const juce::File& parentFolder);

    /** How a file is asked for: with the system's dialogs, unless replaced. */
    std::function<void (const FileRequest&, FileChosen)> chooseFile;

    ProjectCommands commands;

private:
    void handleCommand (ModalTypes, const juce::var& payload);
    void chooseProjectToOpen();
    void chooseProjectToSave();
    void chooseRenderFormat();
    void chooseExportFolder();
    void saveRenderedAudio (const juce::File&, std::shared_ptr<const AudioClip>, int bitrate);

    void askToDiscard (std::function<void()> discard);
    void askToOverwrite (const juce::File&, std::function<void()> write);
    void ask (const juce::String& question, std::function<void()> onConfirmed);
    void afterLoading (const juce::String& spinnerTitle, std::function<void()>);
    void writeInBackground (const juce::String& spinnerTitle, std::function<void()> write,
                            std::function<void()> report);
    juce::String projectName() const;

    /** Wraps a callback that may be called after the handler has gone. */
    template <typename Callback>
    auto guarded (Callback);

    OrvAudioProcessor& processor;
    FileDialogs dialogs;
    JobRunner writer { "ProjectWriter" };
    Subscription subscription;

    JUCE_DECLARE_WEAK_REFERENCEABLE (ProjectFileHandler)
};

} // namespace quarvel
